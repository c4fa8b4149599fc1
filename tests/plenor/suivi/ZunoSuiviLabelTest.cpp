/*
 * Checks how a column's format text becomes the content and look of a cell in a tracking list. The
 * format starts with two positions and goes on with key:value settings, all separated by "|". A
 * cell takes its column first, since that fixes type, settings and label; setting the text then
 * builds what is displayed and decides visibility, and formatting applies colours, font, alignment
 * and wrapping. Formatting looks at the current text and height, so it has to run again after
 * either changes.
 */
#include "plenor/suivi/SuiviColumnFormat.h"
#include "plenor/suivi/ZunoSuiviImage.h"
#include "plenor/suivi/ZunoSuiviLabel.h"
#include "views/renderers/SuiviSamples.h"

#include <gtest/gtest.h>

using suivisamples::column;

// The first two parts are known by place, the rest by key, so a format with nothing after the
// positions has no settings.
TEST(SuiviColumnFormat, PartsAndSettings)
{
    const auto plain = SuiviColumnFormat::parse(QStringLiteral("10|20"));
    EXPECT_EQ(plain.x, 10);
    EXPECT_EQ(plain.y, 20);
    EXPECT_TRUE(plain.settings.isEmpty());

    const auto f = SuiviColumnFormat::parse(
        QStringLiteral("0|0|font:bold:italic|font:Bold Italic|fontsize:27|type:titre"));
    EXPECT_EQ(f.value(QStringLiteral("font")), QStringLiteral("Bold Italic"));
    EXPECT_EQ(f.value(QStringLiteral("fontsize")), QStringLiteral("27"));
    EXPECT_EQ(f.value(QStringLiteral("type")), QStringLiteral("titre"));
    // Four settings are written but "font" comes twice, and the later one replaces the earlier,
    // which leaves three.
    EXPECT_EQ(f.settings.size(), 3);

    // Later settings win; keys compare exactly; X and Y that are no numbers read as 0.
    const auto g = SuiviColumnFormat::parse(QStringLiteral("a|b|color:FF0000|color:00FF00|Color:0000FF|nocolon"));
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);
    EXPECT_EQ(g.value(QStringLiteral("color")), QStringLiteral("00FF00"));
    EXPECT_EQ(g.value(QStringLiteral("Color")), QStringLiteral("0000FF"));
    EXPECT_TRUE(SuiviColumnFormat::parse(QString()).settings.isEmpty());

    EXPECT_EQ(SuiviColumnFormat::leadingInt(QStringLiteral("27px")), 27);
    EXPECT_EQ(SuiviColumnFormat::leadingInt(QStringLiteral("px27")), 0);
    // The number is beyond 32 bits. Only its sign is checked: it must neither wrap to a negative
    // value nor fall back to 0.
    EXPECT_EQ(SuiviColumnFormat::leadingInt(QStringLiteral("99999999999999")) > 0, true);
}

TEST(ZunoSuiviLabel, StructureValues)
{
    ZunoSuiviLabel cell;
    cell.setColumn(column(QStringLiteral("COL1"), QStringLiteral("x"),
                          QStringLiteral("0|0|font:bold:italic|font:Bold Italic|fontsize:27|type:titre"), 120,
                          QStringLiteral("Client")),
                   QStringLiteral("Client"));
    // Bold and italic are both found in "Bold Italic", so the capitals do not matter here.
    EXPECT_TRUE(cell.structureIsBold());
    EXPECT_TRUE(cell.structureIsItalic());
    // The column's type is "x"; the title comes from "type:titre" in the format. Further down, the
    // type "TITRE" is enough by itself, in capitals too.
    EXPECT_TRUE(cell.structureIsTitre());
    EXPECT_EQ(cell.structureFontSize(), 27);
    EXPECT_EQ(cell.structureWidth(), 120);
    EXPECT_EQ(cell.structureNom(), QStringLiteral("COL1"));
    // Without a "cadrage" setting the alignment is "left", whereas a missing colour reads as empty
    // text.
    EXPECT_EQ(cell.structureAlignment(), QStringLiteral("left"));
    EXPECT_EQ(cell.structureColor(), QStringLiteral(""));
    // This is the "label" setting of the format, which is absent here, and not the column's label
    // "Client".
    EXPECT_EQ(cell.structureLabel(), QStringLiteral(""));

    ZunoSuiviLabel titre;
    titre.setColumn(column(QStringLiteral("T"), QStringLiteral("TITRE")));
    EXPECT_TRUE(titre.structureIsTitre());

    ZunoSuiviImage image;
    image.setColumn(column(QStringLiteral("COL2"), QStringLiteral("GPS"), QStringLiteral("5|6|position:right")));
    EXPECT_TRUE(image.positionIsRight());
    EXPECT_FALSE(image.positionIsLeft());
    EXPECT_EQ(image.structureX(), 5);
    image.setColumn(column(QStringLiteral("COL2"), QStringLiteral("GPS"), QStringLiteral("5|6|position:Left")));
    EXPECT_FALSE(image.positionIsLeft()); // compared exactly
}

TEST(ZunoSuiviLabel, DisplayText)
{
    // `value` is a QString and not a plain literal, so that a null value and an empty one can be
    // told apart.
    struct Case
    {
        const char *type;
        const char *format;
        QString value;
        const char *expected;
        bool visible;
    };
    // A label on the left adds " : ", on the right only a space, and any other place adds nothing.
    // A null value hides the cell; an empty one keeps it visible, with its label for plain text
    // but without it for times and dates. A boolean shows at most its label, never its value. A
    // time without a colon gets one after its second character, so "930" gives "93:0". A date
    // loses its time of day, and a text that is no date stays as it is.
    const QList<Case> cases{
        {"", "0|0|label:left", QStringLiteral("LYON"), "Ville : LYON", true},
        {"", "0|0|label:right", QStringLiteral("LYON"), "LYON Ville", true},
        {"", "0|0|label:up", QStringLiteral("LYON"), "LYON", true},
        {"", "0|0", QStringLiteral("a\nb\rc"), "a b c", true},
        {"", "0|0", QString(), "", false},
        {"", "0|0|label:left", QStringLiteral(""), "Ville : ", true},
        {"System.Boolean", "0|0|label:left", QStringLiteral("true"), "Ville", true},
        {"System.Boolean", "0|0", QStringLiteral("True"), "", true},
        {"System.Time", "0|0", QStringLiteral("930"), "93:0", true},
        {"System.Time", "0|0", QStringLiteral("09:30"), "09:30", true},
        {"System.Time", "0|0|label:left", QStringLiteral(""), "", true},
        {"System.DateTime", "0|0", QStringLiteral("2026-12-03T08:15:00"), "03/12/2026", true},
        {"System.DateTime", "0|0|label:right", QStringLiteral("03/12/2026 08:15:00"), "03/12/2026 Ville", true},
        {"System.DateTime", "0|0", QStringLiteral(""), "", true},
        {"System.DateTime", "0|0", QStringLiteral("bientôt"), "bientôt", true},
    };
    for (const Case &c : cases) {
        // A new cell for each case, so that no text or visibility is carried over.
        ZunoSuiviLabel cell;
        cell.setColumn(column(QStringLiteral("COL1"), QString::fromUtf8(c.type), QString::fromUtf8(c.format), 100,
                              QStringLiteral("Ville")),
                       QStringLiteral("Ville"));
        cell.setText(c.value);
        EXPECT_EQ(cell.text(), QString::fromUtf8(c.expected)) << c.type << " " << c.format << " " << qPrintable(c.value);
        EXPECT_EQ(cell.visible, c.visible) << c.format;
    }

    // A cell hidden for an absent value shows again with the next value.
    ZunoSuiviLabel cell;
    cell.setColumn(column(QStringLiteral("COL1")));
    cell.setText(QString());
    EXPECT_FALSE(cell.visible);
    cell.setText(QStringLiteral("x"));
    EXPECT_TRUE(cell.visible);
}

TEST(ZunoSuiviLabel, Styles)
{
    // A plain text cell: its own colours, font and alignment; wrapping from 27 px.
    ZunoSuiviLabel cell;
    cell.setColumn(column(QStringLiteral("COL1"), QString(),
                          QStringLiteral("0|0|font:bold|color:FF0000|background:00FF00|cadrage:right|fontsize:26")));
    EXPECT_TRUE(cell.wordWrap); // until the renderer makes it one line
    // Wrapping is switched off by hand, as the renderer would do, so that the checks show whether
    // format() turns it on again.
    cell.wordWrap = false;
    cell.setText(QStringLiteral("x"));
    // Both plain cells get the same height of 40, so only the font size, 26 against 27, can
    // explain the difference in wrapping.
    cell.geometry.setHeight(40);
    cell.format();
    EXPECT_EQ(cell.fontSize, 26);
    EXPECT_TRUE(cell.bold);
    EXPECT_FALSE(cell.italic);
    EXPECT_EQ(cell.textColor, QColor(0xFF, 0, 0));
    EXPECT_EQ(cell.backgroundColor, QColor(0, 0xFF, 0));
    EXPECT_EQ(cell.alignment, Qt::AlignRight);
    EXPECT_FALSE(cell.wordWrap);

    ZunoSuiviLabel big;
    big.setColumn(column(QStringLiteral("COL1"), QString(), QStringLiteral("0|0|fontsize:27")));
    big.wordWrap = false;
    big.geometry.setHeight(40);
    big.format();
    EXPECT_TRUE(big.wordWrap);
    // Without colour settings the text is black, and an invalid QColor stands for no background at
    // all.
    EXPECT_EQ(big.textColor, QColor(Qt::black));
    EXPECT_FALSE(big.backgroundColor.isValid());

    // A title takes the title style's colours, and no background without text.
    ZunoSuiviLabel titre;
    titre.setColumn(column(QStringLiteral("COL1"), QStringLiteral("titre"), QStringLiteral("0|0|font:bold")));
    titre.setText(QStringLiteral("Livraison"));
    titre.format();
    // The format gives no colours, so the title style supplies both.
    EXPECT_EQ(titre.backgroundColor, ZunoSuiviLabel::titleBackground());
    EXPECT_EQ(titre.textColor, ZunoSuiviLabel::titleColor());
    EXPECT_EQ(ZunoSuiviLabel::titleBackground(), QColor(0x5B, 0x4E, 0x9E));
    EXPECT_FALSE(titre.bold); // bold is left as it was
    // The same cell is formatted again without text, so format() has to clear the background it
    // set before and not merely skip it.
    titre.setText(QStringLiteral(""));
    titre.format();
    EXPECT_FALSE(titre.backgroundColor.isValid());

    ZunoSuiviLabel own;
    // Colours written in the format win over those of the title style.
    own.setColumn(column(QStringLiteral("COL1"), QStringLiteral("titre"), QStringLiteral("0|0|color:112233|background:445566")));
    own.setText(QStringLiteral("T"));
    own.format();
    EXPECT_EQ(own.textColor, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(own.backgroundColor, QColor(0x44, 0x55, 0x66));

    // Day and month are padded to two digits.
    EXPECT_EQ(ZunoSuiviLabel::dateToString(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
}
