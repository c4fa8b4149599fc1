/*
 * Checks that a Picture made from a drawing function renders at whatever size is asked for, is
 * null when default-constructed, and paints only inside its target rectangle. Both tests read
 * sizes and pixels back from the results, so no window is shown.
 */
#include "platform/ui/Picture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace ui;

TEST(PictureTest, DrawsAtTheAskedSizeAndIsNoneByDefault)
{
    const Picture dot(QStringLiteral("dot"), {16, 16}, [](QPainter &p, const QRectF &r) {
        // Insets a quarter on each side: at 64 by 64 the red runs from 16 to 48, so (32, 32) is
        // red and (2, 2) stays transparent.
        p.fillRect(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4), Qt::red);
    });
    EXPECT_FALSE(dot.isNull());
    EXPECT_EQ(dot.image().size(), QSize(16, 16));
    const QImage big = dot.image({64, 64});
    EXPECT_EQ(big.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(big.pixelColor(2, 2).alpha(), 0);
    // A pixel ratio of 2 doubles 32 to 64 real pixels.
    EXPECT_EQ(dot.pixmap({32, 32}, 2.0).size(), QSize(64, 64));
    // Equal keys mean the second call shares the first one's pixmap instead of rendering again.
    EXPECT_EQ(dot.pixmap({32, 32}, 2.0).cacheKey(), dot.pixmap({32, 32}, 2.0).cacheKey());
    EXPECT_FALSE(dot.icon().pixmap(24, 24).isNull());

    const Picture none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.image().isNull());
    EXPECT_TRUE(none.pixmap().isNull());
    EXPECT_TRUE(Picture::fromFile(QStringLiteral(":/no/such.png")).image().isNull());
    EXPECT_NE(dot, none);
}

TEST(PictureTest, PaintsWhatItsImageShowsOnlyWithinItsRectangle)
{
    // Spills past its rectangle, as art with shapes cut at the edge does.
    const Picture spill(QStringLiteral("spill"), {20, 20}, [](QPainter &p, const QRectF &r) {
        p.fillRect(r.adjusted(-10, -10, 10, 10), Qt::blue);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(r.center(), r.width() / 3, r.height() / 3);
    });
    QImage canvas(60, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    const QRect at(20, 20, 20, 20);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter p(&canvas);
        spill.paint(p, at);
        Picture().paint(p, QRectF(0, 0, 60, 60));
        // The painter comes back as it was given: unclipped.
        p.fillRect(0, 0, 4, 4, Qt::green);
    }
    EXPECT_EQ(canvas.copy(at), spill.image(at.size()));
    // The spill would cover 10 to 40 on both axes, so this point stays white only through
    // clipping.
    EXPECT_EQ(canvas.pixelColor(10, 30), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(45, 45), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::green));
}
