#include "FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

struct State {
    bool drawn = false;
    QPointer<FirstFrame> watcher;
    QList<std::function<void()>> waiting;
};

State &state()
{
    static State value;
    return value;
}

bool windowShown()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
}

} // namespace

void FirstFrame::whenDrawn(std::function<void()> done)
{
    if (!done)
        return;
    state().waiting.append(std::move(done));
    // Asked while the first window is still being built: whether it is shown
    // is known once the event loop runs.
    QTimer::singleShot(0, qApp, &FirstFrame::check);
}

void FirstFrame::check()
{
    State &s = state();
    if (s.drawn || !windowShown()) {
        release();
        return;
    }
    if (!s.watcher) {
        s.watcher = new FirstFrame(qApp);
        qApp->installEventFilter(s.watcher);
    }
}

void FirstFrame::release()
{
    const QList<std::function<void()>> waiting = std::exchange(state().waiting, {});
    for (const std::function<void()> &done : waiting)
        done();
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        state().drawn = true;
        qApp->removeEventFilter(this);
        deleteLater();
        // The frame is on screen once this paint and its flush have returned.
        QTimer::singleShot(0, qApp, &FirstFrame::release);
    }
    return false;
}

} // namespace ui
