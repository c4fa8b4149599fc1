#include "platform/ui/Picture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace ui;

TEST(PictureTest, DrawsAtTheAskedSizeAndIsNoneByDefault)
{
    const Picture dot(QStringLiteral("dot"), {16, 16}, [](QPainter &p, const QRectF &r) {
        p.fillRect(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4), Qt::red);
    });
    EXPECT_FALSE(dot.isNull());
    EXPECT_EQ(dot.image().size(), QSize(16, 16));
    const QImage big = dot.image({64, 64});
    EXPECT_EQ(big.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(big.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(dot.pixmap({32, 32}, 2.0).size(), QSize(64, 64));
    EXPECT_EQ(dot.pixmap({32, 32}, 2.0).cacheKey(), dot.pixmap({32, 32}, 2.0).cacheKey());
    EXPECT_FALSE(dot.icon().pixmap(24, 24).isNull());

    const Picture none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.image().isNull());
    EXPECT_TRUE(none.pixmap().isNull());
    EXPECT_TRUE(Picture::fromFile(QStringLiteral(":/no/such.png")).image().isNull());
    EXPECT_NE(dot, none);
}
