#pragma once

class QAbstractScrollArea;

namespace ui {

// Scrolling by touch, shared by lists, forms and popups: the content follows
// a finger dragged anywhere on it and keeps going when flicked (QScroller),
// by the pixel for item views, with a ScrollIndicator in place of the
// desktop vertical scroll bar.
class TouchScroll
{
public:
    enum Gesture { Drag, IndicatorOnly };
    // IndicatorOnly: for areas that read the finger themselves.
    static void enable(QAbstractScrollArea *area, Gesture gesture = Drag);
    // Gives the finger gesture back; for the area's destructor, while its
    // viewport still lives.
    static void release(QAbstractScrollArea *area);
};

} // namespace ui
