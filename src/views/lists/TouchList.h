#pragma once

#include <QAbstractItemView>
#include <QFrame>
#include <QListView>
#include <QScroller>

// The set-up the phone's plain lists share: rows are tapped, never selected
// nor edited; no frame and no horizontal bar; the list scrolls by the pixel
// and follows the finger.
namespace touchlist {

inline void setUp(QListView *list)
{
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
}

// Gives the finger gesture back; for the list's destructor.
inline void release(QListView *list)
{
    QScroller::ungrabGesture(list->viewport());
}

} // namespace touchlist
