#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QScrollBar;

namespace ui {

// A thin bar over the right edge of a scroll area, standing for its hidden
// vertical scroll bar: it shows where the visible part lies while the
// content overflows. On a long content (LongContentPages pages or more) its
// thumb also takes a finger: dragging it moves the content by the bar's
// length, so the far end is a short drag away. Everywhere else, and on
// shorter contents everywhere, presses reach the rows below.
class ScrollIndicator : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Thickness = 4;
    static constexpr int DraggedThickness = 8;
    static constexpr int TouchWidth = 28;
    static constexpr int MinimumThumb = 24;
    static constexpr int TouchThumb = 48;
    static constexpr int LongContentPages = 3;

    explicit ScrollIndicator(QAbstractScrollArea *area);

    // The indicator of an area, or null.
    static ScrollIndicator *of(const QAbstractScrollArea *area);

    bool isDraggable() const;
    bool isDragging() const { return m_grab >= 0; }
    // The thumb, in the indicator's coordinates.
    QRect thumbRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QScrollBar *bar() const;
    QRect track() const;
    int thumbLength() const;
    void relayout();
    void updateMask();
    void dragTo(int y);

    QPointer<QAbstractScrollArea> m_area;
    int m_grab = -1; // where the thumb was taken, from its top; -1 when not dragged
};

} // namespace ui
