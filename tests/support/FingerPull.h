#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScroller>
#include <QTest>
#include <QWindow>

// A finger pulling a list down from near its top by a share of the list's
// height, as the window receives it: press, moves, release.
namespace fingerpull {

inline void pull(QAbstractScrollArea *list, double share, int steps = 8)
{
    QWidget *top = list->window();
    QWindow *window = top->windowHandle();
    QWidget *viewport = list->viewport();
    const QPoint from = viewport->mapTo(top, QPoint(viewport->width() / 2, 5));
    const QPoint to = from + QPoint(0, qRound(list->height() * share));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / steps);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
}

// The list's flick and overshoot are over.
inline bool atRest(QAbstractScrollArea *list)
{
    return !QScroller::hasScroller(list->viewport())
        || QScroller::scroller(list->viewport())->state() == QScroller::Inactive;
}

} // namespace fingerpull
