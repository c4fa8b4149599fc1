/*
 * Checks how GenericTitle shows its text and colours, and when its text field takes its width from
 * the band.
 */
#include "views/components/GenericTitle.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Subclasses reach the text field, as the form's title field does.
class Title : public GenericTitle
{
public:
    using GenericTitle::GenericTitle;
    // Opens the protected label to the tests, which read its font, palette and width.
    QLabel *field() const { return label; }
};

} // namespace

TEST(GenericTitleTest, ShowsItalicTextInTheGivenColours)
{
    QWidget parent;
    parent.resize(400, 100);
    auto *title = new Title(&parent);
    title->resize(400, 30);
    title->Background(QStringLiteral("0x8475AE"));
    title->Foreground(QStringLiteral("0xFFFFFF"));
    // The markup is deliberate: as plain text, the tags must show as typed and not turn the words
    // bold.
    title->Label(QStringLiteral("<b>Colis endommagé</b>"));

    EXPECT_EQ(title->height(), 30);
    EXPECT_TRUE(title->field()->font().italic());
    EXPECT_EQ(title->field()->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->field()->text(), QStringLiteral("<b>Colis endommagé</b>"));
    EXPECT_EQ(title->palette().color(QPalette::Window), QColor(0x84, 0x75, 0xAE));
    EXPECT_EQ(title->field()->palette().color(QPalette::Window), QColor(0x84, 0x75, 0xAE));
    EXPECT_EQ(title->field()->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A colour text of another form changes nothing.
    title->Foreground(QStringLiteral("blanc"));
    EXPECT_EQ(title->field()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(GenericTitleTest, TheTextFieldKeepsTheWidthTheBandHadWhenTheTextWasSet)
{
    Title title;
    title.resize(120, 30);
    title.Label(QStringLiteral("Flashage"));
    // Resizing the band alone leaves the field at 120; only the next Label call brings it to 400.
    // Size the band before setting its text.
    title.resize(400, 30);
    EXPECT_EQ(title.field()->width(), 120);
    title.Label(QStringLiteral("Flashage Libre"));
    EXPECT_EQ(title.field()->width(), 400);
}
