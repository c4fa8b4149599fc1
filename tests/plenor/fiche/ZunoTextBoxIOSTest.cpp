/*
 * Checks how a single-line text field reads its configuration, rewrites what is typed into it and
 * decides when to send it to the server. A small fixture builds the field inside a recording form
 * and then drives it in one of two ways: text put in whole followed by leaving the field, or real
 * key presses that pass through the attached formatter. The outcome is read from the field's text
 * and from the calls and events the form has gathered. Those lists only grow during a test, so
 * counts such as 1 then 2 are running totals.
 */
#include "plenor/fiche/ZunoTextBoxIOS.h"

#include "FicheSamples.h"
#include "RecordingFiche.h"
#include "frontal/TrelmoTextInput.h"
#include "plenor/fiche/formatters/ZunoTextBoxTextFormatter.h"

#include <QFrame>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using samples::composant;
using samples::donnee;
using samples::propriete;

// The form is declared first because the field receives its address: members are built in this
// order and destroyed in reverse, so the form is there for the field's whole life.
struct Box
{
    RecordingFiche form;
    ZunoTextBoxIOS box{&form};

    Box(const QString &type, const QString &etendues, bool serveur = false, const QString &format = QString())
    {
        // The component brings the type and the server flag, and goes in before the properties. A
        // null `format` means absent and is not the same as "".
        box.setComposant(composant(QStringLiteral("NOM"), QStringLiteral("TextBox"), type, serveur));
        box.setComposantId(QStringLiteral("NOM"));
        auto p = propriete(QStringLiteral("NOM"), QStringLiteral("Nom"), etendues);
        p->format = format;
        box.setProperties(p);
    }
    // As the user: the input's text, then leaving it.
    void typeAndLeave(const QString &text)
    {
        // The text goes in without key events, and leaving is called directly, so no window or
        // real focus change is needed.
        box.textInput()->setText(text);
        box.leaveInput();
    }
    // As the user: each character through the input's typing path.
    void type(const QString &text)
    {
        // Showing and focusing come first so that the keys reach the input in the state it has for
        // a user.
        box.show();
        box.textInput()->setFocus();
        QTest::keyClicks(box.textInput(), text);
    }
};

// `typed` is the text before leaving the field, `left` what remains of it afterwards.
struct DecimalCase
{
    const char *typed;
    const char *left;
};

// What remains is the longest start made of digits with at most one point, kept as text and not
// reformatted: "12." keeps its point and ".5" gains no zero. A comma or a sign ends the number, so
// "1,5" leaves "1" and "-3" leaves nothing.
TEST(ZunoTextBoxIOS, DecimalFieldKeepsItsLeadingPlainNumberOnLeaving)
{
    const DecimalCase cases[] = {
        {"12.5abc", "12.5"}, {"12.", "12."}, {"1,5", "1"}, {"-3", ""}, {"abc", ""}, {".5", ".5"}, {"", ""},
    };
    for (const DecimalCase &c : cases) {
        Box b(ZunoTextBoxIOS::TYPE_NUMBER, QString());
        b.typeAndLeave(QString::fromLatin1(c.typed));
        EXPECT_EQ(b.box.text(), QString::fromLatin1(c.left)) << c.typed;
    }
}

TEST(ZunoTextBoxIOS, DecimalQuestionMarkIsShownEmptyAndUnmodified)
{
    Box b(ZunoTextBoxIOS::TYPE_NUMBER, QString());
    auto value = donnee(QStringLiteral("NOM"), QStringLiteral("?"));
    b.box.setDonnee(value);
    EXPECT_EQ(b.box.text(), QString());
    // The "?" is emptied in the data object itself, not just on screen. The field then compares
    // empty with empty, which is why it is not modified.
    EXPECT_EQ(value->valeur, QString());
    EXPECT_FALSE(b.box.isModified());
}

// The expected reading of one `etendues` text; a null pointer stands for an absent one.
struct ExtendedCase
{
    const char *etendues;
    bool majuscule, nomPropre, obligatoire, unique;
    const char *selection;
    const char *selectionMultiple;
};

// The parts are separated by commas and known by their place: M or P first, O or U second, then
// the simple and the multiple selection. U means unique and mandatory together, as
// ",U,clt_sv|Clients" shows. Letters compare exactly, so "m" sets nothing.
TEST(ZunoTextBoxIOS, ExtendedPropertiesByPosition)
{
    const ExtendedCase cases[] = {
        {"M", true, false, false, false, "", ""},
        {"P,O", false, true, true, false, "", ""},
        {",U,clt_sv|Clients", false, false, true, true, "clt_sv|Clients", ""},
        {",,,multi", false, false, false, false, "", "multi"},
        {"m", false, false, false, false, "", ""},
        {nullptr, false, false, false, false, "", ""},
    };
    for (const ExtendedCase &c : cases) {
        Box b(ZunoTextBoxIOS::TYPE_TEXT, c.etendues ? QString::fromLatin1(c.etendues) : QString());
        const char *name = c.etendues ? c.etendues : "(absent)";
        EXPECT_EQ(b.box.majuscule(), c.majuscule) << name;
        EXPECT_EQ(b.box.nomPropre(), c.nomPropre) << name;
        EXPECT_EQ(b.box.isObligatoire(), c.obligatoire) << name;
        EXPECT_EQ(b.box.isUnique(), c.unique) << name;
        EXPECT_EQ(b.box.selection(), QString::fromLatin1(c.selection)) << name;
        EXPECT_EQ(b.box.selectionMultiple(), QString::fromLatin1(c.selectionMultiple)) << name;
        // The box is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() tells whether the marker would appear along with its box.
        EXPECT_EQ(b.box.obligatoirePath()->isVisibleTo(&b.box), c.obligatoire) << name;
    }
}

TEST(ZunoTextBoxIOS, MandatoryMarkerFollowsTheEnabledState)
{
    Box b(ZunoTextBoxIOS::TYPE_TEXT, QStringLiteral(",O"));
    EXPECT_TRUE(b.box.obligatoirePath()->isVisibleTo(&b.box));
    auto disabled = propriete(QStringLiteral("NOM"), QStringLiteral("Nom"), QStringLiteral(",O"), true, false);
    // Only the active flag differs from the first properties; ",O" is still there, so it is the
    // disabled state that hides the marker.
    b.box.setProperties(disabled);
    EXPECT_FALSE(b.box.obligatoirePath()->isVisibleTo(&b.box));
    EXPECT_FALSE(b.box.textInput()->isEnabled());
}

TEST(ZunoTextBoxIOS, UpperCaseFieldShowsUpperCaseAndCountsAsModified)
{
    Box b(ZunoTextBoxIOS::TYPE_TEXT, QStringLiteral("M"));
    b.box.setDonnee(donnee(QStringLiteral("NOM"), QStringLiteral("lyon")));
    EXPECT_EQ(b.box.text(), QStringLiteral("LYON"));
    // The data said "lyon" and the field holds "LYON". The comparison minds case, so the field is
    // modified before the user touches it.
    EXPECT_TRUE(b.box.isModified());
    // Typing goes in upper case through the formatter.
    b.box.textInput()->clear();
    b.type(QStringLiteral("ab"));
    EXPECT_EQ(b.box.text(), QStringLiteral("AB"));
}

// On leaving, the event is built first and the capital comes after, so the server gets "dupont"
// while the screen ends with "Dupont".
TEST(ZunoTextBoxIOS, CapitalFirstLetterSendsTheTextAsTypedThenShowsItCapitalised)
{
    // No format: no formatter, so typing keeps lower case.
    Box b(QStringLiteral("System.Other"), QStringLiteral("P"), true);
    b.box.setDonnee(donnee(QStringLiteral("NOM"), QString()));
    EXPECT_EQ(b.box.formatter(), nullptr);
    b.typeAndLeave(QStringLiteral("dupont"));
    // An ASSERT, because the lines below index the list and must not run when it is empty.
    ASSERT_EQ(b.form.events.size(), 1);
    EXPECT_EQ(b.form.events[0]->valeur, QStringLiteral("dupont"));
    EXPECT_EQ(b.form.events[0]->evenement, QStringLiteral("L"));
    EXPECT_EQ(b.form.events[0]->champ, QStringLiteral("NOM"));
    EXPECT_EQ(b.form.events[0]->type, QStringLiteral("E"));
    EXPECT_EQ(b.box.text(), QStringLiteral("Dupont"));
}

// Two conditions must both hold for sending: the component is bound to the server, and the text
// differs from the last data received. The first box fails the one, the untouched second box the
// other.
TEST(ZunoTextBoxIOS, FocusLossSendsOnlyForServerBoundModifiedFields)
{
    Box quiet(ZunoTextBoxIOS::TYPE_TEXT, QString(), false);
    quiet.typeAndLeave(QStringLiteral("x"));
    EXPECT_TRUE(quiet.form.events.isEmpty());

    Box bound(ZunoTextBoxIOS::TYPE_TEXT, QString(), true);
    bound.box.setDonnee(donnee(QStringLiteral("NOM"), QStringLiteral("x")));
    bound.box.leaveInput();
    EXPECT_TRUE(bound.form.events.isEmpty()); // unchanged
    bound.typeAndLeave(QStringLiteral("y"));
    EXPECT_EQ(bound.form.events.size(), 1);
    // Still modified until the server sends the same value: sent again.
    bound.box.leaveInput();
    EXPECT_EQ(bound.form.events.size(), 2);
}

TEST(ZunoTextBoxIOS, ActionsEntriesAndTheFocusLossAfterAChoice)
{
    // The third and fourth parts give one selection entry each, listed ahead of the shortcuts.
    Box b(ZunoTextBoxIOS::TYPE_TEXT, QStringLiteral(",,clt_sv|Clients,multi"), true);
    auto p = b.box.properties();
    // Shortcuts are read as pairs of identifier and label: S1 goes with "Premier", while S2 has no
    // label left and gives no entry. With the two selections that makes three.
    p->shortcuts = QStringLiteral("S1,Premier,S2");
    b.box.setProperties(p);
    EXPECT_TRUE(b.box.buttonAction()->isVisibleTo(&b.box));
    const QList<TraitementEntry> entries = b.box.actionEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].label, QStringLiteral("S\u00e9lection simple"));
    EXPECT_EQ(entries[0].type, QStringLiteral("F4"));
    EXPECT_EQ(entries[1].label, QStringLiteral("S\u00e9lection multiple"));
    EXPECT_EQ(entries[1].type, QStringLiteral("F5"));
    EXPECT_EQ(entries[2].label, QStringLiteral("Premier"));
    EXPECT_EQ(entries[2].type, QStringLiteral("SH"));
    EXPECT_EQ(entries[2].value.toString(), QStringLiteral("S1"));

    // Choosing an entry also makes the field ignore its next focus loss. The text typed below is
    // modified and bound, yet it goes out only at the second leaving.
    b.box.chooseAction(entries[0]);
    EXPECT_EQ(b.form.calls, QStringList{QStringLiteral("openSimpleSelectionList")});
    b.typeAndLeave(QStringLiteral("typed"));
    EXPECT_TRUE(b.form.events.isEmpty()); // the first focus loss after a choice sends nothing
    b.box.leaveInput();
    EXPECT_EQ(b.form.events.size(), 1);

    b.box.chooseAction(entries[2]);
    EXPECT_EQ(b.form.calls.last(), QStringLiteral("onActionClick:S1"));
}

// The button needs only some shortcut text, whereas an entry needs a full pair. "S1" alone
// therefore shows the button over an empty list.
TEST(ZunoTextBoxIOS, ActionButtonHiddenWithoutSelectionOrShortcuts)
{
    Box b(ZunoTextBoxIOS::TYPE_TEXT, QStringLiteral("M"));
    EXPECT_FALSE(b.box.buttonAction()->isVisibleTo(&b.box));
    auto p = b.box.properties();
    p->shortcuts = QStringLiteral("S1");
    b.box.setProperties(p);
    EXPECT_TRUE(b.box.buttonAction()->isVisibleTo(&b.box));
    EXPECT_TRUE(b.box.actionEntries().isEmpty());
}

// `limit` is the greatest number of characters, or -1 for no limit.
struct FormatCase
{
    const char *format; // null: absent
    int limit;
};

// A format that reads as a number sets no limit, even with spaces around it or in hexadecimal.
// Otherwise the characters other than dashes are counted: "XXXX-XX-" has 8 with 2 dashes, so 6,
// and "1a" is no number, so 2.
TEST(ZunoTextBoxTextFormatter, FormatLengthWithoutDashes)
{
    const FormatCase cases[] = {
        {"XXXX-XX-", 6}, {"AAA-AA", 5}, {"10", -1}, {" 12.5 ", -1}, {"0x1F", -1}, {".5", -1},
        {nullptr, -1}, {"ABC", 3}, {"1a", 2},
    };
    for (const FormatCase &c : cases) {
        const QString format = c.format ? QString::fromLatin1(c.format) : QString();
        EXPECT_EQ(ZunoTextBoxTextFormatter::maxLength(format), c.limit) << (c.format ? c.format : "(absent)");
    }
}

TEST(ZunoTextBoxTextFormatter, TypingStopsAtTheFormatLength)
{
    Box limited(ZunoTextBoxIOS::TYPE_TEXT, QString(), false, QStringLiteral("AAA-AA"));
    ASSERT_NE(limited.box.formatter(), nullptr);
    // "AAA-AA" allows 5 characters, so f, g and h are refused.
    limited.type(QStringLiteral("abcdefgh"));
    EXPECT_EQ(limited.box.text(), QStringLiteral("abcde"));

    Box numeric(ZunoTextBoxIOS::TYPE_TEXT, QString(), false, QStringLiteral("10"));
    // Sixteen letters pass, which shows that "10" is not taken as a length of ten.
    numeric.type(QStringLiteral("abcdefghijklmnop"));
    EXPECT_EQ(numeric.box.text(), QStringLiteral("abcdefghijklmnop"));

    // An absent format attaches the formatter, without limit; "" attaches none.
    Box absent(ZunoTextBoxIOS::TYPE_TEXT, QString(), false, QString());
    EXPECT_NE(absent.box.formatter(), nullptr);
    Box empty(ZunoTextBoxIOS::TYPE_TEXT, QString(), false, QStringLiteral(""));
    EXPECT_EQ(empty.box.formatter(), nullptr);
}

TEST(ZunoTextBoxTextFormatter, WrittenTextsLoseDoubleQuotesAndGetTheirCapital)
{
    Box b(ZunoTextBoxIOS::TYPE_TEXT, QStringLiteral("P"));
    // Writing through the field, unlike typing, removes the double quotes. The capital goes to the
    // first letter of the whole text, not to each word.
    b.box.setText(QStringLiteral("la \"grande\" rue"));
    EXPECT_EQ(b.box.text(), QStringLiteral("La grande rue"));
    b.box.setText(QStringLiteral("x"));
    EXPECT_EQ(b.box.text(), QStringLiteral("X"));
    // Typed quotes stay until the text is written again through the field.
    Box plain(ZunoTextBoxIOS::TYPE_TEXT, QString());
    plain.type(QStringLiteral("a\"b"));
    EXPECT_EQ(plain.box.text(), QStringLiteral("a\"b"));
}

} // namespace
