#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Writes "first-frame" on the standard output once a window has drawn its
// first frame, when the environment variable TRELMO_REPORT_FIRST_FRAME is set
// (the start-up benchmark waits for that line); does nothing otherwise.
class FirstFrameReport : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *EnvironmentVariable = "TRELMO_REPORT_FIRST_FRAME";
    static constexpr const char *Line = "first-frame";

    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace ui
