/*
 * Presses OK or Cancel on an open form against a scripted gateway, then checks what was sent and
 * what the answer did to the form, the list's callbacks and the message boxes. A test opens a
 * form, types into its fields, queues the answer or fault, and calls timedValidate() or cancel().
 * The gateway logs its calls, and the index given to waitCall() counts from the first one of the
 * test, so a second press is awaited at index 1. The answer has to be queued before the press that
 * consumes it. Short waits before a "nothing happened" check give a stray call or box time to show
 * up.
 */
#include "platform/amf/Ptr.h"
#include "FicheFormFixture.h"

#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "views/FicheReturnObject.h"
#include "plenor/fiche/ZunoList.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

using namespace forms;

// Adds to the form fixture a recorder for the two list callbacks, an answer payload with rows, and
// two ways to tell that the form has left the navigator.
class FicheViewValidationTest : public FicheFormTest
{
protected:
    // The list's callbacks, recorded.
    struct Heard
    {
        // One entry for each call, in order. An empty id still adds an entry, so an empty list
        // means the callback never ran.
        QStringList searched;
        int updates = 0;
        // Starts as true so that a later check for false proves the callback ran and passed false.
        bool updateSearchFlag = true;
    };
    // Puts both callbacks into the request the form is opened with. Each lambda holds its own
    // share of the recorder, so a callback that runs after the form has been left still writes to
    // a live object.
    void listen(QVariantMap &r, const std::shared_ptr<Heard> &heard)
    {
        // fromValue() stores the exact type it is given, so the lambda is first turned into the
        // callback type. A bare lambda would be stored under its own type, and a reader asking for
        // SuiviSearchCallback would not find it.
        r.insert(QStringLiteral("searchCallBack"),
                 QVariant::fromValue(SuiviSearchCallback([heard](const QString &id) { heard->searched << id; })));
        r.insert(QStringLiteral("updateCallBack"),
                 QVariant::fromValue(SuiviUpdateCallback([heard](const amf::Ptr<Serveur_Suivi_Content> &c, bool s) {
                     // A call with null content is not counted as an update, but its flag is still
                     // recorded.
                     if (c)
                         ++heard->updates;
                     heard->updateSearchFlag = s;
                 })));
    }
    // An empty but non-null list content. Being non-null is what makes the update callback count
    // it.
    static amf::Ptr<Serveur_Suivi_Content> rows()
    {
        auto rows = RemoteObjectFactory::serveur_suivi_content();
        rows->donnees = amf::makeList();
        return rows;
    }
    // Reads what the last popped view handed back. Use it only once the form has left: value()
    // gives a default-constructed object when the variant holds another type.
    FicheReturnObject returned() const
    {
        return nav->poppedViewReturnedObject().object.value<FicheReturnObject>();
    }
    // Works whether or not the form has been deleted: a destroyed form makes the QPointer null,
    // which differs from whatever view is now active.
    bool gone(const QPointer<FicheView> &fiche) const { return active() != fiche.data(); }
};

TEST_F(FicheViewValidationTest, TwoOkPressesSendOneValidationAfterTheDelay)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
    type(fiche, QStringLiteral("TEL"), QStringLiteral("04 76"));

    QElapsedTimer clock;
    // Started before the first press, so the elapsed time covers the whole delay. Only a lower
    // bound is checked, since a slow machine may take longer.
    clock.start();
    fiche->timedValidate(true);
    QTest::qWait(50);
    // This press arrives while the first is still validating and must not lead to a second event.
    fiche->timedValidate(true);
    EXPECT_TRUE(fiche->isValidating());
    WAIT_UNTIL(!gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
    EXPECT_GE(clock.elapsed(), FicheView::VALIDATION_DELAY_MS);
    // The first call ended the wait above. This pause leaves time for a second one before the
    // calls are counted.
    QTest::qWait(300);
    const auto calls = gateway.calls(QStringLiteral("ficheEvenement"));
    ASSERT_EQ(calls.size(), 1);
    const auto event = eventOf(calls.first());
    ASSERT_TRUE(event);
    // Changed fields come as name=L:value, and the button that was pressed closes the list as
    // BOK=C:.
    EXPECT_EQ(fieldEvents(event), (QStringList{QStringLiteral("VILLE=L:GRENOBLE"), QStringLiteral("TEL=L:04 76"),
                                               QStringLiteral("BOK=C:")}));
    EXPECT_EQ(event->suiviSourceProgramme, QStringLiteral("clt_sv.w"));
    EXPECT_FALSE(event->isRechValid);
    EXPECT_TRUE(gateway.calls(QStringLiteral("suiviTraitement")).isEmpty());
}

TEST_F(FicheViewValidationTest, AProcessFormClosesItsProcessInsteadOfSendingAnEvent)
{
    QVariantMap r = request();
    // With an opened process in the request, OK goes out through suiviTraitement. The state moves
    // from "ouverture" to "fermeture", and the field changes travel inside the process object.
    auto trt = RemoteObjectFactory::client_suivi_traitement();
    trt->type = QStringLiteral("TRT");
    trt->etat = QStringLiteral("ouverture");
    r.insert(QStringLiteral("trt"), QVariant::fromValue(trt));
    FicheView *fiche = open(customer(), r);
    ASSERT_NE(fiche, nullptr);
    type(fiche, QStringLiteral("NOM"), QStringLiteral("DUPONT ET FILS"));
    fiche->timedValidate(true);
    const auto sent = waitCall(QStringLiteral("suiviTraitement"), 0).argument(1).as<Client_Suivi_Traitement>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->etat, QStringLiteral("fermeture"));
    EXPECT_EQ(fieldEvents(sent->Evenements()),
              (QStringList{QStringLiteral("NOM=L:DUPONT ET FILS"), QStringLiteral("BOK=C:")}));
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
}

// What the form does with the validation answer.
TEST_F(FicheViewValidationTest, ValidationAnswerTable)
{
    // One row of the table. The answer is a function, so each row builds fresh objects when it
    // runs. The box count is compared only in rows where the form stays.
    struct Case
    {
        const char *name;
        bool recherche;
        std::function<amf::Ptr<Serveur_Reponse>()> answer;
        bool leaves;
        QStringList searched;
        int updates;
        int formBoxes;
    };
    const Case cases[] = {
        {"bloque",
         false,
         [] {
             // A blocked answer keeps the form open while its rows still reach the list. Its VILLE
             // value, SERVEUR, must not replace the typed GRENOBLE.
             auto c = samples::content();
             c->bloque = true;
             c->donnees->dense << amf::Value(samples::donnee(QStringLiteral("VILLE"), QStringLiteral("SERVEUR")));
             auto r = samples::reponse(c);
             r->setSuiviContent(rows());
             return r;
         },
         false, {}, 1, 0},
        {"no content",
         false,
         [] {
             // No content is set here, only rows: the form leaves and the list is updated once.
             auto r = RemoteObjectFactory::serveur_reponse();
             r->setSuiviContent(rows());
             return r;
         },
         true, {}, 1, 0},
        {"message for the program",
         false,
         [] {
             // The message keeps the form open and shows one box. Rows are attached on purpose:
             // the expected count of 0 shows that they are held back.
             auto message = command(QStringLiteral("message"), PROG);
             message->mesType = QStringLiteral("W");
             message->mesTitre = QStringLiteral("Client");
             message->mesContenu = QStringLiteral("Le SIRET est obligatoire.");
             auto r = samples::reponse(samples::content(), {message});
             r->setSuiviContent(rows());
             return r;
         },
         false, {}, 0, 1},
        {"search form",
         true,
         [] {
             // The parent id 77 is what the search callback must receive. No rows are attached, so
             // no update is expected.
             auto c = samples::content();
             c->parentRecId = QStringLiteral("77");
             return samples::reponse(c);
         },
         true, {QStringLiteral("77")}, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        auto heard = std::make_shared<Heard>();
        QVariantMap r = request();
        r.insert(QStringLiteral("isRecherche"), k.recherche);
        listen(r, heard);
        // A QPointer, because the form may be destroyed during the rows where it leaves.
        QPointer<FicheView> fiche = open(customer(), r);
        ASSERT_TRUE(fiche);
        type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
        // Calls pile up over the rows, so each row waits for the one after those already logged:
        // index 0 for the first row, 1 for the second.
        const int before = gateway.calls(QStringLiteral("ficheEvenement")).size();
        answerEvent(k.answer());
        fiche->timedValidate(true);
        const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), before));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->isRechValid, k.recherche);
        // Validation ends in one of two ways: the form is destroyed, or it drops its validating
        // flag. The null test must come first.
        WAIT_UNTIL(!fiche || !fiche->isValidating());
        QTest::qWait(50); // a message box comes on the next frame
        EXPECT_EQ(gone(fiche), k.leaves);
        EXPECT_EQ(heard->searched, k.searched);
        EXPECT_EQ(heard->updates, k.updates);
        // Without an update the flag still has its starting value of true, so it is checked only
        // when the callback ran.
        if (k.updates) {
            EXPECT_FALSE(heard->updateSearchFlag);
        }
        if (k.leaves) {
            EXPECT_EQ(returned().isRecherche, k.recherche);
            // The returned object carries list content exactly when rows were delivered: set for
            // "no content", null for the search form.
            EXPECT_EQ(bool(returned().suiviReturn), k.updates > 0);
        } else {
            // Nothing of the answer's content reaches the fields.
            EXPECT_EQ(textBox(fiche, QStringLiteral("VILLE"))->text(), QStringLiteral("GRENOBLE"));
            EXPECT_EQ(boxes().size(), k.formBoxes);
            for (MessageBox *box : boxes())
                box->dispose();
            // The form is still on top here, so it is popped by hand. Otherwise the next row would
            // open its own form above it.
            nav->popView(ui::Navigator::Transition::None);
            QCoreApplication::processEvents();
        }
    }
}

// A refusal, then a fault, then an acceptance: each OK sends every change.
TEST_F(FicheViewValidationTest, NothingTypedIsLostByARefusalOrAFault)
{
    auto heard = std::make_shared<Heard>();
    QVariantMap r = request();
    listen(r, heard);
    QPointer<FicheView> fiche = open(customer(), r);
    ASSERT_TRUE(fiche);
    type(fiche, QStringLiteral("NOM"), QStringLiteral("DUPONT ET FILS"));
    type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
    // The same list is expected after all three presses: neither the refusal nor the fault may
    // mark a field as sent.
    const QStringList changes{QStringLiteral("NOM=L:DUPONT ET FILS"), QStringLiteral("VILLE=L:GRENOBLE"),
                              QStringLiteral("BOK=C:")};

    auto refusal = command(QStringLiteral("message"), PROG);
    refusal->mesType = QStringLiteral("W");
    refusal->mesContenu = QStringLiteral("Le code postal manque.");
    answerEvent(samples::reponse(samples::content(), {refusal}));
    fiche->timedValidate(true);
    EXPECT_EQ(fieldEvents(eventOf(waitCall(QStringLiteral("ficheEvenement"), 0))), changes);
    WAIT_UNTIL(boxes().size() == 1);
    EXPECT_EQ(boxes().first()->message(), QStringLiteral("Le code postal manque."));
    // The box must go before the next press. Left open, it would satisfy the next wait for a
    // single box at once.
    boxes().first()->dispose();
    EXPECT_FALSE(fiche->isValidating());

    // The second press gets a fault instead of an answer. The form must report it, stop validating
    // and stay active.
    gateway.fault(QStringLiteral("ficheEvenement"), QStringLiteral("Server.Error"), QStringLiteral("Base"),
                  QStringLiteral("verrou"));
    fiche->timedValidate(true);
    EXPECT_EQ(fieldEvents(eventOf(waitCall(QStringLiteral("ficheEvenement"), 1))), changes);
    WAIT_UNTIL(boxes().size() == 1);
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Erreur"));
    boxes().first()->dispose();
    EXPECT_FALSE(fiche->isValidating());
    EXPECT_EQ(active(), fiche.data());

    auto rowsBack = RemoteObjectFactory::serveur_reponse();
    rowsBack->setSuiviContent(rows());
    answerEvent(rowsBack);
    fiche->timedValidate(true);
    EXPECT_EQ(fieldEvents(eventOf(waitCall(QStringLiteral("ficheEvenement"), 2))), changes);
    WAIT_UNTIL(gone(fiche));
    // Only the third answer carries rows, so three presses give one update.
    EXPECT_EQ(heard->updates, 1);
}

TEST_F(FicheViewValidationTest, PicturesGoWithTheValidationAndTheSameAgainAfterARefusal)
{
    auto c = customer();
    add(c, composant(QStringLiteral("7"), QStringLiteral("Button")),
        propriete(QStringLiteral("7"), QStringLiteral("Photos"), QStringLiteral("capture")));
    QPointer<FicheView> fiche = open(c, request());
    ASSERT_TRUE(fiche);
    // Without a camera the field says so once; that box is not the answer's.
    QTest::qWait(50);
    for (MessageBox *box : boxes())
        box->dispose();
    // The cast proves that a Button with the Photos property "capture" was built as a picture
    // field.
    auto *photo = dynamic_cast<ZunoPictureButton *>(fiche->component(QStringLiteral("7")));
    ASSERT_TRUE(photo);
    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    photo->setPicture(image);

    // Describes each picture sent for field 7 as its file name and decoded size, such as
    // "Picture_7_0.jpg 100x20" if the size is kept. Bytes that do not decode as JPEG give 0x0. A
    // null event gives an empty list, so the size check fails instead of the test crashing.
    const auto pictureSent = [](const amf::Ptr<Client_Fiche_Evenement> &e) {
        QStringList out;
        for (const amf::Value &v : e ? e->composants->dense : QList<amf::Value>()) {
            const auto f = v.as<Client_Composant_Evenement>();
            if (f && f->champ == QLatin1String("7")) {
                const QSize size = QImage::fromData(f->byteArray, "JPEG").size();
                out << QStringLiteral("%1 %2x%3").arg(f->valeur).arg(size.width()).arg(size.height());
            }
        }
        return out;
    };
    auto refusal = command(QStringLiteral("message"), PROG);
    refusal->mesType = QStringLiteral("W");
    refusal->mesContenu = QStringLiteral("Photo floue.");
    answerEvent(samples::reponse(samples::content(), {refusal}));
    fiche->timedValidate(true);
    const QStringList first = pictureSent(eventOf(waitCall(QStringLiteral("ficheEvenement"), 0)));
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().startsWith(QStringLiteral("Picture_7_0.jpg "))) << first.first().toStdString();
    EXPECT_FALSE(first.first().endsWith(QStringLiteral(" 0x0")));
    WAIT_UNTIL(boxes().size() == 1);
    boxes().first()->dispose();
    EXPECT_EQ(photo->pictures().size(), 1) << "the field keeps its own picture";

    fiche->timedValidate(true);
    // Name and size must both match the first sending, so the number in the file name may not grow
    // with each attempt.
    EXPECT_EQ(pictureSent(eventOf(waitCall(QStringLiteral("ficheEvenement"), 1))), first);
}

TEST_F(FicheViewValidationTest, AListChangeIsSentAgainAfterARefusal)
{
    auto c = customer();
    auto choices = propriete(QStringLiteral("LST"), QStringLiteral("Jours"));
    // Labels and values alternate, and the field starts with value 1 selected. Tapping row 1,
    // counted from zero, adds Mardi, so the event is expected to contain "1,2".
    choices->valeur = QStringLiteral("Lundi,1,Mardi,2,Mercredi,3");
    add(c, composant(QStringLiteral("LST"), QStringLiteral("ListBox")), choices, QStringLiteral("1"));
    QPointer<FicheView> fiche = open(c, request());
    ASSERT_TRUE(fiche);
    auto *list = dynamic_cast<ZunoList *>(fiche->component(QStringLiteral("LST")));
    ASSERT_TRUE(list);
    list->tapRow(1);
    ASSERT_TRUE(list->isModified());

    // Keeps the list's own events and drops the others, such as the one for the button.
    const auto listEvents = [](const QStringList &events) {
        return events.filter(QRegularExpression(QStringLiteral("^LST=")));
    };
    auto refusal = command(QStringLiteral("message"), PROG);
    refusal->mesType = QStringLiteral("W");
    refusal->mesContenu = QStringLiteral("Jour indisponible.");
    answerEvent(samples::reponse(samples::content(), {refusal}));
    fiche->timedValidate(true);
    const QStringList first = listEvents(fieldEvents(eventOf(waitCall(QStringLiteral("ficheEvenement"), 0))));
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().contains(QStringLiteral("1,2"))) << first.first().toStdString();
    WAIT_UNTIL(boxes().size() == 1);
    boxes().first()->dispose();
    EXPECT_TRUE(list->isModified()) << "a refusal keeps the change";

    fiche->timedValidate(true);
    EXPECT_EQ(listEvents(fieldEvents(eventOf(waitCall(QStringLiteral("ficheEvenement"), 1)))), first);
}

TEST_F(FicheViewValidationTest, ARefusedCheckSendsNothingAndKeepsTheForm)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
    // A single space counts as empty for the mandatory check, which stops the validation before
    // anything is sent.
    type(fiche, QStringLiteral("NOM"), QStringLiteral(" "));
    fiche->timedValidate(true);
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->message(), QStringLiteral("La zone de saisie est obligatoire !"));
    EXPECT_FALSE(fiche->isValidating());
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
    // The valid change typed before the refused field is still marked as modified, so a later OK
    // can send it.
    EXPECT_TRUE(textBox(fiche, QStringLiteral("VILLE"))->isModified());
}

TEST_F(FicheViewValidationTest, BackDuringTheDelaySendsNothing)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
    fiche->timedValidate(true);
    nav->popView(ui::Navigator::Transition::None);
    // Waits past the end of the delay, so a timer that outlived the form would have sent its event
    // by now.
    QTest::qWait(FicheView::VALIDATION_DELAY_MS + 150);
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("LoginView"));
    // One view left means that only the form was popped and the login screen stayed.
    EXPECT_EQ(nav->length(), 1);
}

// Left while its validation is under way: the answer reaches the list's
// callbacks only, and never pops the screen below.
TEST_F(FicheViewValidationTest, AnAnswerAfterLeavingRunsOnlyTheListCallbacks)
{
    auto heard = std::make_shared<Heard>();
    QVariantMap r = request();
    listen(r, heard);
    QPointer<FicheView> fiche = open(customer(), r);
    ASSERT_TRUE(fiche);
    type(fiche, QStringLiteral("VILLE"), QStringLiteral("GRENOBLE"));
    auto answer = samples::reponse(samples::content());
    answer->setSuiviContent(rows());
    answerEvent(answer);
    // Holds the answer back long enough for the form to be popped first.
    gateway.delay(QStringLiteral("ficheEvenement"), 300);
    fiche->timedValidate(true);
    // The call must be out before the form is popped. Popped earlier, during the delay, the form
    // would send nothing and no answer would come.
    waitCall(QStringLiteral("ficheEvenement"), 0);
    nav->popView(ui::Navigator::Transition::None);
    WAIT_UNTIL(heard->updates == 1);
    QTest::qWait(50);
    EXPECT_EQ(nav->length(), 1);
    EXPECT_EQ(active()->objectName(), QStringLiteral("LoginView"));
    // One empty entry, not an empty list: the search callback ran once, with no id to pass.
    EXPECT_EQ(heard->searched, QStringList{QString()});
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FicheViewValidationTest, AnInheritedContextSavesWithTheCancelButton)
{
    auto c = customer();
    c->contexteHerite = true;
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    type(fiche, QStringLiteral("TEL"), QStringLiteral("06"));

    fiche->cancel(); // at once: no delay, no question
    const auto cancelled = eventOf(waitCall(QStringLiteral("ficheEvenement"), 0));
    // The typed change goes out as with OK, but the closing event names the cancel button, BC.
    EXPECT_EQ(fieldEvents(cancelled), (QStringList{QStringLiteral("TEL=L:06"), QStringLiteral("BC=C:")}));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(fiche->isValidating());

    // The answer is null (an empty answer): the form leaves.
    WAIT_UNTIL(active()->objectName() == QStringLiteral("LoginView"));

    FicheView *again = open(c);
    ASSERT_NE(again, nullptr);
    again->timedValidate(true);
    const auto ok = eventOf(waitCall(QStringLiteral("ficheEvenement"), 1));
    // Nothing was typed in the second form, so the button's event stands alone. With an inherited
    // context, OK also reports BC instead of BOK.
    EXPECT_EQ(fieldEvents(ok), QStringList{QStringLiteral("BC=C:")});
}

} // namespace
