#include "platform/ui/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One road through the program's life, in its own process: the first frame
// happens once.
TEST(FirstFrameTest, WorkWaitsForTheFirstWindowsFirstFrame)
{
    // No window shown: on the next turn, never during the call.
    bool early = false;
    ui::FirstFrame::whenDrawn([&] { early = true; });
    EXPECT_FALSE(early);
    ASSERT_TRUE(QTest::qWaitFor([&] { return early; }));

    // A window shown, not yet drawn: after its first paint.
    QWidget window;
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.resize(200, 300);
    int paintsSeen = -1;
    window.show();
    ui::FirstFrame::whenDrawn([&] { paintsSeen = counter.paints; });
    EXPECT_EQ(paintsSeen, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsSeen >= 0; }));
    EXPECT_GE(paintsSeen, 1);

    // Drawn already: on the next turn.
    bool late = false;
    ui::FirstFrame::whenDrawn([&] { late = true; });
    EXPECT_FALSE(late);
    ASSERT_TRUE(QTest::qWaitFor([&] { return late; }));
}

} // namespace
