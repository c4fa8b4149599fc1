/*
 * Switches a scroll area to touch scrolling; release() takes back the gesture alone, not the
 * scroll mode or the indicator.
 */
#include "TouchScroll.h"

#include "ScrollIndicator.h"

#include <QAbstractItemView>
#include <QScroller>

namespace ui {

void TouchScroll::enable(QAbstractScrollArea *area, Gesture gesture)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto *view = qobject_cast<QAbstractItemView *>(area))
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (gesture == Drag)
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    if (!ScrollIndicator::of(area))
        new ScrollIndicator(area);
}

void TouchScroll::release(QAbstractScrollArea *area)
{
    // Asked first, so that an area enabled with IndicatorOnly can be released too.
    if (QScroller::hasScroller(area->viewport()))
        QScroller::ungrabGesture(area->viewport());
}

} // namespace ui
