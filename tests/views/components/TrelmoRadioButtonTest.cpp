/*
 * Checks the radio button mostly by what it paints: it is rendered into an image and its pixels
 * are compared with the expected colours. The fill is read on a transparent ground, so opacity can
 * be measured, and the label's ink on a white ground, so fading shows as a lighter grey. Property
 * values and change signals are checked directly. No window is shown.
 */
#include "views/components/TrelmoRadioButton.h"

#include "views/components/skins/TrelmoButtonSkin.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The fill as drawn, low in the button where neither the highlight nor the
// label reach, on a transparent ground.
QColor fillOf(TrelmoRadioButton &button)
{
    QImage img(button.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background that render() paints by default.
    // That background would cover the transparent ground and hide the alpha of the fill.
    button.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img.pixelColor(8, button.height() - 8);
}

} // namespace

TEST(TrelmoRadioButtonTest, SelectedButtonsTakeTheirOwnColour)
{
    const struct
    {
        const char *name;
        std::optional<quint32> colour; // as set, or left at its default
        bool checked, enabled, down;
        // The alpha is compared too: a disabled button is at half opacity (128), and at a quarter
        // (64) when it is also selected.
        QColor fill;
    } cases[] = {
        {"selected", 0x336699, true, true, false, QColor(0x33, 0x66, 0x99)},
        {"selected, default colour", std::nullopt, true, true, false, QColor(0xDD, 0xDD, 0xDD)},
        {"selected and disabled", 0x336699, true, false, false, QColor(0x33, 0x66, 0x99, 64)},
        {"selected and pressed", 0x336699, true, true, true, QColor(0x33, 0x66, 0x99)},
        {"not selected", 0x336699, false, true, false, QColor(0xF7, 0xF7, 0xF9)},
        {"pressed", 0x336699, false, true, true, QColor(0xF7, 0xF7, 0xF7)}, // 0xEEEEEE under white at 0.5
        {"disabled", 0x336699, false, false, false, QColor(0xDD, 0xDD, 0xDD, 128)},
    };
    for (const auto &c : cases) {
        TrelmoRadioButton button;
        button.resize(120, 70);
        // Qt makes radio buttons auto-exclusive by default. Turning this off leaves the checked
        // state to the case alone.
        button.setAutoExclusive(false);
        if (c.colour)
            button.setBackgroungColorOnSelected(*c.colour);
        button.setChecked(c.checked);
        button.setEnabled(c.enabled);
        button.setDown(c.down);
        const QColor fill = fillOf(button);
        EXPECT_NEAR(fill.red(), c.fill.red(), 3) << c.name;
        EXPECT_NEAR(fill.green(), c.fill.green(), 3) << c.name;
        EXPECT_NEAR(fill.blue(), c.fill.blue(), 3) << c.name;
        // The margin of 3 absorbs the rounding of blended, partly transparent colours.
        EXPECT_NEAR(fill.alpha(), c.fill.alpha(), 3) << c.name;
    }
}

TEST(TrelmoRadioButtonTest, ShowsItsMultiLineTextAndTellsOfChanges)
{
    TrelmoRadioButton button;
    EXPECT_EQ(button.backgroungColorOnSelected(), 0xDDDDDDu);
    EXPECT_EQ(button.multilineDisplay(), QString());
    QSignalSpy colour(&button, &TrelmoRadioButton::backgroungColorOnSelectedChanged);
    QSignalSpy text(&button, &TrelmoRadioButton::multilineDisplayChanged);
    button.setBackgroungColorOnSelected(0x00FF00);
    // Setting the same colour again must stay silent: two calls, one signal.
    button.setBackgroungColorOnSelected(0x00FF00);
    button.setMultilineDisplay(QStringLiteral("Colis\nendommagé"));
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(text.count(), 1);
    EXPECT_GE(button.sizeHint().height(), 70);
    EXPECT_GE(button.minimumSizeHint().width(), 21);
    button.setValue(QStringLiteral("CASSE"));
    EXPECT_EQ(button.value(), QVariant(QStringLiteral("CASSE")));

    // The label is drawn: the picture changes with the text.
    button.resize(140, 70);
    // The size is fixed before the first picture, so a difference can come only from the drawn
    // text.
    const QImage before = button.grab().toImage();
    button.setMultilineDisplay(QStringLiteral("Manquant"));
    EXPECT_NE(button.grab().toImage(), before);
}

TEST(TrelmoRadioButtonTest, ADisabledLabelIsHalfAsStrongNotFainter)
{
    TrelmoButtonSkin skin; // the application's palette, with its faded disabled ink
    TrelmoRadioButton button;
    button.setPalette(skin.standardPalette());
    button.setMultilineDisplay(QStringLiteral("Colis\nconforme"));
    button.resize(140, 70);
    // Finds the darkest grey in the middle of the button, x 20 to 119 and y 10 to 59 of 140 by 70.
    // The edges are left out so that the border is not taken for ink.
    const auto darkest = [&] {
        QImage img(button.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        button.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int out = 255;
        for (int y = 10; y < 60; ++y)
            for (int x = 20; x < 120; ++x)
                out = qMin(out, qGray(img.pixel(x, y)));
        return out;
    };
    // The enabled ink is measured first and serves as the reference, so the test does not depend
    // on how the font is drawn.
    const int enabled = darkest();
    button.setEnabled(false);
    // Half opacity over white moves a grey halfway to 255: an ink of 40 becomes about 147. If the
    // palette's faded ink were used as well, the result would be lighter and miss the mark.
    EXPECT_NEAR(darkest(), (enabled + 255) / 2, 12) << enabled;
}
