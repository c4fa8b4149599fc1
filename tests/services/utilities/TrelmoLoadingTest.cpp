/*
 * Checks the five-petal waiting flower: which petal is lit after a number of steps, what happens
 * to its timer when it is hidden and shown, and what it paints. Steps are made by calling the
 * timer's handler directly, so no test waits for the real interval. The lit petal is read from the
 * colour table, and in the last test from the pixels as well.
 */
#include "services/utilities/TrelmoLoading.h"

#include <QTest>

#include <gtest/gtest.h>

using services::utilities::TrelmoLoading;

namespace {

// The petals lit now, by their position in the table.
QList<int> lit(const TrelmoLoading &flower)
{
    QList<int> out;
    for (int i = 0; i < flower.colorFleurTable().size(); ++i)
        if (flower.colorFleurTable().at(i) == TrelmoLoading::colorful)
            out.append(i);
    return out;
}

void tick(TrelmoLoading &flower, int n)
{
    for (int i = 0; i < n; ++i)
        flower.onTimerComplete();
}

} // namespace

// After n ticks the lit petal is (n - 1) % 5, counted from 0: 6 ticks come back to petal 0 and 12
// give 11 % 5 = 1. Before the first tick none is lit.
TEST(TrelmoLoadingFlowerTest, LightsPetalNAfterNTicks)
{
    const struct
    {
        int ticks;
        QList<int> lit;
    } cases[] = {{0, {}}, {1, {0}}, {2, {1}}, {3, {2}}, {5, {4}}, {6, {0}}, {12, {1}}};
    for (const auto &c : cases) {
        TrelmoLoading flower;
        tick(flower, c.ticks);
        EXPECT_EQ(lit(flower), c.lit) << c.ticks;
        EXPECT_EQ(flower.colorFleurTable().size(), 5);
    }
    TrelmoLoading flower;
    EXPECT_EQ(flower.tim()->interval(), 400);
    EXPECT_TRUE(flower.tim()->isActive());
    EXPECT_EQ(flower.size(), QSize(80, 80));
}

TEST(TrelmoLoadingFlowerTest, ResumesWhereItStoppedAfterBeingHidden)
{
    QWidget window;
    // The window is the parent and deletes the flower. Hiding or showing the window also hides or
    // shows the flower, which is what stops and restarts the timer.
    auto *flower = new TrelmoLoading(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    tick(*flower, 3);
    window.hide();
    EXPECT_FALSE(flower->tim()->isActive());
    EXPECT_EQ(lit(*flower), QList<int>{2});
    EXPECT_EQ(flower->loop(), 3);

    window.show();
    EXPECT_TRUE(flower->tim()->isActive());
    tick(*flower, 1);
    // Showing the flower again does not start the round afresh: petal 2 was lit, so the next tick
    // lights petal 3.
    EXPECT_EQ(lit(*flower), QList<int>{3});
}

TEST(TrelmoLoadingFlowerTest, DrawsTheLitPetalGreenAndGoesRoundClockwise)
{
    TrelmoLoading flower;
    tick(flower, 1);
    const QImage img = flower.grab().toImage();
    // Samples the middle of a petal's bounding box. rgb() carries the alpha in its top byte, which
    // the mask removes so that the value compares with the plain colour constants.
    const auto colourAt = [&](int petal) {
        const QPointF c = flower.pathFleurTable().at(petal).boundingRect().center();
        return img.pixelColor(c.toPoint()).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(0), TrelmoLoading::colorful);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(colourAt(i), TrelmoLoading::colorless) << i;

    // Table order: top right, right, bottom, left, top left.
    const auto centre = [&](int i) { return flower.pathFleurTable().at(i).boundingRect().center(); };
    // The widget is 80 by 80, so 40 is the middle both ways, and y grows downwards: below 40 means
    // the upper half.
    EXPECT_LT(centre(0).y(), 40);
    EXPECT_GT(centre(0).x(), 40);
    EXPECT_GT(centre(1).x(), centre(0).x());
    EXPECT_GT(centre(2).y(), 50);
    EXPECT_NEAR(centre(2).x(), 40, 2);
    EXPECT_LT(centre(3).x(), 30);
    EXPECT_LT(centre(4).y(), 40);
    EXPECT_LT(centre(4).x(), 40);
}
