/*
 * Registers a callback that prints the marker line, then stops the process.
 */
#include "FirstFrameReport.h"

#include "FirstFrame.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>

namespace ui {

void FirstFrameReport::startIfAsked()
{
    if (qEnvironmentVariableIsEmpty(EnvironmentVariable))
        return;
    FirstFrame::whenDrawn([] {
        std::fputs(Line, stdout);
        std::fputc('\n', stdout);
        // A stopped process could not empty its buffer later.
        std::fflush(stdout);
        std::raise(SIGSTOP);
    });
}

} // namespace ui
