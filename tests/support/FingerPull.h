#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScroller>
#include <QTest>
#include <QWindow>

// A finger pulling a list down from near its top, as the window receives
// it: press, moves, release.
namespace fingerpull {

class Finger
{
public:
    explicit Finger(QAbstractScrollArea *list)
        : m_list(list)
        , m_window(list->window()->windowHandle())
        , m_from(list->viewport()->mapTo(list->window(), QPoint(list->viewport()->width() / 2, 5)))
        , m_at(m_from)
    {
        QTest::mousePress(m_window, Qt::LeftButton, {}, m_from);
    }

    // Down to a share of the list's height from the press, in steps.
    void moveTo(double share, int steps = 8)
    {
        const QPoint to = m_from + QPoint(0, qRound(m_list->height() * share));
        const QPoint start = m_at;
        for (int step = 1; step <= steps; ++step) {
            m_at = start + (to - start) * step / steps;
            QTest::mouseMove(m_window, m_at);
            QCoreApplication::processEvents();
        }
    }

    void lift()
    {
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_at);
        QCoreApplication::processEvents();
    }

private:
    QAbstractScrollArea *m_list;
    QWindow *m_window;
    QPoint m_from;
    QPoint m_at;
};

inline void pull(QAbstractScrollArea *list, double share)
{
    Finger finger(list);
    finger.moveTo(share);
    finger.lift();
}

// The list's flick and overshoot are over.
inline bool atRest(QAbstractScrollArea *list)
{
    return !QScroller::hasScroller(list->viewport())
        || QScroller::scroller(list->viewport())->state() == QScroller::Inactive;
}

} // namespace fingerpull
