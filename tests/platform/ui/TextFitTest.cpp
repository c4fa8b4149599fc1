// Texts fitted to their box and the contrast of colours.
#include "platform/ui/Contrast.h"
#include "platform/ui/FittedText.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

using ui::Contrast;
using ui::FittedText;

TEST(FittedTextTest, TwoLinesBeforeAnEllipsis)
{
    const QFont font = QApplication::font();
    const QFontMetrics m(font);
    const int line = m.lineSpacing();
    const QString shortText = QStringLiteral("Ouvrir");
    const QString twoLines = QStringLiteral("Exporter vers la comptabilité générale");
    const QString tooLong = QStringLiteral("Exporter vers la comptabilité générale de la société les factures "
                                           "du mois et celles du mois précédent");
    // Two thirds of the whole text: too narrow for one line, enough for two. A text of 240 pixels
    // gets 160, so two lines offer 320.
    const int width = m.horizontalAdvance(twoLines) * 2 / 3;
    const struct
    {
        const char *name;
        QString text;
        // The height decides how many lines may be used: one line plus 4 pixels has no room for a
        // second, and three lines of height still give two at most.
        QSize room;
        int lines;
        bool ellipsis;
    } cases[] = {
        {"fits on one line", shortText, {width, line}, 1, false},
        {"two lines hold it", twoLines, {width, 2 * line + 4}, 2, false},
        {"one line high: elided", twoLines, {width, line + 4}, 1, true},
        {"longer than two lines", tooLong, {width, 3 * line}, 2, true},
        {"no width yet", twoLines, {0, 3 * line}, 1, false},
    };
    for (const auto &c : cases) {
        const QString fitted = FittedText::fit(c.text, font, c.room);
        const QStringList lines = fitted.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.lines) << c.name << ": " << fitted.toStdString();
        EXPECT_EQ(fitted.contains(QChar(0x2026)), c.ellipsis) << c.name << ": " << fitted.toStdString();
        // With no width yet the text comes back unbroken, and no line could pass a limit of 0.
        if (c.room.width() > 0) {
            for (const QString &l : lines) {
                EXPECT_LE(m.horizontalAdvance(l), c.room.width()) << c.name << ": " << l.toStdString();
            }
        }
        if (!c.ellipsis) {
            // A break takes the place of a space, so joining the lines with spaces must give back
            // the text.
            EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), c.text) << c.name;
        } else {
            // On a single line the ellipsis is the last character and is cut off before comparing.
            // With two lines the first one is whole and nothing is cut.
            EXPECT_TRUE(c.text.startsWith(lines.first().chopped(lines.size() == 1 ? 1 : 0))) << c.name;
        }
    }
}

TEST(ContrastTest, RatiosAndTheReadableInk)
{
    // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. Equal colours give the smallest,
    // 1.
    EXPECT_NEAR(Contrast::ratio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.02);
    EXPECT_NEAR(Contrast::ratio(QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99)), 1.0, 1e-9);
    const QColor dark(0x2D, 0x2A, 0x40);
    const struct
    {
        const char *name;
        // The preferred ink stays if it reads well enough or if the alternative is worse. On the
        // grey 0x80 white reaches about 3.9 and the grey 0x90 only about 1.2, so white is kept. On
        // the hover grey white has about 1.9 and the dark ink takes over.
        QColor ground, preferred, alternative, expected;
    } cases[] = {
        {"white reads on the bar", QColor(0x4A, 0x3F, 0x8C), Qt::white, dark, Qt::white},
        {"white on the hover grey gives way", QColor(0xBB, 0xBD, 0xBD), Qt::white, dark, dark},
        {"white on the pressed green gives way", QColor(0x97, 0xD7, 0x00), Qt::white, dark, dark},
        {"a worse alternative is not taken", QColor(0x80, 0x80, 0x80), Qt::white, QColor(0x90, 0x90, 0x90), Qt::white},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Contrast::readableOn(c.ground, c.preferred, c.alternative), c.expected) << c.name;
}

} // namespace
