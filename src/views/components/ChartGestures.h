#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>

#include <optional>

class QTouchEvent;
class QWidget;

// Two-finger gestures read from the touch events of one widget: moving both
// fingers pans (the move of their middle point), spreading or closing them
// zooms (the change of their distance, per event), and both fingers laid and
// lifted at once, without moving, is a two-finger tap. Touch is switched on
// for that widget alone.
class ChartGestures : public QObject
{
    Q_OBJECT
public:
    static constexpr int TapMaxMs = 400;
    static constexpr qreal TapMaxMove = 16; // pixels, either finger

    explicit ChartGestures(QWidget *target);

    // Whether any touch screen is known to the system, or what a test put
    // in its place (nothing gives the system's answer back).
    static bool supported();
    static void setSupported(std::optional<bool> supported);

    // One touch event of the target; true when it was taken.
    bool touch(QTouchEvent *event);

signals:
    void pan(const QPointF &offset);
    void zoom(qreal scaleX, qreal scaleY);
    void twoFingerTap();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    bool m_two = false; // two fingers down in this sequence
    bool m_tapPossible = false;
    QPointF m_startA, m_startB;
    QPointF m_lastCentre;
    qreal m_lastDistance = 0;
    QElapsedTimer m_since;
};
