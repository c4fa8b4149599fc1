/*
 * Checks the picture that ImageManager builds from bitmaps and widgets added one after another.
 * Small images of one colour make each expected position plain arithmetic, and pixels read at
 * their corners show where each one landed.
 */
#include "services/utilities/ImageManager.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

QImage solid(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

} // namespace

TEST(ImageManagerTest, OneBitmapIsTheStackItself)
{
    ImageManager stack;
    EXPECT_TRUE(stack.imgBitMap().isNull());
    const QImage first = solid({100, 20}, Qt::red);
    stack.concatBitMap(first);
    EXPECT_EQ(stack.nbImage(), 1);
    // Equal cache keys mean that both images share the same pixel data, so a single bitmap is
    // handed back without being redrawn.
    EXPECT_EQ(stack.imgBitMap().cacheKey(), first.cacheKey());
}

TEST(ImageManagerTest, StacksBelowOrAboveOnWhite)
{
    const QImage first = solid({100, 20}, Qt::red);
    const QImage second = solid({60, 30}, Qt::blue);
    // The result is as wide as the wider picture and as tall as both together: 100 by 20 + 30 =
    // 50. Put at the top, the second picture pushes the first down to y = 30.
    const struct
    {
        bool atTop;
        QPoint secondAt;
        QPoint firstAt;
    } cases[] = {{false, {0, 20}, {0, 0}}, {true, {0, 0}, {0, 30}}};
    for (const auto &c : cases) {
        ImageManager stack;
        stack.concatBitMap(first);
        stack.concatBitMap(second, c.atTop);
        const QImage out = stack.imgBitMap();
        ASSERT_EQ(out.size(), QSize(100, 50)) << c.atTop;
        EXPECT_TRUE(out.hasAlphaChannel());
        EXPECT_EQ(out.pixelColor(c.secondAt), QColor(Qt::blue)) << c.atTop;
        EXPECT_EQ(out.pixelColor(c.secondAt + QPoint(59, 29)), QColor(Qt::blue)) << c.atTop;
        // The second picture is 60 wide, so x = 60 is the first column of the white filling, which
        // runs on to x = 99.
        EXPECT_EQ(out.pixelColor(c.secondAt + QPoint(60, 0)), QColor(Qt::white)) << c.atTop;
        EXPECT_EQ(out.pixelColor(c.secondAt + QPoint(99, 29)), QColor(Qt::white)) << c.atTop;
        EXPECT_EQ(out.pixelColor(c.firstAt), QColor(Qt::red)) << c.atTop;
        EXPECT_EQ(out.pixelColor(c.firstAt + QPoint(99, 19)), QColor(Qt::red)) << c.atTop;
        EXPECT_EQ(stack.nbImage(), 2);
    }
    // The caller's pictures are left whole.
    EXPECT_EQ(first.size(), QSize(100, 20));
    EXPECT_EQ(first.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(30, 15), QColor(Qt::blue));
}

TEST(ImageManagerTest, MissingInputsAreNotCounted)
{
    ImageManager stack;
    stack.concatBitMap(solid({10, 10}, Qt::red));
    // A null image and a null widget leave neither a count nor a gap: the stack ends at 2 pictures
    // and 10 + 10 = 20 rows.
    stack.concatBitMap(QImage());
    stack.concatDisplayObject(nullptr);
    stack.concatBitMap(solid({10, 10}, Qt::blue));
    EXPECT_EQ(stack.nbImage(), 2);
    EXPECT_EQ(stack.imgBitMap().size(), QSize(10, 20));
}

TEST(ImageManagerTest, AWidgetFirstGivesExactlyItsSize)
{
    QLabel name(QStringLiteral("Jean Dupont"));
    name.resize(120, 24);
    ImageManager stack;
    stack.concatDisplayObject(&name);
    EXPECT_EQ(stack.imgBitMap().size(), QSize(120, 24));
    stack.concatBitMap(solid({200, 50}, Qt::black));
    // 24 + 50 = 74 rows, widened to 200. The label covers only 120 columns, so (199, 0) is
    // filling, and the black image starts at row 24.
    EXPECT_EQ(stack.imgBitMap().size(), QSize(200, 74));
    EXPECT_EQ(stack.imgBitMap().pixelColor(199, 0), QColor(Qt::white));
    EXPECT_EQ(stack.imgBitMap().pixelColor(0, 24), QColor(Qt::black));
}
