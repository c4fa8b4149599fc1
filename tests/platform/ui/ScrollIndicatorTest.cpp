// The thin indicator that stands for a touch list's scroll bar.
#include "platform/ui/ScrollIndicator.h"
#include "platform/ui/TouchScroll.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using ui::ScrollIndicator;

// A shown list 300 by 400 with touch scrolling enabled. The destructor releases the touch
// scrolling in its body, while the view still exists, since members are destroyed after the body
// has run.
struct TouchList
{
    explicit TouchList(int rows)
    {
        QStringList texts;
        for (int i = 0; i < rows; ++i)
            texts.append(QStringLiteral("Ligne %1").arg(i));
        model.setStringList(texts);
        view.setModel(&model);
        ui::TouchScroll::enable(&view);
        view.resize(300, 400);
        view.show();
        // An expectation, not an assertion: the fatal form returns from its function, which does
        // not compile in a constructor. The window must be up before its handle and the
        // indicator's geometry are used.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
    }
    ~TouchList() { ui::TouchScroll::release(&view); }
    // Where a point of w stands in the window, which routes a finger's
    // events to the widget under it, as the platform delivers them.
    QPoint inWindow(const QWidget *w, QPoint at) const { return w->mapTo(&view, at); }
    QWindow *window() { return view.windowHandle(); }
    // Full pages of content, rounded down: a maximum of 2600 with a page step of 400 gives 3000 /
    // 400 = 7. The lower bound of 1 keeps a zero page step from dividing by zero.
    int pages() const
    {
        const QScrollBar *b = view.verticalScrollBar();
        return (b->maximum() + b->pageStep()) / std::max(1, b->pageStep());
    }

    // Members go in reverse order of declaration: the view first, then the tester, and last the
    // model both point at.
    QStringListModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QListView view;
};

TEST(ScrollIndicatorTest, ShownWhileTheContentOverflowsAndGrabbedOnlyWhenLong)
{
    const struct
    {
        int rows;
        bool shown, draggable;
    } cases[] = {{3, false, false}, {30, true, false}, {300, true, true}};
    for (const auto &c : cases) {
        TouchList list(c.rows);
        ScrollIndicator *indicator = ScrollIndicator::of(&list.view);
        ASSERT_NE(indicator, nullptr) << c.rows;
        EXPECT_FALSE(list.view.verticalScrollBar()->isVisible()) << c.rows;
        EXPECT_EQ(indicator->isVisible(), c.shown) << c.rows;
        EXPECT_EQ(indicator->isDraggable(), c.draggable) << c.rows << " rows, " << list.pages() << " pages";
        // An indicator that cannot be dragged lets the mouse through, so a tap on it lands on the
        // row beneath.
        EXPECT_EQ(indicator->testAttribute(Qt::WA_TransparentForMouseEvents), !c.draggable) << c.rows;
        if (c.shown) {
            EXPECT_TRUE(indicator->rect().contains(indicator->thumbRect())) << c.rows;
        }
    }
}

// Taps at the right edge still reach the rows: on a short list everywhere,
// on a long one beside the thumb.
TEST(ScrollIndicatorTest, TapsBesideTheThumbReachTheRows)
{
    for (int rows : {30, 300}) {
        TouchList list(rows);
        ScrollIndicator *indicator = ScrollIndicator::of(&list.view);
        ASSERT_TRUE(indicator->isVisible()) << rows;
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        // Two pixels from the right edge, where the indicator lies, and near the bottom, while the
        // thumb of an unscrolled list is at the top.
        const QPoint edge(list.view.viewport()->width() - 2, list.view.viewport()->height() - 5);
        QTest::mouseClick(list.window(), Qt::LeftButton, {}, list.inWindow(list.view.viewport(), edge));
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 2000)) << rows;
        EXPECT_EQ(clicked.first().first().toModelIndex(), list.view.indexAt(edge)) << rows;
    }
}

TEST(ScrollIndicatorTest, TheDraggedThumbStopsAtTheEnds)
{
    TouchList list(300);
    ScrollIndicator *indicator = ScrollIndicator::of(&list.view);
    ASSERT_TRUE(indicator->isDraggable());
    QScrollBar *bar = list.view.verticalScrollBar();
    // Read once before the press, because the thumb moves afterwards; the helper below varies the
    // height alone.
    const QPoint grip = indicator->thumbRect().center();
    const auto at = [&](int y) { return list.inWindow(indicator, QPoint(grip.x(), y)); };
    QTest::mousePress(list.window(), Qt::LeftButton, {}, at(grip.y()));
    EXPECT_TRUE(indicator->isDragging());
    QTest::mouseMove(list.window(), at(indicator->height() / 2));
    // Held by its centre, the thumb keeps its centre under the finger. The bar's value may be 2%
    // of the range off: with a maximum of 5000, between 2400 and 2600.
    EXPECT_NEAR(indicator->thumbRect().center().y(), indicator->height() / 2, 2);
    EXPECT_NEAR(bar->value(), bar->maximum() / 2, bar->maximum() / 50);
    // A centre on the last pixel would push half the thumb outside, so the thumb stops and the
    // value is exactly the maximum.
    QTest::mouseMove(list.window(), at(indicator->height() - 1));
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::mouseMove(list.window(), at(0));
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseRelease(list.window(), Qt::LeftButton, {}, at(0));
    EXPECT_FALSE(indicator->isDragging());
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
