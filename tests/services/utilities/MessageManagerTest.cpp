/*
 * Drives MessageManager through real boxes on the fixture's screen: a test shows a message, clicks
 * a button of the box and looks at what the callback received. The callback runs inside click(),
 * while the box and its manager go away only when deferred deletions are run. Tests that look at
 * what is left on screen therefore call flushDeletes first.
 */
#include "platform/amf/Ptr.h"
#include "services/utilities/MessageManager.h"

#include "components/MessageBox.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ScreenFixture.h"

#include <QPushButton>

namespace {

using MessageManagerTest = ScreenFixture;

// Stands for a command sent by the server. Only the kind and the wanted buttons vary, so the title
// and text can be compared with fixed strings.
amf::Ptr<Serveur_Command_Content> message(const QString &kind, int callbackButtons)
{
    auto command = amf::make<Serveur_Command_Content>();
    command->type = QStringLiteral("message");
    command->mesType = kind;
    command->mesTitre = QStringLiteral("Titre serveur");
    command->mesContenu = QStringLiteral("Contenu serveur");
    command->mesCallbackButtons = callbackButtons;
    return command;
}

enum class Press { Ok, Cancel, Yes, No };

// The switch has no default, so a compiler can warn when a Press value is added without its
// button. The final return is reached only by a value outside the enum.
QPushButton *button(MessageBox *box, Press press)
{
    switch (press) {
    case Press::Ok:
        return box->okayBtn();
    case Press::Cancel:
        return box->cancelBtn();
    case Press::Yes:
        return box->yesBtn();
    case Press::No:
        return box->noBtn();
    }
    return nullptr;
}

} // namespace

TEST_F(MessageManagerTest, ServerMessageKindsGiveTheirBoxesAndCallbacks)
{
    const QVariant parameter = QStringLiteral("param");
    // Kinds are matched exactly: lower-case e and X still open an OK box, but without an icon. A
    // null kind differs from an empty one, as only the empty one gets the icon of E.
    const struct
    {
        const char *name;
        QString kind;
        int callbackButtons;
        Press press;
        QString boxType;
        ui::Picture icon;
        // Except for L, second tells whether callbackButtons has the bit of the answer: 7 & 2 is
        // set, so No is wanted, while 4 & 1 is 0, so OK is not. L answers with an empty string and
        // hands back the caller's parameter instead.
        QVariant answer, second;
    } cases[] = {
        {"empty kind", QStringLiteral(""), 0, Press::Ok, MessageBox::MB_OK, Ressources::IC_CANCEL, 1, false},
        {"E", QStringLiteral("E"), 1, Press::Ok, MessageBox::MB_OK, Ressources::IC_CANCEL, 1, true},
        {"I", QStringLiteral("I"), 7, Press::Ok, MessageBox::MB_OK, Ressources::IC_INFO, 1, true},
        {"W", QStringLiteral("W"), 0, Press::Ok, MessageBox::MB_OK, Ressources::IC_ALERT, 1, false},
        {"Q yes, wanted", QStringLiteral("Q"), 1, Press::Yes, MessageBox::MB_YESNO, Ressources::IC_HELP, 1, true},
        {"Q no, not wanted", QStringLiteral("Q"), 1, Press::No, MessageBox::MB_YESNO, Ressources::IC_HELP, 2, false},
        {"Q no, all wanted", QStringLiteral("Q"), 7, Press::No, MessageBox::MB_YESNO, Ressources::IC_HELP, 2, true},
        {"QA ok, not wanted", QStringLiteral("QA"), 4, Press::Ok, MessageBox::MB_OKCANCEL, Ressources::IC_HELP, 1, false},
        {"QA cancel, wanted", QStringLiteral("QA"), 4, Press::Cancel, MessageBox::MB_OKCANCEL, Ressources::IC_HELP, 4, true},
        {"QA cancel, none wanted", QStringLiteral("QA"), 0, Press::Cancel, MessageBox::MB_OKCANCEL, Ressources::IC_HELP, 4, false},
        {"L", QStringLiteral("L"), 7, Press::Ok, MessageBox::MB_OK, ui::Picture(), QStringLiteral(""), parameter},
        {"lower-case e", QStringLiteral("e"), 1, Press::Ok, MessageBox::MB_OK, ui::Picture(), 1, true},
        {"unknown kind", QStringLiteral("X"), 0, Press::Ok, MessageBox::MB_OK, ui::Picture(), 1, false},
        {"no kind", QString(), 1, Press::Ok, MessageBox::MB_OK, ui::Picture(), 1, true},
    };
    for (const auto &c : cases) {
        // The test never deletes the manager; the end of the loop checks that it goes by itself
        // once its box is answered.
        auto *manager = new MessageManager(screen());
        QVariantList calls;
        manager->show(message(c.kind, c.callbackButtons),
                      [&](const QVariant &answer, const QVariant &second) { calls << answer << second; }, parameter);
        MessageBox *box = manager->box();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->type(), c.boxType) << c.name;
        EXPECT_EQ(box->icon().id(), c.icon.id()) << c.name;
        EXPECT_EQ(box->title(), QStringLiteral("Titre serveur")) << c.name;
        EXPECT_EQ(box->message(), QStringLiteral("Contenu serveur")) << c.name;

        // A QPointer turns null when its object is destroyed, which a plain pointer could not
        // show.
        QPointer<MessageManager> alive = manager;
        button(box, c.press)->click();
        // Two entries mean exactly one call, as each call appends the answer and the second value.
        // The check stops the test here because at(0) and at(1) need both.
        ASSERT_EQ(calls.size(), 2) << c.name;
        EXPECT_EQ(calls.at(0), c.answer) << c.name;
        EXPECT_EQ(calls.at(1), c.second) << c.name;
        // QVariant can find values of different types equal, such as the number 1 and true, so the
        // type is compared as well.
        EXPECT_EQ(calls.at(1).typeId(), c.second.typeId()) << c.name;
        flushDeletes();
        EXPECT_TRUE(alive.isNull()) << c.name; // gone with its box
    }
}

// A box opened by showMessage has no server command behind it, so no button can be wanted and the
// second value is false for Yes, No and Cancel alike.
TEST_F(MessageManagerTest, AnApplicationQuestionIsNeverWanted)
{
    const struct
    {
        QString type;
        Press press;
        int answer;
    } cases[] = {{MessageBox::MB_YESNO, Press::Yes, MessageManager::RESPONSE_YES},
                 {MessageBox::MB_YESNO, Press::No, MessageManager::RESPONSE_NO},
                 {MessageBox::MB_OKCANCEL, Press::Cancel, MessageManager::RESPONSE_CANCEL}};
    for (const auto &c : cases) {
        // Nothing is flushed in this loop, so answered boxes may linger until TearDown. Each click
        // goes through its own manager's box and cannot reach an older one.
        auto *manager = new MessageManager(screen());
        QVariantList calls;
        manager->showMessage(c.type, Ressources::IC_HELP, QStringLiteral("Annuler"),
                             QStringLiteral("Confirmez-vous l'annulation?"),
                             [&](const QVariant &a, const QVariant &w) { calls << a << w; });
        EXPECT_FALSE(manager->command());
        button(manager->box(), c.press)->click();
        EXPECT_EQ(calls, (QVariantList{c.answer, false}));
    }
}

TEST_F(MessageManagerTest, WithoutACallbackAButtonOnlyClosesTheBox)
{
    auto *manager = new MessageManager(screen());
    // No callback is given, although 7 marks every button as wanted: the click must cope with
    // having nobody to call.
    manager->show(message(QStringLiteral("Q"), 7));
    QPointer<MessageBox> box = manager->box();
    box->noBtn()->click();
    flushDeletes();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(layer()->popups().isEmpty());
}

TEST_F(MessageManagerTest, TheCallbackMayAskTheNextQuestion)
{
    int calls = 0;
    auto *first = new MessageManager(screen());
    // The next box opens while the click on the first is still being handled. Closing the first
    // must take away only itself and leave the new one in front.
    first->show(message(QStringLiteral("Q"), 1), [&](const QVariant &, const QVariant &) {
        ++calls;
        (new MessageManager(screen()))->show(message(QStringLiteral("I"), 0));
    });
    first->box()->yesBtn()->click();
    flushDeletes();
    EXPECT_EQ(calls, 1);
    // The cast below is unchecked and needs a popup to be there, so the test stops if the count is
    // not 1.
    ASSERT_EQ(layer()->popups().size(), 1);
    EXPECT_EQ(static_cast<MessageBox *>(layer()->frontPopup())->icon(), Ressources::IC_INFO);
}
