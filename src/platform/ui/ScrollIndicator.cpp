/*
 * Mirrors the area's vertical scroll bar, which stays the only store of the scroll position. Range
 * changes and geometry events lead to relayout(), value changes only move the mask and repaint. A
 * drag runs the other way: the mouse handlers turn a position into a bar value, and the bar's
 * valueChanged signal then moves the thumb. The only state kept here is the grab offset, which
 * doubles as the dragging flag.
 */
#include "ScrollIndicator.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

namespace ui {

namespace {
constexpr int EndMargin = 2;  // between the track and the viewport's ends
constexpr int EdgeMargin = 2; // between the thumb and the viewport's right edge
constexpr int GripMargin = 8; // above and below the thumb, still taken by it
} // namespace

ScrollIndicator::ScrollIndicator(QAbstractScrollArea *area) : QWidget(area), m_area(area)
{
    setObjectName(QStringLiteral("scrollIndicator"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    QScrollBar *b = bar();
    connect(b, &QScrollBar::rangeChanged, this, &ScrollIndicator::relayout);
    // The mask clips painting as well as presses, so it has to move with the thumb or the thumb
    // would be cut off.
    connect(b, &QScrollBar::valueChanged, this, [this] {
        updateMask();
        update();
    });
    relayout();
}

ScrollIndicator *ScrollIndicator::of(const QAbstractScrollArea *area)
{
    return area ? area->findChild<ScrollIndicator *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QScrollBar *ScrollIndicator::bar() const
{
    return m_area->verticalScrollBar();
}

bool ScrollIndicator::isDraggable() const
{
    if (!m_area)
        return false;
    const QScrollBar *b = bar();
    const int range = b->maximum() - b->minimum();
    const int page = b->pageStep() > 0 ? b->pageStep() : m_area->viewport()->height();
    // Range plus page is the content's whole length: with a page of 400, dragging starts at a
    // range of 800, which makes 1200 or three pages. The 64-bit sums avoid overflow on huge
    // ranges.
    return range > 0 && page > 0 && qint64(range) + page >= qint64(LongContentPages) * page;
}

QRect ScrollIndicator::track() const
{
    return rect().adjusted(0, EndMargin, 0, -EndMargin);
}

int ScrollIndicator::thumbLength() const
{
    const QScrollBar *b = bar();
    const int length = track().height();
    const double page = std::max(1, b->pageStep());
    const double whole = page + (b->maximum() - b->minimum());
    const int shortest = isDraggable() ? TouchThumb : MinimumThumb;
    // The thumb takes the page's share of the track: 396 high, page 400 and range 1600 give 396 *
    // 400 / 2000 = 79. A range of 15600 would give 9, raised to TouchThumb. The inner min keeps
    // the lower bound from passing the upper one on a very short track, which std::clamp requires.
    return std::clamp(int(length * page / whole), std::min(shortest, length), std::max(0, length));
}

QRect ScrollIndicator::thumbRect() const
{
    if (!m_area)
        return {};
    const QScrollBar *b = bar();
    const QRect t = track();
    const int length = thumbLength();
    const int range = b->maximum() - b->minimum();
    // The value is spread over the free travel, not the whole track, so the thumb touches the end
    // exactly at the maximum. With a travel of 317, value 800 of 1600 puts the top at 2 + 158 =
    // 160.
    const int travel = t.height() - length;
    const int top = t.top() + (range > 0 ? int(qint64(travel) * (b->value() - b->minimum()) / range) : 0);
    const int thickness = isDragging() ? DraggedThickness : Thickness;
    return {width() - EdgeMargin - thickness, top, thickness, length};
}

void ScrollIndicator::relayout()
{
    if (!m_area)
        return;
    const QScrollBar *b = bar();
    const bool overflows = b->maximum() > b->minimum();
    const bool draggable = isDraggable();
    // A short content needs no dragging, so the widget lets the mouse through entirely.
    setAttribute(Qt::WA_TransparentForMouseEvents, !draggable);
    const QRect port = m_area->viewport()->geometry();
    const int w = draggable ? TouchWidth : Thickness + EdgeMargin;
    // QRect::right() is the last column inside, hence the + 1: a viewport 300 wide at x = 0 puts a
    // 28 wide indicator at 272.
    setGeometry(port.right() + 1 - w, port.top(), w, port.height());
    setVisible(overflows);
    raise();
    updateMask();
    update();
}

void ScrollIndicator::updateMask()
{
    // Only the thumb takes presses; beside it they fall through to the rows.
    if (!isDraggable()) {
        clearMask();
        return;
    }
    const QRect thumb = thumbRect();
    // A 48 high thumb gets a strip of 64 across the indicator's full width.
    setMask(QRegion(0, thumb.top() - GripMargin, width(), thumb.height() + 2 * GripMargin));
}

bool ScrollIndicator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
        // Both the area and its viewport are watched; the event is only observed and continues to
        // its receiver.
        relayout();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlphaF(isDragging() ? 0.7 : 0.45);
    p.setBrush(ink);
    const QRectF thumb = thumbRect();
    // A radius of half the width gives round ends.
    p.drawRoundedRect(thumb, thumb.width() / 2, thumb.width() / 2);
}

void ScrollIndicator::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isDraggable()) {
        event->ignore();
        return;
    }
    // A flick still running would fight the finger.
    if (QScroller::hasScroller(m_area->viewport()))
        QScroller::scroller(m_area->viewport())->stop();
    const int y = event->position().toPoint().y();
    const QRect thumb = thumbRect();
    // The mask reaches beyond the thumb, so a press just above it gives a negative offset;
    // clamping to 0 keeps that from reading as "not dragging".
    m_grab = std::clamp(y - thumb.top(), 0, thumb.height());
    update();
    event->accept();
}

void ScrollIndicator::mouseMoveEvent(QMouseEvent *event)
{
    if (!isDragging()) {
        event->ignore();
        return;
    }
    dragTo(event->position().toPoint().y());
    event->accept();
}

void ScrollIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isDragging()) {
        event->ignore();
        return;
    }
    // The last move must come before the reset, since dragTo() subtracts m_grab.
    dragTo(event->position().toPoint().y());
    m_grab = -1;
    updateMask();
    update();
    event->accept();
}

void ScrollIndicator::dragTo(int y)
{
    QScrollBar *b = bar();
    const QRect t = track();
    const int travel = t.height() - thumbLength();
    // A thumb that fills the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0)
        return;
    // Inverse of thumbRect(): y less the grab offset is the wanted thumb top. With travel 300,
    // grab 10, track top 2 and y = 162 the share is 0.5, so a range of 1600 gives 800 above the
    // minimum. Dragging past either end stops at that end.
    const double share = std::clamp(double(y - m_grab - t.top()) / travel, 0.0, 1.0);
    b->setValue(b->minimum() + int(std::lround(share * (b->maximum() - b->minimum()))));
}

} // namespace ui
