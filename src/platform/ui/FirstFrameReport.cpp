#include "FirstFrameReport.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace ui {

void FirstFrameReport::watch(QWidget *window)
{
    if (!window || qEnvironmentVariableIsEmpty(EnvironmentVariable))
        return;
    window->installEventFilter(new FirstFrameReport(window));
}

bool FirstFrameReport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The frame is on screen once this paint and the flush after it have
        // returned to the event loop.
        QTimer::singleShot(0, this, [this] {
            std::fputs(Line, stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            deleteLater();
        });
    }
    return false;
}

} // namespace ui
