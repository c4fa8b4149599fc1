#pragma once

#include <QObject>

#include <functional>

namespace ui {

// The moment the program's first window has drawn its first frame, for work
// that should not delay it.
class FirstFrame : public QObject
{
    Q_OBJECT
public:
    // Runs `done` on a later turn of the event loop: once a window has drawn
    // its first frame (the paint and its flush returned), or at once when by
    // then no window is shown that could draw one.
    static void whenDrawn(std::function<void()> done);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void check();
    static void release();
};

} // namespace ui
