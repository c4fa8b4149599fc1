#pragma once

#include "platform/ui/TouchScroll.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QListView>

// The set-up the phone's plain lists share: rows are tapped, never selected
// nor edited; no frame and no horizontal bar; the list scrolls by the pixel
// and follows the finger, with a thin indicator for a scroll bar.
namespace touchlist {

inline void setUp(QListView *list)
{
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::NoFrame);
    ui::TouchScroll::enable(list);
}

// Gives the finger gesture back; for the list's destructor.
inline void release(QListView *list)
{
    ui::TouchScroll::release(list);
}

} // namespace touchlist
