// The button, title, label and rich-text fields.
#include "FicheSamples.h"
#include "RecordingFiche.h"
#include "TrelmoMobiliteContext.h"
#include "plenor/fiche/ZunoButton.h"
#include "plenor/fiche/ZunoLabel.h"
#include "plenor/fiche/ZunoRichTextBox.h"
#include "plenor/fiche/ZunoTitle.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using samples::donnee;
using samples::propriete;

// Only an ampersand that has text after it is dropped from the front: "&Valider" gives "Valider",
// while a lone "&" and the one inside "A&B" stay.
TEST(ZunoButton, CaptionLosesALeadingAmpersand)
{
    RecordingFiche form;
    ZunoButton button(&form);
    const std::pair<const char *, const char *> cases[] = {{"&Valider", "Valider"}, {"&", "&"}, {"A&B", "A&B"}};
    for (const auto &[libelle, shown] : cases) {
        // One button serves every case, so each call has to replace the caption left by the case
        // before.
        button.setProperties(propriete(QStringLiteral("B"), QString::fromLatin1(libelle)));
        // Qt reads a single "&" in a button's text as a shortcut mark and "&&" as a visible
        // ampersand. Collapsing the pairs compares what the user sees: "A&&B" and "A&B" both pass
        // as "A&B".
        EXPECT_EQ(button.text().replace(QLatin1String("&&"), QLatin1String("&")), QString::fromLatin1(shown));
    }
}

// `etendues` is the role text given to the button; `calls` is the complete list the form must
// record, in order.
struct RoleCase
{
    const char *etendues;
    QStringList calls;
};

// Roles compare exactly: "ok" and " OK" are no roles and fall back to the plain server event, as
// "" does. ENR must close before it sends, because the lists are compared in order.
TEST(ZunoButton, ClickByRole)
{
    const RoleCase cases[] = {
        {"OK", {QStringLiteral("timedValidate:true")}},
        {"CANCEL", {QStringLiteral("cancel")}},
        {"ENR", {QStringLiteral("close:true"), QStringLiteral("serverEvent")}},
        {"ok", {QStringLiteral("serverEvent")}},
        {" OK", {QStringLiteral("serverEvent")}},
        {"", {QStringLiteral("serverEvent")}},
    };
    for (const RoleCase &c : cases) {
        // The form gathers calls and events, so each case needs a new one. Declared before the
        // button, it also outlives it, and the pointer the button holds stays valid.
        RecordingFiche form;
        ZunoButton button(&form);
        button.setComposantId(QStringLiteral("B1"));
        // A button stays enabled whatever `actif` says.
        button.setProperties(propriete(QStringLiteral("B1"), QStringLiteral("Go"), QString::fromLatin1(c.etendues), true, false));
        EXPECT_TRUE(button.isEnabled());
        button.click();
        EXPECT_EQ(form.calls, c.calls) << c.etendues;
        // OK and CANCEL expect no server event, so these checks apply only where one was recorded.
        if (!form.events.isEmpty()) {
            EXPECT_EQ(form.events[0]->champ, QStringLiteral("B1"));
            EXPECT_EQ(form.events[0]->evenement, QStringLiteral("C"));
            EXPECT_TRUE(form.events[0]->valeur.isEmpty());
        }
        EXPECT_FALSE(button.isModified());
    }
}

// `shortcuts` holds key:value parts separated by "|", with colours as RRGGBB without "#".
TEST(ZunoTitle, GroupFlagAndColoursFromShortcuts)
{
    ZunoTitle title;
    auto p = propriete(QStringLiteral("T"), QStringLiteral("Adresse"), QStringLiteral("groupe"));
    p->shortcuts = QStringLiteral("color:FF0000|background:FFFFCC");
    title.setProperties(p);
    EXPECT_TRUE(title.isGroupe());
    EXPECT_EQ(title.text(), QStringLiteral("Adresse"));
    EXPECT_EQ(title.focusPolicy(), Qt::NoFocus);
    // The text colour lands on the child label's palette, the background on the title's own, so
    // the two are read from different widgets.
    QLabel *label = title.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF0000));
    EXPECT_EQ(title.palette().color(QPalette::Window), QColor(0xFFFFCC));

    // Only one key, another key, a part without value: only that colour changes.
    auto q = propriete(QStringLiteral("T"), QStringLiteral("Adresse"), QStringLiteral("Groupe"));
    q->shortcuts = QStringLiteral("color:0000FF|size:12|background:");
    title.setProperties(q);
    // The flag is worked out again on each call, and "Groupe" differs from "groupe" by its
    // capital, so it falls back to false.
    EXPECT_FALSE(title.isGroupe());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x0000FF));
    EXPECT_EQ(title.palette().color(QPalette::Window), QColor(0xFFFFCC));
    EXPECT_EQ(title.getServerEvent(), nullptr);
    EXPECT_FALSE(title.isModified());
}

// A value in the properties is looked up among the dynamic labels: "[%ville]" finds the key
// "%VILLE" despite brackets and case. The same text arriving as data is shown untouched.
TEST(ZunoLabel, DynamicLabelInPropertiesValueAsItComes)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // The context is one shared instance, so its labels are copied here and put back below. An
    // ASSERT in between could leave the test early and let "%VILLE" leak into other tests.
    const auto saved = ctx->dynamicLabels;
    ctx->dynamicLabels.insert(QStringLiteral("%VILLE"), QStringLiteral("Commune"));
    ZunoLabel label;
    auto p = propriete(QStringLiteral("L-VILLE"));
    p->valeur = QStringLiteral("[%ville]");
    label.setProperties(p);
    EXPECT_EQ(label.text(), QStringLiteral("Commune"));
    label.setDonnee(donnee(QStringLiteral("L-VILLE"), QStringLiteral("[%ville]")));
    EXPECT_EQ(label.text(), QStringLiteral("[%ville]"));
    ctx->dynamicLabels = saved;

    QSignalSpy spy(&label, &ZunoLabel::includeInLayoutChanged);
    label.setIsVisible(false);
    label.setIsVisible(false);
    // The second call changes nothing, so it must not signal again.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(label.includeInLayout());
    EXPECT_EQ(label.getServerEvent(), nullptr);
}

// The first position never counts, and the part must be exactly "O": "X,O" is mandatory, "O" and
// "X,OO" are not.
TEST(ZunoRichTextBox, MandatoryByALaterOFixedAtFirstQuery)
{
    const std::pair<const char *, bool> cases[] = {
        {"X,O", true}, {",,O", true}, {"O", false}, {"O,O", false}, {"X,OO", false}, {"", false}, {nullptr, false},
    };
    for (const auto &[etendues, mandatory] : cases) {
        RecordingFiche form;
        ZunoRichTextBox text(&form);
        text.setProperties(propriete(QStringLiteral("R"), QString(), etendues ? QString::fromLatin1(etendues) : QString()));
        EXPECT_EQ(text.isObligatoire(), mandatory) << (etendues ? etendues : "(absent)");
        // Later properties do not change it.
        text.setProperties(propriete(QStringLiteral("R"), QString(), mandatory ? QStringLiteral("") : QStringLiteral("X,O")));
        // The second properties say the opposite of the first, so an answer worked out afresh
        // would flip here.
        EXPECT_EQ(text.isObligatoire(), mandatory);
    }
}

TEST(ZunoRichTextBox, SentWhenItsTextDiffersFromTheValue)
{
    RecordingFiche form;
    ZunoRichTextBox text(&form);
    text.setComposantId(QStringLiteral("R"));
    text.setProperties(propriete(QStringLiteral("R"), QStringLiteral("Notes"), QString(), true, false));
    EXPECT_FALSE(text.isEnabled());
    EXPECT_EQ(text.placeholderText(), QStringLiteral("Notes"));
    text.setDonnee(donnee(QStringLiteral("R"), QStringLiteral("ligne 1\nligne 2")));
    // The line break must come back from the widget as it went in, or an untouched field would
    // count as modified.
    EXPECT_FALSE(text.isModified());
    text.setPlainText(QStringLiteral("autre"));
    EXPECT_TRUE(text.isModified());
    auto event = text.getServerEvent();
    EXPECT_EQ(event->evenement, QStringLiteral("L"));
    EXPECT_EQ(event->valeur, QStringLiteral("autre"));
    EXPECT_TRUE(form.events.isEmpty()); // it never sends by itself
}

} // namespace
