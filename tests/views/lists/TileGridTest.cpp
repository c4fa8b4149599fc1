/*
 * Drives a shown TileGrid over a CarouselModel: one test reads cell rectangles at two column
 * counts and clicks a tile, the other drags with the mouse and watches the vertical scroll bar.
 * Both run the event loop before they measure or drag, so that pending layout work is done by
 * then.
 */
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TileGrid, CellsShareTheWidthAndTapsGiveTheId)
{
    CarouselModel model;
    for (int i = 0; i < 5; ++i) {
        CarouselEntry e;
        e.label = QStringLiteral("T%1").arg(i);
        // Ids go up by two while rows go up by one, so row 2 holds groupeMenuItem4 and a signal
        // carrying the row number would not match.
        model.append(QStringLiteral("groupeMenuItem%1").arg(i * 2), e);
    }
    TileGrid grid;
    grid.setModel(&model);
    grid.resize(480, 700);
    grid.show();
    for (int columns : {2, 3}) {
        grid.setColumnCount(columns);
        QCoreApplication::processEvents();
        // Tiles 0..columns-1 on the first row, the next one below.
        const QRect first = grid.visualRect(model.index(0));
        const QRect last = grid.visualRect(model.index(columns - 1));
        const QRect wrapped = grid.visualRect(model.index(columns));
        EXPECT_EQ(first.top(), last.top()) << columns;
        EXPECT_GT(wrapped.top(), first.top()) << columns;
        EXPECT_NEAR(first.width(), grid.viewport()->width() / columns, 2) << columns;
    }
    QSignalSpy clicked(&grid, &TileGrid::tileClicked);
    // The grid still has three columns from the last pass, so row 2 ends the first line.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model.index(2)).center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), "groupeMenuItem4");
}

// Without scroll bars the tiles below the fold are reached by dragging.
TEST(TileGrid, ADragScrollsTheTiles)
{
    CarouselModel model;
    for (int i = 0; i < 12; ++i)
        model.append(QStringLiteral("groupeMenuItem%1").arg(i), CarouselEntry{});
    TileGrid grid;
    grid.setModel(&model);
    grid.resize(480, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.verticalScrollBar()->value(), 0);

    QWidget *viewport = grid.viewport();
    QPoint at(240, 350);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // At a finger's pace: the scroller reads the drag from real time.
    for (int i = 0; i < 15; ++i) {
        QTest::qWait(15);
        // Fifteen steps of 20 pixels take the pointer from Y 350 to 50, inside the 400 pixel
        // window.
        at.ry() -= 20;
        QTest::mouseMove(viewport, at);
    }
    QTest::qWait(15);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    // Scrolling may go on after the release, so the value is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.verticalScrollBar()->value() > 0; }, 3000));
}
