#include "views/components/skins/TrelmoButtonSkin.h"

#include <QImage>
#include <QPushButton>
#include <QStyleOptionButton>

#include <utility>

#include <gtest/gtest.h>

namespace {

QColor fillOf(QPushButton &button)
{
    QImage img(button.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    button.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img.pixelColor(8, button.height() - 8);
}

} // namespace

TEST(TrelmoButtonSkinTest, ButtonsAreTallAndTurnGreenWhilePressed)
{
    TrelmoButtonSkin skin;
    QPushButton button(QStringLiteral("Valider"));
    button.setStyle(&skin);
    EXPECT_GE(button.sizeHint().height(), TrelmoButtonSkin::MinimumHeight);
    button.resize(160, 60);

    const QColor chrome = button.palette().color(QPalette::Button);
    const QColor up = fillOf(button);
    EXPECT_NEAR(up.red(), chrome.red(), 3);
    EXPECT_NEAR(up.green(), chrome.green(), 3);

    // Pressed: green 0x97D700 under white at half strength.
    button.setDown(true);
    const QColor down = fillOf(button);
    EXPECT_NEAR(down.red(), (0x97 + 0xFF) / 2, 3);
    EXPECT_NEAR(down.green(), (0xD7 + 0xFF) / 2, 3);
    EXPECT_NEAR(down.blue(), (0x00 + 0xFF) / 2, 3);
    button.setDown(false);

    // Disabled: its own background, the whole skin at half opacity.
    skin.setBackgroungColorDisabled(0x102030);
    button.setEnabled(false);
    const QColor disabled = fillOf(button);
    EXPECT_NEAR(disabled.alpha(), 128, 3);
    EXPECT_NEAR(disabled.red(), 0x10, 3);
    EXPECT_NEAR(disabled.blue(), 0x30, 3);
}

TEST(TrelmoButtonSkinTest, ThePaletteTakesTheThemeColours)
{
    TrelmoButtonSkin skin;
    const QPalette p = skin.standardPalette();
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(0x4A, 0x3F, 0x8C)); // .actionBar
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));              // .card
    EXPECT_EQ(skin.backgroungColorDisabled(), 0xFFFFFFu);
}

TEST(TrelmoButtonSkinTest, ADisabledLabelIsHalfAsStrongNotFainter)
{
    TrelmoButtonSkin skin;
    QPushButton button(QStringLiteral("Valider"));
    button.setStyle(&skin);
    button.setPalette(skin.standardPalette());
    button.resize(160, 60);
    // The darkest ink of the label, drawn over white.
    const auto darkest = [&] {
        QImage img(button.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        button.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int out = 255;
        for (int y = 15; y < 45; ++y)
            for (int x = 30; x < 130; ++x)
                out = qMin(out, qGray(img.pixel(x, y)));
        return out;
    };
    const int enabled = darkest();
    button.setEnabled(false);
    const int disabled = darkest();
    // The whole skin at half opacity: the label's ink halfway to white.
    EXPECT_NEAR(disabled, (enabled + 255) / 2, 12) << enabled;
}

// A bar button's white label turns dark where the panel turns light: under
// the pointer (grey) and the finger (green); it stays white on the bar.
TEST(TrelmoButtonSkinTest, ALabelKeepsReadingOnEveryState)
{
    TrelmoButtonSkin skin;
    QPushButton button(QStringLiteral("Retour"));
    button.setStyle(&skin);
    QPalette bar = skin.standardPalette();
    bar.setColor(QPalette::Button, QColor(0x4A, 0x3F, 0x8C));
    bar.setColor(QPalette::ButtonText, Qt::white);
    button.setPalette(bar);
    button.resize(160, 60);
    // The label's extreme ink: the lightest and the darkest grey in its middle.
    const auto inks = [&] {
        QImage img(button.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        button.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int lightest = 0, darkest = 255;
        for (int y = 22; y < 40; ++y) {
            for (int x = 40; x < 120; ++x) {
                lightest = qMax(lightest, qGray(img.pixel(x, y)));
                darkest = qMin(darkest, qGray(img.pixel(x, y)));
            }
        }
        return std::pair{lightest, darkest};
    };
    const auto [upLight, upDark] = inks();
    EXPECT_GT(upLight, 230) << "white label on the bar";
    button.setDown(true);
    const auto [downLight, downDark] = inks();
    EXPECT_LT(downDark, 90) << "dark label on the pressed green";
    button.setDown(false);
    button.setAttribute(Qt::WA_UnderMouse);
    QStyleOptionButton hovered;
    hovered.initFrom(&button);
    ASSERT_TRUE(hovered.state & QStyle::State_MouseOver);
    const auto [overLight, overDark] = inks();
    EXPECT_LT(overDark, 90) << "dark label on the hover grey";
}
