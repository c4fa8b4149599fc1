// The signature pad's stroke box and crop.
#include "lib/ExternalComponents/SignatureCapture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Box
{
    qreal minX, minY, maxX, maxY;
};

void expectBox(const SignatureCapture &pad, const Box &box)
{
    EXPECT_EQ(pad.minSigWidth, box.minX);
    EXPECT_EQ(pad.minSigHeight, box.minY);
    EXPECT_EQ(pad.maxSigWidth, box.maxX);
    EXPECT_EQ(pad.maxSigHeight, box.maxY);
}

TEST(SignatureCapture, StrokeBoxAndCrop)
{
    SignatureCapture pad;
    pad.resize(400, 250);
    pad.press({50, 60});
    // The press point is not in the box.
    EXPECT_FALSE(pad.hasPoint());
    pad.moveTo({80, 90});
    expectBox(pad, {80, 90, 80, 90});
    pad.moveTo({120, 70});
    pad.release({120, 70});
    expectBox(pad, {80, 70, 120, 90});
    EXPECT_EQ(pad.segments().size(), 3);

    const QImage layer = pad.drawSurface();
    // A margin of 10 at the left and the top, none at the right and bottom.
    EXPECT_EQ(layer.size(), QSize(50, 30));
    expectBox(pad, {10, 10, 50, 30});
    EXPECT_EQ(pad.segments().at(1), QLineF(QPointF(10, 30), QPointF(50, 10)));
    // The strokes are black on white.
    EXPECT_EQ(layer.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_LT(qRed(layer.pixel(30, 20)), 128);
    // Reading again moves nothing.
    EXPECT_EQ(pad.drawSurface(), layer);

    pad.clear();
    expectBox(pad, {0, 0, 0, 0});
    EXPECT_TRUE(pad.segments().isEmpty());
    EXPECT_EQ(pad.drawSurface().size(), QSize(10, 10));
}

TEST(SignatureCapture, EdgeAndOutsideStrokesCount)
{
    // A stroke along x = 0 keeps its left part: the box starts at 0.
    SignatureCapture pad;
    pad.press({30, 40});
    pad.moveTo({0, 50});
    pad.moveTo({20, 45});
    pad.release({20, 45});
    expectBox(pad, {0, 45, 20, 50});
    EXPECT_EQ(pad.drawSurface().size(), QSize(30, 15));
    EXPECT_EQ(pad.segments().at(0).p2(), QPointF(10, 15));

    // Strokes above the pad are a signature too.
    SignatureCapture above;
    above.press({10, -40});
    above.moveTo({60, -20});
    above.release({60, -20});
    EXPECT_TRUE(above.hasPoint());
    EXPECT_EQ(above.maxSigHeight, -20);
    EXPECT_EQ(above.drawSurface().size(), QSize(10, 10));

    // A tap: the release point enters the box.
    SignatureCapture tap;
    tap.press({25, 35});
    tap.release({25, 35});
    expectBox(tap, {25, 35, 25, 35});
    EXPECT_EQ(tap.drawSurface().size(), QSize(10, 10));
}

TEST(SignatureCapture, PointerDrivesTheModelOffThePad)
{
    SignatureCapture pad;
    pad.resize(300, 200);
    pad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pad));
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(50, 60));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 90), pad.mapToGlobal(QPointF(80, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pad, &move);
    QMouseEvent off(QEvent::MouseMove, QPointF(350, 90), pad.mapToGlobal(QPointF(350, 90)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pad, &off);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(350, 90));
    EXPECT_EQ(pad.maxSigWidth, 350);
    EXPECT_EQ(pad.minSigWidth, 80);
    // Moves without a press draw nothing.
    QCoreApplication::sendEvent(&pad, &move);
    EXPECT_EQ(pad.segments().size(), 3);
}

} // namespace
