#pragma once

namespace ui {

// Writes "first-frame" on the standard output once the program's first
// window has drawn its first frame, when the environment variable
// TRELMO_REPORT_FIRST_FRAME is set, and stops there (SIGSTOP) so that the
// start-up benchmark, which waits for that line, reads what the process holds
// at that moment; does nothing otherwise. Called before anything else waits
// for the first frame, it runs first.
class FirstFrameReport
{
public:
    static constexpr const char *EnvironmentVariable = "TRELMO_REPORT_FIRST_FRAME";
    static constexpr const char *Line = "first-frame";

    static void startIfAsked();
};

} // namespace ui
