/*
 * Feeds style sheet texts to a StyleManager and looks the resulting declarations up by selector,
 * then reads their properties as raw text or as colours. Well-formed text, broken text and single
 * colour values are covered in turn. Each manager parses its text on construction, so the lookups
 * need no further call. A selector that was not found gives an empty result, which is why the
 * tests assert a declaration before reading from it.
 */
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(StyleManagerTest, ReadsStyleClassesAndTheirProperties)
{
    const StyleManager styles(QStringLiteral(R"(
        @namespace s "library://ns.example.com/flex/spark";
        /* theme { not a rule } */
        .borderColor { color: #8475AE; }
        .a, .b { color: 0x102030; backgroundColor: #fff }
        .quoted { fontFamily: "Sans; Serif}"; color: #000001; }
        .a { fontWeight: bold; color: #0A0B0C; }
        s|Button { skinClass: ClassReference("TrelmoButtonSkin"); }
    )"));
    auto border = styles.getStyleDeclaration(QStringLiteral(".borderColor"));
    ASSERT_TRUE(border);
    EXPECT_EQ(border->color(QStringLiteral("color")), 0x8475AEu);

    auto a = styles.getStyleDeclaration(QStringLiteral(".a"));
    auto b = styles.getStyleDeclaration(QStringLiteral(".b"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->color(QStringLiteral("color")), 0x0A0B0Cu); // given again: the later value
    EXPECT_EQ(a->style(QStringLiteral("fontWeight")), QStringLiteral("bold"));
    EXPECT_EQ(b->color(QStringLiteral("color")), 0x102030u);
    // The short form doubles each digit, so #fff becomes 0xFFFFFF.
    EXPECT_EQ(b->color(QStringLiteral("backgroundColor")), 0xFFFFFFu);

    auto quoted = styles.getStyleDeclaration(QStringLiteral(".quoted"));
    ASSERT_TRUE(quoted);
    // Inside quotes a semicolon or a brace ends nothing, and the quotes themselves are not part of
    // the value.
    EXPECT_EQ(quoted->style(QStringLiteral("fontFamily")), QStringLiteral("Sans; Serif}"));
    EXPECT_EQ(quoted->color(QStringLiteral("color")), 1u);

    EXPECT_TRUE(styles.getStyleDeclaration(QStringLiteral("s|Button")));
    EXPECT_FALSE(styles.getStyleDeclaration(QStringLiteral(".missing")));
    // The braces in the comment open no rule.
    EXPECT_FALSE(styles.getStyleDeclaration(QStringLiteral("theme")));
    EXPECT_TRUE(border->style(QStringLiteral("missing")).isNull());
}

TEST(StyleManagerTest, BrokenTextIsReadAsFarAsItGoes)
{
    const QString cases[] = {
        QStringLiteral(".ok { color: #010203; } .open { color: #fff"),
        QStringLiteral(".ok { color: #010203; } /* never closed"),
        QStringLiteral(".ok { color: #010203; } }}} ;; .x"),
        QStringLiteral(".ok { color: #010203; : ; novalue; }"),
        QStringLiteral(".ok { color: #010203; } .nested { a { color: red } }"),
    };
    for (const QString &text : cases) {
        const StyleManager styles(text);
        auto ok = styles.getStyleDeclaration(QStringLiteral(".ok"));
        ASSERT_TRUE(ok) << text.toStdString();
        EXPECT_EQ(ok->color(QStringLiteral("color")), 0x010203u) << text.toStdString();
        // A rule whose closing brace never comes is dropped whole, while the complete rule before
        // it stays.
        EXPECT_FALSE(styles.getStyleDeclaration(QStringLiteral(".open"))) << text.toStdString();
    }
}

TEST(StyleManagerTest, ParsesColourTexts)
{
    const struct
    {
        // After # three or six digits pass and five do not; after 0x two or six pass, none or
        // seven do not. Plain decimals end at 16777215, which is 0xFFFFFF. Outer blanks and the
        // case of the digits do not matter.
        const char *text;
        std::optional<quint32> colour;
    } cases[] = {
        {"#8475AE", 0x8475AE}, {"#8475ae", 0x8475AE}, {"#abc", 0xAABBCC}, {"0x9FCF67", 0x9FCF67},
        {" 0XFF ", 0xFF},      {"16777215", 0xFFFFFF}, {"16777216", std::nullopt},
        {"#12345", std::nullopt}, {"#GGGGGG", std::nullopt}, {"0x", std::nullopt},
        {"0x1234567", std::nullopt}, {"red", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StyleDeclaration::parseColor(QString::fromLatin1(c.text)), c.colour) << c.text;
}
