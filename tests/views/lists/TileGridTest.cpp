#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TileGrid, CellsShareTheWidthAndTapsGiveTheId)
{
    CarouselModel model;
    for (int i = 0; i < 5; ++i) {
        CarouselEntry e;
        e.label = QStringLiteral("T%1").arg(i);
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
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model.index(2)).center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), "groupeMenuItem4");
}
