/*
 * Checks how RessourcesCSS turns style classes into colours and which lookups it remembers. Two
 * tests use a small sheet behind a counting style manager, so the expected colours and the number
 * of requests are known. The last one reads the application's real stylesheet, where it checks
 * that the classes exist and that the states differ, not their exact colours.
 */
#include "services/utilities/RessourcesCSS.h"

#include "platform/ui/StyleManager.h"
#include "services/utilities/Ressources.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Counts what it is asked, to show what the cache saves.
class CountingStyles : public ui::StyleManager
{
public:
    using ui::StyleManager::StyleManager;
    // Passes the request on unchanged after counting it under the full selector, leading dot
    // included. The method is const, so the counter has to be mutable.
    std::shared_ptr<const ui::StyleDeclaration> getStyleDeclaration(const QString &selector) const override
    {
        ++asked[selector];
        return ui::StyleManager::getStyleDeclaration(selector);
    }
    mutable QHash<QString, int> asked;
};

// Two gaps are there on purpose: missionStateDone is absent, and noColour has a declaration but no
// colour. Both must fall back to white.
const QString sheet = QStringLiteral(R"(
    .borderColor { color: #112233; }
    .innerColor { color: #445566; }
    .missionStateUntreated { color: #010101; }
    .missionStateSent { color: #020202; }
    .missionStateError { color: #030303; }
    .missionStatePending { color: #040404; }
    .SuiviLabelTitre { backgroundColor: #5B4E9E; color: #FFFFFF; }
    .noColour { fontWeight: bold; }
)");

} // namespace

TEST(RessourcesCSSTest, ReadsTheThemeColoursAndMissionBackgrounds)
{
    const CountingStyles styles(sheet);
    // css keeps asking the style manager later on, so styles is declared first and outlives it.
    RessourcesCSS css(&styles);
    EXPECT_EQ(css.borderColor(), 0x112233u);
    EXPECT_EQ(css.innerColor(), 0x445566u);

    // Only the exact names of mission states count here. borderColor is in the sheet and still
    // gives white, as do a name in the wrong case, an empty one and a null one.
    const struct
    {
        QString state;
        quint32 colour;
    } cases[] = {
        {QStringLiteral("missionStateUntreated"), 0x010101},
        {QStringLiteral("missionStateSent"), 0x020202},
        {QStringLiteral("missionStateError"), 0x030303},
        {QStringLiteral("missionStatePending"), 0x040404},
        {QStringLiteral("missionStateDone"), 0xFFFFFF}, // missing from this sheet
        {QStringLiteral("missionstateerror"), 0xFFFFFF},
        {QStringLiteral("borderColor"), 0xFFFFFF},
        {QStringLiteral(""), 0xFFFFFF},
        {QString(), 0xFFFFFF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(css.BackgroungColor(c.state), c.colour) << c.state.toStdString();

    EXPECT_EQ(css.colorOf(QStringLiteral("SuiviLabelTitre"), QStringLiteral("backgroundColor")), 0x5B4E9Eu);
    // Without a second argument the color property is read; white is the answer both when the
    // class lacks it and when the class is unknown.
    EXPECT_EQ(css.colorOf(QStringLiteral("noColour")), 0xFFFFFFu);
    EXPECT_EQ(css.colorOf(QStringLiteral("unknown")), 0xFFFFFFu);
}

TEST(RessourcesCSSTest, AStyleClassIsAskedForOnceAMissingOneEachTime)
{
    const CountingStyles styles(sheet);
    RessourcesCSS css(&styles);
    const auto first = css.cssStyle(QStringLiteral("SuiviLabelTitre"));
    const auto second = css.cssStyle(QStringLiteral("SuiviLabelTitre"));
    ASSERT_TRUE(first);
    // Both calls return the same declaration object, not merely an equal one.
    EXPECT_EQ(first, second);
    EXPECT_EQ(styles.asked.value(QStringLiteral(".SuiviLabelTitre")), 1);
    EXPECT_EQ(first->color(QStringLiteral("color")), 0xFFFFFFu);

    EXPECT_FALSE(css.cssStyle(QStringLiteral("absent")));
    EXPECT_FALSE(css.cssStyle(QStringLiteral("absent")));
    // A miss is not remembered: two calls for an absent class make two requests, where two calls
    // for a present one made a single request.
    EXPECT_EQ(styles.asked.value(QStringLiteral(".absent")), 2);
}

TEST(RessourcesCSSTest, TheApplicationStylesheetDefinesEveryThemeClass)
{
    RessourcesCSS *css = Ressources::css();
    // The same object comes back at each call, so its remembered declarations are shared by all
    // its users.
    EXPECT_EQ(css, Ressources::css());
    for (const char *name : {"borderColor", "innerColor", "innerColorDarker", "SuiviLabelTitre", "missionStateUntreated",
                             "missionStateSent", "missionStateError", "missionStatePending", "missionStateDone"}) {
        const auto decl = css->cssStyle(QLatin1String(name));
        ASSERT_TRUE(decl) << name;
        EXPECT_TRUE(decl->color(QStringLiteral("color"))) << name;
    }
    EXPECT_TRUE(css->cssStyle(QStringLiteral("SuiviLabelTitre"))->color(QStringLiteral("backgroundColor")));
    // Each state has a colour of its own.
    QSet<quint32> colours;
    for (const char *state : {"missionStateUntreated", "missionStateSent", "missionStateError", "missionStatePending",
                              "missionStateDone"})
        colours.insert(css->BackgroungColor(QLatin1String(state)));
    EXPECT_EQ(colours.size(), 5);
}
