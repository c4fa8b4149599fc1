/*
 * Checks that the wait animation steps through five pictures, one per 400 ms tick, goes from the
 * last back to the first, changes what is drawn, and keeps its timer running while hidden.
 */
#include "TrelmoLoading.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(TrelmoLoadingMovieTest, ShowsItsPicturesInTurnFromTheSecond)
{
    TrelmoLoading movie;
    EXPECT_EQ(movie.shown(), 0);
    EXPECT_EQ(movie.tim()->interval(), 400);
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int i = 0; i < 6; ++i) {
        movie.onTick();
        EXPECT_EQ(movie.shown(), expected[i]) << "tick " << i + 1;
    }
    // It never stops, on the window or off it.
    movie.show();
    movie.hide();
    EXPECT_TRUE(movie.tim()->isActive());

    const QImage before = movie.grab().toImage();
    movie.onTick();
    EXPECT_NE(movie.grab().toImage(), before);
}
