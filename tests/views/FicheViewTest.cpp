/*
 * Checks a form described by the server from its loading to its closing: the request, the fields
 * and pages built, the events sent back and the message boxes raised. open() scripts the answer to
 * ficheGetFiche, pushes the form and runs the event loop until there is content or a box; tests
 * then act through widgets or direct calls and read what the gateway recorded. Recorded calls add
 * up during a test, so loops work with an index or a count taken earlier. Loops also leave the
 * form and clear its boxes, since leftovers would spoil the next pass.
 */
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "ScreensFixture.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "plenor/fiche/FicheSamples.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/ZunoComponentKinds.h"
#include "plenor/fiche/ZunoRichTextBox.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "views/ScreenTargets.h"
#include "views/layout/FicheLayout.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVariantMap>

#include "support/ReadableText.h"

namespace {

using samples::add;
using samples::command;
using samples::composant;
using samples::propriete;
using screens::ScreenTest;

// This name already ends in ".w" and appears unchanged in events, whereas the usual parent
// "clt_sv" gets the ending added.
const QString PROG = QStringLiteral("clt_maj.w");

class FicheViewTest : public ScreenTest
{
protected:
    // These constants come back in the events of the form: model MOB, state M and record 42, with
    // LST as the source model.
    QVariantMap request(const QString &parentSProg = QStringLiteral("clt_sv"))
    {
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = PROG;
        config->modele = QStringLiteral("MOB");
        config->etat = QStringLiteral("M");
        config->recid = QStringLiteral("42");
        // Both checksums are filled so that a test can see them arrive empty at the gateway; had
        // they been empty here, that check would prove nothing.
        config->crcStructure = QStringLiteral("old");
        config->crcTrimm = QStringLiteral("old");
        QVariantMap r;
        r.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
        r.insert(QStringLiteral("isRecherche"), false);
        // A null parent leaves the key out of the request altogether, while an empty one would
        // still be inserted.
        if (!parentSProg.isNull())
            r.insert(QStringLiteral("parentSProg"), parentSProg);
        r.insert(QStringLiteral("parentSMod"), QStringLiteral("LST"));
        return r;
    }

    // Pushes the form as the list does and waits until it is built (or gone).
    FicheView *open(const amf::Ptr<Serveur_Reponse> &answer, const QVariantMap &r)
    {
        // The answer must be scripted before the push, because pushing the form is what sends the
        // request.
        gateway.answer(QStringLiteral("ficheGetFiche"), amf::Value(amf::ObjectPtr(answer)));
        ScreenTargets::push(nav, ScreenTargets::FicheView, r);
        auto *fiche = qobject_cast<FicheView *>(active());
        EXPECT_NE(fiche, nullptr);
        if (!fiche)
            return nullptr;
        // The form may close and be deleted while the loop below runs, as it does on an answer
        // without content. The guard then turns null, and the caller gets a null pointer instead
        // of a dangling one.
        QPointer<FicheView> guard(fiche);
        // Ends on the first of three outcomes, or after five seconds: the form is gone, its
        // content is there, or a box is up. The guard is tested first, since the next condition
        // dereferences it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guard || guard->ficheContent() || !boxes().isEmpty(); }, 5000));
        QCoreApplication::processEvents();
        return guard;
    }
    FicheView *open(const amf::Ptr<Serveur_Fiche_Content> &content)
    {
        return open(samples::reponse(content), request());
    }

    // The calls of an operation after `before` of them, once there.
    GatewayCall waitCall(const QString &operation, int index)
    {
        // An assertion that leaves its function early needs one without a return value. The lambda
        // provides that, as waitCall itself returns a call. The index counts from zero, so index 1
        // waits for the second call.
        [&] { WAIT_UNTIL(gateway.calls(operation).size() > index); }();
        // value() returns an empty call when the index is out of range, so a wait that ran out
        // does not read past the end of the list.
        return gateway.calls(operation).value(index);
    }
    static amf::Ptr<Client_Fiche_Evenement> eventOf(const GatewayCall &call)
    {
        return call.argument(1).as<Client_Fiche_Evenement>();
    }
    static amf::Ptr<Client_Composant_Evenement> fieldEvent(const amf::Ptr<Client_Fiche_Evenement> &e, int i = 0)
    {
        // Gives null for a null event or one without composants, so a test can assert on the
        // result instead of crashing on the way to it.
        return e && e->composants ? e->composants->dense.value(i).as<Client_Composant_Evenement>() : nullptr;
    }

    static QPushButton *button(MessageBox *box, const QString &caption)
    {
        for (QPushButton *b : box->findChildren<QPushButton *>()) {
            // The caption must match exactly. A hidden button is passed over, so null can also
            // mean that the box has the button but does not show it.
            if (b->text() == caption && b->isVisible())
                return b;
        }
        return nullptr;
    }

    static bool shown(FicheView *fiche, const QString &id)
    {
        IZunoComponent *field = fiche->component(id);
        // isVisibleTo asks whether the field would show if the form did, so the state of the
        // windows around the form plays no part. An id without a field counts as not shown.
        return field && field->widget()->isVisibleTo(fiche);
    }

    // The customer form of the screenshots: two pages, captions, mandatory
    // fields and a server-bound town.
    static amf::Ptr<Serveur_Fiche_Content> customer()
    {
        auto c = samples::content(QStringLiteral("Client DUPONT"));
        // A title with the word "groupe" starts a page. NOM, VILLE and CA follow T1 and stand on
        // page 1; TEL and NOTES follow T2 and stand on page 2.
        add(c, composant(QStringLiteral("T1"), QStringLiteral("Title")),
            propriete(QStringLiteral("T1"), QStringLiteral("Identit\u00e9"), QStringLiteral("groupe")));
        auto caption = propriete(QStringLiteral("L-NOM"));
        caption->valeur = QStringLiteral("Raison sociale");
        add(c, composant(QStringLiteral("L-NOM"), QStringLiteral("Label")), caption);
        // The O after the comma makes the field mandatory. VILLE below has M alone, so it does not
        // hold the user on the page.
        add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("NOM"), QStringLiteral("Raison sociale"), QStringLiteral("M,O")), QStringLiteral("DUPONT SA"));
        auto villeCaption = propriete(QStringLiteral("L-VILLE"));
        villeCaption->valeur = QStringLiteral("Ville");
        // The last argument of composant ties the field to the server: leaving it after a change
        // sends an event.
        add(c, composant(QStringLiteral("VILLE"), QStringLiteral("TextBox"), QStringLiteral("System.String"), true),
            propriete(QStringLiteral("VILLE"), QStringLiteral("Ville"), QStringLiteral("M")), QStringLiteral("LYON"));
        // The caption stands below its field in the structure.
        add(c, composant(QStringLiteral("L-VILLE"), QStringLiteral("Label")), villeCaption);
        add(c, composant(QStringLiteral("CA"), QStringLiteral("TextBox"), QStringLiteral("System.Decimal")),
            propriete(QStringLiteral("CA"), QStringLiteral("Chiffre d'affaires")), QStringLiteral("1250.5"));
        add(c, composant(QStringLiteral("T2"), QStringLiteral("Title")),
            propriete(QStringLiteral("T2"), QStringLiteral("Contact"), QStringLiteral("groupe")));
        add(c, composant(QStringLiteral("TEL"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("TEL"), QStringLiteral("T\u00e9l\u00e9phone")), QStringLiteral("04 72 00 00 00"));
        add(c, composant(QStringLiteral("NOTES"), QStringLiteral("RichTextBox")),
            propriete(QStringLiteral("NOTES"), QStringLiteral("Notes")), QStringLiteral("Livraison le matin."));
        // The word CANCEL makes this the button that cancelling stands for, which is why BC is the
        // champ of the cancel events checked in the tests.
        add(c, composant(QStringLiteral("BC"), QStringLiteral("Button")),
            propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
        add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
            propriete(QStringLiteral("BOK"), QStringLiteral("&Valider"), QStringLiteral("OK")));
        return c;
    }
};

TEST_F(FicheViewTest, RequestCarriesTheConfigWithEmptyChecksums)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    const GatewayCall call = waitCall(QStringLiteral("ficheGetFiche"), 0);
    ASSERT_EQ(call.arguments.size(), 2);
    EXPECT_TRUE(call.argument(0).toObject()); // the user first
    const auto config = call.argument(1).as<Client_Fiche_Config>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->programme, PROG);
    EXPECT_EQ(config->modele, QStringLiteral("MOB"));
    EXPECT_EQ(config->etat, QStringLiteral("M"));
    EXPECT_EQ(config->recid, QStringLiteral("42"));
    EXPECT_EQ(config->crcStructure, QStringLiteral(""));
    EXPECT_EQ(config->crcTrimm, QStringLiteral(""));
    EXPECT_EQ(fiche->title(), QStringLiteral("Client DUPONT"));
}

TEST_F(FicheViewTest, CarriedContentIsShownWithoutRequest)
{
    QVariantMap r = request();
    // The content travels in the request itself. The view is pushed directly here because open()
    // would script an answer and so blur what is being tested.
    r.insert(QStringLiteral("ficheContent"), QVariant::fromValue(customer()));
    nav->pushView<FicheView>(r);
    auto *fiche = qobject_cast<FicheView *>(active());
    ASSERT_NE(fiche, nullptr);
    // There is no wait before this check: the content has to be in place as soon as the push
    // returns.
    EXPECT_TRUE(fiche->ficheContent());
    EXPECT_TRUE(shown(fiche, QStringLiteral("NOM")));
    // Gives a stray request time to be recorded before the list is checked for being empty.
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheGetFiche")).isEmpty());
}

TEST_F(FicheViewTest, EventsCarryTheSourceProgramByTheDotWRule)
{
    // The ending is added only where the name has none: "clt_sv" becomes "clt_sv.w". "a.W.b" stays
    // as it is, so a ".w" in either case and in any position is enough. A null parent gives an
    // empty source.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("clt_sv"), QStringLiteral("clt_sv.w")},
        {QStringLiteral("a.W.b"), QStringLiteral("a.W.b")},
        {QStringLiteral("x.w"), QStringLiteral("x.w")},
        {QString(), QString()},
    };
    // The calls of the four passes add up, so each pass waits for the next index, 0 to 3.
    int sent = 0;
    for (const auto &[parent, expected] : cases) {
        FicheView *fiche = open(samples::reponse(customer()), request(parent));
        ASSERT_NE(fiche, nullptr);
        auto *ville = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("VILLE")));
        ASSERT_NE(ville, nullptr);
        // Three other fields hold unsent changes: only the one event goes.
        for (const char *id : {"NOM", "TEL", "CA"})
            dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QString::fromLatin1(id)))->textInput()->setText(QStringLiteral("9"));
        ville->textInput()->setText(QStringLiteral("VILLEURBANNE"));
        // Leaving the town sends the event, as the field is bound to the server. The other three
        // changes have to stay behind, which the size check below confirms.
        ville->leaveInput();
        const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), sent++));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->suiviSourceProgramme, expected) << parent.toStdString();
        EXPECT_EQ(event->suiviSourceModele, QStringLiteral("LST"));
        EXPECT_EQ(event->sProg, PROG);
        EXPECT_EQ(event->sMod, QStringLiteral("MOB"));
        EXPECT_EQ(event->letat, QStringLiteral("M"));
        EXPECT_EQ(event->recid, QStringLiteral("42"));
        ASSERT_EQ(event->composants->dense.size(), 1);
        const auto field = fieldEvent(event);
        EXPECT_EQ(field->champ, QStringLiteral("VILLE"));
        EXPECT_EQ(field->evenement, QStringLiteral("L"));
        EXPECT_EQ(field->valeur, QStringLiteral("VILLEURBANNE"));
        // A change typed by the user goes as type "E"; a shortcut goes as "SH".
        EXPECT_EQ(field->type, QStringLiteral("E"));
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
    }
}

TEST_F(FicheViewTest, NullContentShowsTheEmptyAnswerBoxAndLeaves)
{
    // The returned pointer is ignored, as the form closes by itself and may be gone by then.
    open(RemoteObjectFactory::serveur_reponse(), request());
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().last()->title(), QStringLiteral("Erreur"));
    EXPECT_EQ(boxes().last()->message(),
              QStringLiteral("La r\u00e9ponse serveur est vide. Les droits ne sont peut-\u00eatre pas correctement "
                             "param\u00e9tr\u00e9s."));
    WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
}

// A grid cannot be shown: after saying so the form cancels as its CANCEL
// button would.
TEST_F(FicheViewTest, GridFormOnPagesAsksBeforeCancelling)
{
    auto c = customer(); // two pages
    // The grid comes without a property, and its presence alone sets off the notice and the
    // cancelling.
    add(c, composant(QStringLiteral("G-1"), QStringLiteral("Grid")), nullptr);
    // "Non" has to come first: it sends nothing, so the event of the "Oui" pass is found at index
    // 0.
    for (const char *answer : {"Non", "Oui"}) {
        SCOPED_TRACE(answer);
        // "Oui" closes the form, so the pointer is guarded against its deletion.
        QPointer<FicheView> fiche = open(c);
        ASSERT_TRUE(fiche);
        // Both boxes are up together, which means the question does not wait for the notice to be
        // answered. The notice is the first in the list and the question the last.
        WAIT_UNTIL(boxes().size() == 2);
        EXPECT_EQ(boxes().first()->title(), QStringLiteral("Indisponible"));
        EXPECT_EQ(boxes().first()->message(), QStringLiteral("Cette fiche n'est pas accessible dans cette version."));
        EXPECT_EQ(boxes().first()->icon(), Ressources::IC_CLEAR);
        EXPECT_EQ(boxes().last()->title(), QStringLiteral("Annuler"));
        EXPECT_EQ(boxes().last()->message(), QStringLiteral("Confirmez-vous l'annulation?"));
        EXPECT_TRUE(shown(fiche, QStringLiteral("NOM"))) << "the other fields are built";
        EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());

        // The question is answered first and the notice after it, while both are still open.
        QTest::mouseClick(button(boxes().last(), QString::fromLatin1(answer)), Qt::LeftButton);
        QTest::mouseClick(button(boxes().first(), QStringLiteral("OK")), Qt::LeftButton);
        WAIT_UNTIL(boxes().isEmpty());
        if (QLatin1String(answer) == QLatin1String("Non")) {
            QTest::qWait(50);
            EXPECT_EQ(active(), fiche.data());
            EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
            nav->popView(ui::Navigator::Transition::None);
            QCoreApplication::processEvents();
            continue;
        }
        WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
        const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), 0));
        ASSERT_TRUE(event);
        // The request named a parent program, yet the cancel event goes without a source, unlike
        // the event of a field.
        EXPECT_TRUE(event->suiviSourceProgramme.isEmpty());
        ASSERT_EQ(event->composants->dense.size(), 1);
        EXPECT_EQ(fieldEvent(event)->champ, QStringLiteral("BC"));
        EXPECT_EQ(fieldEvent(event)->evenement, QStringLiteral("C"));
    }
}

TEST_F(FicheViewTest, GridFormOpenedByAProcessCancelsAsItsContextSays)
{
    struct Case
    {
        const char *name;
        // True means that the content says the context is inherited. Cancelling then closes the
        // process, and the click travels inside that call.
        bool inherited;
        const char *operation; // the call that carries the CANCEL click
    };
    const Case cases[] = {
        {"inherited context: saved, closing the process", true, "suiviTraitement"},
        {"own context: the cancel event", false, "ficheEvenement"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Both counts are taken before the form opens. The one for the expected operation gives
        // the index to wait for; the other must not have moved. In the second pass suiviTraitement
        // already stands at 1 and has to stay there.
        const qsizetype events = gateway.calls(QStringLiteral("ficheEvenement")).size();
        const qsizetype processes = gateway.calls(QStringLiteral("suiviTraitement")).size();
        // No title, hence no pages, so cancelling goes ahead without a confirmation.
        auto c = samples::content(); // one page: no question
        add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("NOM"), QStringLiteral("Nom")), QStringLiteral("DUPONT"));
        add(c, composant(QStringLiteral("G-1"), QStringLiteral("Grid")), nullptr);
        add(c, composant(QStringLiteral("BC"), QStringLiteral("Button")),
            propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
        add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
            propriete(QStringLiteral("BOK"), QStringLiteral("Valider"), QStringLiteral("OK")));
        c->contexteHerite = k.inherited;
        QVariantMap r = request();
        // This opening process in the request is what the form closes when the context is
        // inherited: its state goes from "ouverture" to "fermeture".
        auto trt = RemoteObjectFactory::client_suivi_traitement();
        trt->type = QStringLiteral("TRT");
        trt->etat = QStringLiteral("ouverture");
        r.insert(QStringLiteral("trt"), QVariant::fromValue(trt));
        gateway.answer(QStringLiteral("suiviTraitement"),
                       amf::Value(amf::ObjectPtr(RemoteObjectFactory::serveur_reponse())));

        // The form cancels on its own as soon as it is built, so the result of open() is of no use
        // here.
        open(samples::reponse(c), r);
        WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
        const GatewayCall call = waitCall(QString::fromLatin1(k.operation), int(k.inherited ? processes : events));
        amf::Ptr<Client_Fiche_Evenement> event;
        if (k.inherited) {
            const auto closed = call.argument(1).as<Client_Suivi_Traitement>();
            ASSERT_TRUE(closed);
            EXPECT_EQ(closed->etat, QStringLiteral("fermeture"));
            // The cancel event is nested in the closing process, and no separate ficheEvenement
            // call may go out with it.
            event = closed->Evenements();
            EXPECT_EQ(gateway.calls(QStringLiteral("ficheEvenement")).size(), events);
        } else {
            event = eventOf(call);
            EXPECT_EQ(gateway.calls(QStringLiteral("suiviTraitement")).size(), processes);
        }
        ASSERT_TRUE(event);
        ASSERT_EQ(event->composants->dense.size(), 1);
        EXPECT_EQ(fieldEvent(event)->champ, QStringLiteral("BC"));
        EXPECT_EQ(fieldEvent(event)->evenement, QStringLiteral("C"));
        // The notice outlives the form it came from, so it is closed here to give the next pass an
        // empty list.
        ASSERT_EQ(boxes().size(), 1) << "no question";
        EXPECT_EQ(boxes().first()->title(), QStringLiteral("Indisponible"));
        QTest::mouseClick(button(boxes().first(), QStringLiteral("OK")), Qt::LeftButton);
        WAIT_UNTIL(boxes().isEmpty());
    }
}

TEST_F(FicheViewTest, FaultShowsTheFaultTextAndKeepsTheForm)
{
    // The detail always follows " -> ", even an empty one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("timeout"), QStringLiteral("'Base indisponible' -> timeout")},
        {QString(), QStringLiteral("'Base indisponible' -> ")},
    };
    for (const auto &[detail, secondLine] : cases) {
        SCOPED_TRACE(detail.toStdString());
        gateway.fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Error"),
                      QStringLiteral("Base indisponible"), detail);
        // open() is avoided because it would script an answer over the fault.
        ScreenTargets::push(nav, ScreenTargets::FicheView, request());
        auto *fiche = qobject_cast<FicheView *>(active());
        ASSERT_NE(fiche, nullptr);
        WAIT_UNTIL(!boxes().isEmpty());
        EXPECT_EQ(boxes().last()->title(), QStringLiteral("Erreur"));
        EXPECT_EQ(boxes().last()->message(),
                  QStringLiteral("Une erreur est survenue. Veuillez r\u00e9it\u00e9rer.\r\n") + secondLine);
        EXPECT_EQ(active(), fiche);
        // No content ever came, so the form still shows its loading title while staying on top.
        EXPECT_EQ(fiche->title(), FicheView::LOADING_TITLE);
        QTest::mouseClick(button(boxes().last(), QStringLiteral("OK")), Qt::LeftButton);
        WAIT_UNTIL(boxes().isEmpty());
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
    }
}

TEST_F(FicheViewTest, EveryKindShowsItsField)
{
    auto c = samples::content();
    // None of these properties carries "groupe", not even that of the Title, so the form has no
    // pages and its fields must be visible together.
    const std::pair<const char *, const char *> kinds[] = {
        {"TextBox", "System.DateTime"}, {"TextBox", "System.Time"}, {"TextBox", "System.String"},
        {"Button", ""}, {"Label", ""}, {"ComboBox", ""}, {"CheckBox", ""}, {"Title", ""},
        {"RichTextBox", ""}, {"RadioButton", ""}, {"Color", ""}, {"ListBox", ""},
    };
    QStringList ids;
    for (const auto &[objet, type] : kinds) {
        // The size of the list before the append is the number, so the ids run from F0 to F11 here
        // and on to F13 in the next loop.
        const QString id = QStringLiteral("F%1").arg(ids.size());
        ids << id;
        auto p = propriete(id, QStringLiteral("Champ ") + id);
        p->valeur = QStringLiteral("texte");
        add(c, composant(id, QString::fromLatin1(objet), QString::fromLatin1(type)), p, QStringLiteral("valeur"));
    }
    // These two are plain buttons by component; the word in the property is what makes them a
    // picture or a signature field.
    for (const char *word : {"capture", "signature"}) {
        const QString id = QStringLiteral("F%1").arg(ids.size());
        ids << id;
        add(c, composant(id, QStringLiteral("Button")), propriete(id, QStringLiteral("Image"), QString::fromLatin1(word)));
    }
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    // Fourteen ids went in, so a smaller number would mean that a kind produced no component.
    ASSERT_EQ(fiche->components().size(), ids.size());
    for (const QString &id : ids)
        EXPECT_TRUE(shown(fiche, id)) << id.toStdString();
    saveScreenshot(QStringLiteral("fiche-every-kind.png"));
}

TEST_F(FicheViewTest, TheLaterOfTwoComponentsWithOneIdIsTheField)
{
    auto c = samples::content();
    add(c, composant(QStringLiteral("A"), QStringLiteral("Label")), nullptr);
    add(c, composant(QStringLiteral("A"), QStringLiteral("TextBox")), propriete(QStringLiteral("A"), QStringLiteral("A")),
        QStringLiteral("v"));
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    EXPECT_NE(dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("A"))), nullptr);
    // Runs pending deferred deletions, so that the widget of the replaced label no longer counts
    // in the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fiche->contentLayout()->count(), 1);
}

// Pages: numbering with titles and captions, hidden titles skipped by ">",
// the last page shrinking when titles hide, OK on the last page only.
TEST_F(FicheViewTest, Pages)
{
    auto c = samples::content();
    auto caption = propriete(QStringLiteral("L-B"));
    caption->valeur = QStringLiteral("B");
    add(c, nullptr, caption); // the caption's property before its field's
    add(c, composant(QStringLiteral("HEAD"), QStringLiteral("TextBox")), propriete(QStringLiteral("HEAD"), QStringLiteral("En-t\u00eate")));
    // Builds four pages, T1 with F1 up to T4 with F4. What is added after the loop follows T4 and
    // would belong to page 4.
    for (int page = 1; page <= 4; ++page) {
        const QString t = QStringLiteral("T%1").arg(page);
        add(c, composant(t, QStringLiteral("Title")), propriete(t, t, QStringLiteral("groupe")));
        const QString f = QStringLiteral("F%1").arg(page);
        add(c, composant(f, QStringLiteral("TextBox")), propriete(f, f));
    }
    add(c, composant(QStringLiteral("L-B"), QStringLiteral("Label")), nullptr);
    add(c, composant(QStringLiteral("B"), QStringLiteral("TextBox")), propriete(QStringLiteral("B"), QStringLiteral("B")));
    // Without a property the field belongs to no page and must stay hidden throughout.
    add(c, composant(QStringLiteral("NOPAGE"), QStringLiteral("TextBox")), nullptr);
    add(c, composant(QStringLiteral("OK"), QStringLiteral("Button")), propriete(QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK")));
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);

    // Page 0 is for what stands before the first title and shows on every page. B and its caption
    // follow T4, hence 4. Minus one means no page, which NOPAGE shares with the OK button,
    // although OK does appear on the last page.
    const std::pair<const char *, int> pages[] = {{"HEAD", 0}, {"T1", 1}, {"F1", 1}, {"T3", 3}, {"F4", 4},
                                                  {"B", 4}, {"L-B", 4}, {"NOPAGE", -1}, {"OK", -1}};
    for (const auto &[id, page] : pages)
        EXPECT_EQ(fiche->pageOf(QString::fromLatin1(id)), page) << id;
    EXPECT_TRUE(fiche->hasPages());
    EXPECT_EQ(fiche->lastPageDispo(), 4);

    // Checks the visible state for one current page: the header stays, just the field of that page
    // shows, and OK shows only when that page is the last one reachable.
    auto expectPage = [&](int page) {
        EXPECT_EQ(fiche->currentPage(), page);
        EXPECT_TRUE(shown(fiche, QStringLiteral("HEAD")));
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(shown(fiche, QStringLiteral("F%1").arg(p)), p == page) << page << " " << p;
        EXPECT_FALSE(shown(fiche, QStringLiteral("NOPAGE")));
        EXPECT_EQ(shown(fiche, QStringLiteral("OK")), page == fiche->lastPageDispo());
    };
    expectPage(1);
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    expectPage(2);

    // An answer hides the title of page 3, then of page 4.
    auto answer = samples::content();
    // The final false makes the title invisible. Page 4 still has a visible title, so the last
    // page stays at 4 although page 3 is skipped.
    answer->proprietes->dense << amf::Value(propriete(QStringLiteral("T3"), QStringLiteral("T3"), QStringLiteral("groupe"), false));
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(answer))));
    // The event matters only for the answer it brings back, which is how the change of properties
    // reaches the form.
    fiche->serverEvent(fiche->component(QStringLiteral("F2"))->getServerEvent());
    waitCall(QStringLiteral("ficheEvenement"), 0);
    // waitCall returns once the call is recorded, which is before its answer need have been
    // applied, so the effect itself is awaited.
    WAIT_UNTIL(!fiche->component(QStringLiteral("T3"))->properties()->visible);
    EXPECT_EQ(fiche->lastPageDispo(), 4);
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton); // skips the hidden page 3
    expectPage(4);

    auto shrink = samples::content();
    shrink->proprietes->dense << amf::Value(propriete(QStringLiteral("T4"), QStringLiteral("T4"), QStringLiteral("groupe"), false));
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(shrink))));
    fiche->serverEvent(fiche->component(QStringLiteral("F4"))->getServerEvent());
    // With T3 and T4 both hidden the last visible title is T2. The form stands on page 4 at that
    // moment, beyond the new end, so it has to move back to page 2 and show OK there.
    WAIT_UNTIL(fiche->lastPageDispo() == 2);
    expectPage(2); // brought back to the new last page, with OK
    QTest::mouseClick(fiche->precBlock(), Qt::LeftButton);
    expectPage(1);
    EXPECT_FALSE(fiche->precBlock()->isVisible()) << "no page before the first";
}

TEST_F(FicheViewTest, CaptionsStandAboveTheirFields)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    FicheLayout *layout = fiche->contentLayout();
    // In the structure L-VILLE comes after VILLE, so an index exactly one lower shows that the
    // caption was moved. L-NOM already stood above its field.
    EXPECT_EQ(layout->indexOf(fiche->component(QStringLiteral("L-VILLE"))->widget()) + 1,
              layout->indexOf(fiche->component(QStringLiteral("VILLE"))->widget()));
    EXPECT_EQ(layout->indexOf(fiche->component(QStringLiteral("L-NOM"))->widget()) + 1,
              layout->indexOf(fiche->component(QStringLiteral("NOM"))->widget()));
    EXPECT_TRUE(shown(fiche, QStringLiteral("L-VILLE")));
    // TEL is on page 2 while the form opens on page 1.
    EXPECT_FALSE(shown(fiche, QStringLiteral("TEL")));
}

TEST_F(FicheViewTest, MandatoryChecks)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    // The server filled the mandatory name: the page check stops the user.
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    // NOM holds DUPONT SA but the user has not changed it, and that is what the page check
    // refuses, unlike the validation check further down.
    EXPECT_EQ(fiche->currentPage(), 1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().last()->title(), QStringLiteral("Attention"));
    EXPECT_EQ(boxes().last()->message(), QStringLiteral("La zone de saisie est obligatoire !"));
    saveScreenshot(QStringLiteral("fiche-mandatory.png"));
    boxes().last()->dispose();
    // The validation check lets a filled field pass, changed or not.
    EXPECT_TRUE(fiche->checkValidationFields());

    auto *nom = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("NOM")));
    // Blanks alone count as an empty field, so the validation check refuses them and raises a box.
    nom->textInput()->setText(QStringLiteral("   "));
    EXPECT_FALSE(fiche->checkValidationFields());
    boxes().last()->dispose();
    // Now the name is both changed and filled, so the page opens. VILLE is untouched too but not
    // mandatory, and does not hold it back.
    nom->textInput()->setText(QStringLiteral("DUPONT ET FILS"));
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    EXPECT_EQ(fiche->currentPage(), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

// A mandatory field the user typed in may leave the page even when the
// server's answer writes the typed value back; one the user never touched
// still has to be changed, and once its box is answered it holds the focus,
// scrolled into view, so that the next keys land in it.
TEST_F(FicheViewTest, MandatoryFieldsTypedInAndRefused)
{
    auto c = samples::content();
    add(c, composant(QStringLiteral("T1"), QStringLiteral("Title")),
        propriete(QStringLiteral("T1"), QStringLiteral("Adresse"), QStringLiteral("groupe")));
    add(c, composant(QStringLiteral("VILLE"), QStringLiteral("TextBox"), QStringLiteral("System.String"), true),
        propriete(QStringLiteral("VILLE"), QStringLiteral("Ville"), QStringLiteral("M,O")), QStringLiteral("LYON"));
    // Enough fields to push the last one below the fold.
    for (int i = 0; i < 14; ++i) {
        // These fields are not mandatory, so they take up height without affecting the page check.
        const QString id = QStringLiteral("F%1").arg(i);
        add(c, composant(id, QStringLiteral("TextBox")), propriete(id, id), QStringLiteral("x"));
    }
    add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")),
        propriete(QStringLiteral("NOM"), QStringLiteral("Raison sociale"), QStringLiteral("M,O")),
        QStringLiteral("DUPONT SA"));
    add(c, composant(QStringLiteral("T2"), QStringLiteral("Title")),
        propriete(QStringLiteral("T2"), QStringLiteral("Contact"), QStringLiteral("groupe")));
    add(c, composant(QStringLiteral("TEL"), QStringLiteral("TextBox")), propriete(QStringLiteral("TEL"), QStringLiteral("T\u00e9l")));
    add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
        propriete(QStringLiteral("BOK"), QStringLiteral("OK"), QStringLiteral("OK")));
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    auto *ville = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("VILLE")));
    auto *nom = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("NOM")));
    ASSERT_TRUE(ville && nom);

    // The town is typed and left; the server answers with its own copy.
    auto echo = samples::content();
    // The server sends the town back in capitals, which lets the test tell its copy from the text
    // typed below.
    echo->donnees->dense << amf::Value(samples::donnee(QStringLiteral("VILLE"), QStringLiteral("GRENOBLE")));
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(echo))));
    QTest::mouseClick(ville->textInput(), Qt::LeftButton);
    // Selects the whole text, so that typing replaces LYON rather than adding to it. The Tab key
    // then leaves the field and sends the event.
    QTest::keyClick(ville->textInput(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ville->textInput(), QStringLiteral("grenoble"));
    QTest::keyClick(ville->textInput(), Qt::Key_Tab);
    waitCall(QStringLiteral("ficheEvenement"), 0);
    // The button being enabled again marks the end of the exchange, so the answer can be checked
    // from here on.
    WAIT_UNTIL(fiche->nextBlock()->isEnabled());
    ASSERT_EQ(ville->text(), QStringLiteral("GRENOBLE"));
    // Writing the server's value cleared the modified mark. The page check therefore cannot rely
    // on that mark alone, and must still know that the user typed in the town.
    ASSERT_FALSE(ville->isModified());

    // The name was never touched: refused, the box answered with its button.
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    // One box only: VILLE is mandatory too and stands first, so a refusal of the town would have
    // come in place of the one for NOM.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().last()->message(), QStringLiteral("La zone de saisie est obligatoire !"));
    EXPECT_EQ(fiche->currentPage(), 1);
    QTest::mouseClick(button(boxes().last(), QStringLiteral("OK")), Qt::LeftButton);
    // Closing the box and moving the focus may not happen in the same turn of the event loop, so
    // both are awaited together.
    WAIT_UNTIL(boxes().isEmpty() && nom->textInput()->hasFocus());
    // Both rectangles are in viewport coordinates. The input must lie wholly inside the viewport,
    // so a field that is half scrolled in fails.
    const QRect shownArea = fiche->scroller()->viewport()->rect();
    const QRect nomArea(nom->textInput()->mapTo(fiche->scroller()->viewport(), QPoint(0, 0)), nom->textInput()->size());
    EXPECT_TRUE(shownArea.contains(nomArea)) << nomArea.y() << " " << shownArea.height();
    // The keys go to whichever widget has the focus, not to NOM by name, so the text check below
    // also proves where the focus is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" et fils"));
    // The typed " et fils" ends up in capitals, so the field converts what is keyed into it.
    EXPECT_EQ(nom->text(), QStringLiteral("DUPONT SA ET FILS"));

    // Both are now changed by the user: the next page opens.
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    EXPECT_EQ(fiche->currentPage(), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

// A mandatory picture or signature without a new one keeps the user on the
// page; the picture's message quotes the caption it shows.
TEST_F(FicheViewTest, MandatoryPictureAndSignatureStopThePage)
{
    struct Case
    {
        const char *kind;
        const char *message;
    };
    const Case cases[] = {
        {"capture", "La zone 'Photos' est obligatoire !"},
        {"signature", "Le signataire et la signature sont obligatoires !"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kind);
        auto c = samples::content();
        add(c, composant(QStringLiteral("T1"), QStringLiteral("Title")),
            propriete(QStringLiteral("T1"), QStringLiteral("Livraison"), QStringLiteral("groupe")));
        // The kind comes first and the O after the comma makes it mandatory. The ampersand in
        // "&Photos" is absent from the message, which quotes 'Photos'; the signature's message has
        // a fixed text without a caption.
        add(c, composant(QStringLiteral("12"), QStringLiteral("Button")),
            propriete(QStringLiteral("12"), QStringLiteral("&Photos"), QString::fromLatin1(k.kind) + QStringLiteral(",O")));
        add(c, composant(QStringLiteral("T2"), QStringLiteral("Title")),
            propriete(QStringLiteral("T2"), QStringLiteral("Fin"), QStringLiteral("groupe")));
        add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
            propriete(QStringLiteral("BOK"), QStringLiteral("OK"), QStringLiteral("OK")));
        FicheView *fiche = open(c);
        ASSERT_NE(fiche, nullptr);
        ASSERT_TRUE(fiche->hasPages());

        // Without a camera the picture field says so once: only the page
        // check's box counts here.
        const auto warning = [this]() -> MessageBox * {
            // The boxes are searched by title, as the notice about the camera may be open as well
            // and its place in the list is not relied on.
            for (MessageBox *box : boxes()) {
                if (box->title() == QStringLiteral("Attention"))
                    return box;
            }
            return nullptr;
        };
        QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
        WAIT_UNTIL(warning());
        EXPECT_EQ(fiche->currentPage(), 1);
        EXPECT_EQ(warning()->message(), QString::fromUtf8(k.message));
        // Closes the camera notice along with the warning; either one left open would keep the
        // wait below from ending.
        for (MessageBox *box : boxes())
            QTest::mouseClick(button(box, QStringLiteral("OK")), Qt::LeftButton);
        WAIT_UNTIL(boxes().isEmpty());
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
    }
}

// Without an id a component could never be updated nor sent: no field.
TEST_F(FicheViewTest, AComponentWithoutIdMakesNoField)
{
    auto c = samples::content();
    // Null and empty ids are both tried, and neither may lead to a field.
    for (const QString &id : {QString(), QStringLiteral("")})
        add(c, composant(id, QStringLiteral("TextBox")), propriete(id, QStringLiteral("Sans id")), QStringLiteral("v"));
    add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")), propriete(QStringLiteral("NOM"), QStringLiteral("Nom")),
        QStringLiteral("DUPONT"));
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->components().keys(), QStringList{QStringLiteral("NOM")});
    // The layout is counted too, so that a widget created without being registered under an id
    // would be noticed.
    EXPECT_EQ(fiche->contentLayout()->count(), 1);
    EXPECT_EQ(fiche->component(QString()), nullptr);
}

// Describes one message from the server, the button pressed on it and the answer expected back.
struct MessageCase
{
    const char *name;
    QString sprog;
    const char *kind;
    // Goes into mesCallbackButtons and decides which buttons report back: with 1 a question
    // reports "Oui" as "1" and stays silent on "Non", with 3 it also reports "Non" as "2".
    int buttons;
    const char *press;
    const char *reply; // null: nothing sent back
};

// Each message shows once; the form's own program's messages answer the server.
TEST_F(FicheViewTest, MessageCommands)
{
    // An empty program counts as the form's own, as in the information row, but a null one does
    // not, as the last row shows. A list message sends nothing back even when it is the form's
    // own.
    const MessageCase cases[] = {
        {"own question, yes", PROG, "Q", 1, "Oui", "1"},
        {"own question, no", PROG, "Q", 1, "Non", nullptr},
        {"own question, no wanted", PROG, "Q", 3, "Non", "2"},
        {"no program, information", QStringLiteral(""), "I", 1, "OK", "1"},
        {"own list message", PROG, "L", 1, "OK", nullptr},
        {"other program", QStringLiteral("autre.w"), "Q", 1, "Oui", nullptr},
        {"absent program", QString(), "Q", 1, "Oui", nullptr},
    };
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        gateway.clearScript(QStringLiteral("ficheEvenement"));
        FicheView *fiche = open(customer());
        ASSERT_NE(fiche, nullptr);
        auto message = command(QStringLiteral("message"), c.sprog);
        message->mesType = QString::fromLatin1(c.kind);
        message->mesTitre = QStringLiteral("Ville");
        message->mesContenu = QStringLiteral("Cette ville est hors zone de livraison. Continuer ?");
        message->mesCallbackButtons = c.buttons;
        // The answer has no content, only the message, so the box comes from the command alone.
        gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(nullptr, {message}))));
        // Index `before` is the event that fetches the message, so a reply can only be at `before
        // + 1`.
        const int before = int(gateway.calls(QStringLiteral("ficheEvenement")).size());
        fiche->serverEvent(fiche->component(QStringLiteral("VILLE"))->getServerEvent());
        WAIT_UNTIL(!boxes().isEmpty());
        // Leaves time for a second box to appear, since the message may show only once.
        QTest::qWait(20);
        ASSERT_EQ(boxes().size(), 1);
        // Null has to be tested apart, because isEmpty() is true for a null string as well and
        // would take the absent program for the form's own.
        const bool own = !c.sprog.isNull() && (c.sprog == PROG || c.sprog.isEmpty());
        EXPECT_EQ(fiche->closeCanceled(), own);
        if (QLatin1String(c.name) == QLatin1String("own question, yes"))
            saveScreenshot(QStringLiteral("fiche-server-message.png"));
        // Cleared before the button is pressed; otherwise the reply would be answered with the
        // same message and open another box.
        gateway.clearScript(QStringLiteral("ficheEvenement"));
        QPushButton *b = button(boxes().last(), QString::fromLatin1(c.press));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        if (c.reply) {
            const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), before + 1));
            ASSERT_TRUE(event);
            // A reply goes without a source program, like a cancel event. It names no field
            // either: event "A" carries the chosen button in selectionRecId.
            EXPECT_TRUE(event->suiviSourceProgramme.isEmpty());
            EXPECT_EQ(event->sMod, QStringLiteral("MOB"));
            const auto field = fieldEvent(event);
            ASSERT_TRUE(field);
            EXPECT_TRUE(field->champ.isEmpty());
            EXPECT_EQ(field->evenement, QStringLiteral("A"));
            EXPECT_EQ(field->selectionRecId, QString::fromLatin1(c.reply));
        } else {
            QTest::qWait(50);
            // Just the event that fetched the message may have been recorded.
            EXPECT_EQ(gateway.calls(QStringLiteral("ficheEvenement")).size(), before + 1);
        }
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
        for (MessageBox *box : boxes())
            box->dispose();
    }
}

TEST_F(FicheViewTest, AnswerAppliesPropertiesValuesAndTitle)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    auto answer = samples::content();
    answer->donnees->dense << amf::Value(samples::donnee(QStringLiteral("CA"), QStringLiteral("99")));
    // The form has no field with this id; the property must be passed over without stopping the
    // rest of the answer.
    answer->proprietes->dense << amf::Value(propriete(QStringLiteral("NOPE"), QStringLiteral("x")));
    auto title = command(QStringLiteral("title"));
    title->mesTitre = QStringLiteral("Client modifi\u00e9");
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(answer, {title}))));
    fiche->serverEvent(fiche->component(QStringLiteral("VILLE"))->getServerEvent());
    // The title comes from a command, the value from the content; once the title is there the test
    // reads the value.
    WAIT_UNTIL(fiche->title() == QStringLiteral("Client modifi\u00e9"));
    auto *ca = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("CA")));
    EXPECT_EQ(ca->text(), QStringLiteral("99"));
    // A value written by the server does not count as a change by the user.
    EXPECT_FALSE(ca->isModified());
    // The earlier properties stay in force.
    EXPECT_EQ(ca->textInput()->placeholderText(), QStringLiteral("Chiffre d'affaires"));
}

TEST_F(FicheViewTest, TwoPageFormScreenshots)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    QCoreApplication::processEvents();
    saveScreenshot(QStringLiteral("fiche-page1.png"));
    // Captions, fields and buttons read at arm's length.
    EXPECT_GE(readabletext::expectAtLeast(window.get()), 5);
    // NOM is mandatory and must be changed first, or the click on the next line would raise a box
    // instead of opening page 2.
    dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("NOM")))->textInput()->setText(QStringLiteral("DUPONT ET FILS"));
    QTest::mouseClick(fiche->nextBlock(), Qt::LeftButton);
    ASSERT_EQ(fiche->currentPage(), 2);
    QCoreApplication::processEvents();
    saveScreenshot(QStringLiteral("fiche-page2.png"));
}

} // namespace

namespace {

// CANCEL leaves at once on a one-page form; a paged form asks first.
TEST_F(FicheViewTest, CancelAsksOnlyOnPagedForms)
{
    // There is no title here, so the form has a single page and cancelling needs no confirmation.
    auto single = samples::content();
    add(single, composant(QStringLiteral("A"), QStringLiteral("TextBox")), propriete(QStringLiteral("A"), QStringLiteral("A")));
    add(single, composant(QStringLiteral("BC"), QStringLiteral("Button")),
        propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
    FicheView *fiche = open(single);
    ASSERT_NE(fiche, nullptr);
    fiche->cancel();
    WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
    const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), 0));
    ASSERT_TRUE(fieldEvent(event));
    EXPECT_EQ(fieldEvent(event)->champ, QStringLiteral("BC"));
    EXPECT_TRUE(boxes().isEmpty());

    FicheView *paged = open(customer());
    ASSERT_NE(paged, nullptr);
    paged->cancel();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().last()->message(), QStringLiteral("Confirmez-vous l'annulation?"));
    QTest::mouseClick(button(boxes().last(), QStringLiteral("Non")), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(active(), paged);
    // Still the one event of the first form: refusing the question sends nothing. The confirmed
    // cancel further down is therefore awaited at index 1.
    EXPECT_EQ(gateway.calls(QStringLiteral("ficheEvenement")).size(), 1);
    // Cancelling again after a refusal must ask again, so "Non" may not leave the form in a state
    // that blocks it.
    paged->cancel();
    QTest::mouseClick(button(boxes().last(), QStringLiteral("Oui")), Qt::LeftButton);
    WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
    waitCall(QStringLiteral("ficheEvenement"), 1);
}

} // namespace

namespace {

// A shortcut goes alone, with its code and type "SH"; a server-asked lookup
// empties the text box it opened for.
TEST_F(FicheViewTest, ShortcutsAndTheServersLookup)
{
    auto c = samples::content();
    // The third argument gives the field a lookup, with the list's program before the bar and its
    // label after it.
    auto p = propriete(QStringLiteral("REF"), QStringLiteral("R\u00e9f\u00e9rence"), QStringLiteral(",,art_sv|Articles"));
    // A code followed by its label; the event carries the code HIST, not the label.
    p->shortcuts = QStringLiteral("HIST,Historique");
    add(c, composant(QStringLiteral("REF"), QStringLiteral("TextBox")), p, QStringLiteral("A12"));
    add(c, composant(QStringLiteral("QTE"), QStringLiteral("TextBox")), propriete(QStringLiteral("QTE"), QStringLiteral("Q")));
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    auto *ref = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("REF")));
    ASSERT_NE(ref, nullptr);
    // An unsent change in another field, there to show that the shortcut's event does not take it
    // along.
    dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("QTE")))->textInput()->setText(QStringLiteral("3"));

    auto answer = samples::content();
    // The lookup needs both parts of this answer: "F4" as next component and bloque set. The
    // second half of the test keeps the first and clears the other.
    answer->nextComp = QStringLiteral("F4");
    answer->bloque = true;
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(answer))));
    // The shortcut is the last entry among the actions of the field.
    ref->chooseAction(ref->actionEntries().last());
    const auto event = eventOf(waitCall(QStringLiteral("ficheEvenement"), 0));
    ASSERT_TRUE(event);
    ASSERT_EQ(event->composants->dense.size(), 1);
    // Unlike a cancel or a message reply, a shortcut keeps the source program, with its ending
    // added.
    EXPECT_EQ(event->suiviSourceProgramme, QStringLiteral("clt_sv.w"));
    const auto field = fieldEvent(event);
    EXPECT_EQ(field->champ, QStringLiteral("REF"));
    EXPECT_EQ(field->evenement, QStringLiteral("HIST"));
    EXPECT_EQ(field->type, QStringLiteral("SH"));
    EXPECT_EQ(field->valeur, QStringLiteral("A12"));
    WAIT_UNTIL(ref->text().isEmpty());

    // Not blocked: no lookup, the text stays.
    ref->textInput()->setText(QStringLiteral("B7"));
    // Changes the same answer object, so bloque is the only difference from the first round and
    // must account for the text staying.
    answer->bloque = false;
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(answer))));
    fiche->serverEvent(ref->getServerEvent());
    waitCall(QStringLiteral("ficheEvenement"), 1);
    // An emptied text would come after the answer, not with the recorded call, so the test waits a
    // little before reading it.
    QTest::qWait(50);
    EXPECT_EQ(ref->text(), QStringLiteral("B7"));
}

// onUpdate shows a field hidden until then only on its own page or every
// page; every group title hidden keeps the reachable pages.
TEST_F(FicheViewTest, UpdatesAndHiddenTitles)
{
    FicheView *fiche = open(customer());
    ASSERT_NE(fiche, nullptr);
    auto update = samples::content();
    // One update sets both directions: TEL is to be visible but stands on page 2, CA stands on the
    // current page but is to be hidden. Neither may show.
    update->proprietes->dense << amf::Value(propriete(QStringLiteral("TEL"), QStringLiteral("T\u00e9l\u00e9phone")))
                              << amf::Value(propriete(QStringLiteral("CA"), QStringLiteral("CA"), QString(), false));
    fiche->onUpdate(update);
    EXPECT_FALSE(shown(fiche, QStringLiteral("TEL"))); // page 2
    EXPECT_FALSE(shown(fiche, QStringLiteral("CA")));
    EXPECT_FALSE(fiche->closeCanceled());

    auto hideAll = samples::content();
    for (const char *t : {"T1", "T2"})
        hideAll->proprietes->dense << amf::Value(propriete(QString::fromLatin1(t), QStringLiteral("t"), QStringLiteral("groupe"), false));
    gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(samples::reponse(hideAll))));
    fiche->serverEvent(fiche->component(QStringLiteral("VILLE"))->getServerEvent());
    // Waits for the answer to be applied, as the page numbers checked next depend on the new
    // visibility of the titles.
    WAIT_UNTIL(!fiche->component(QStringLiteral("T1"))->properties()->visible);
    // When some titles stay visible the last page moves back to the last of them. With none left
    // there is nothing to move back to, so it stays at 2 instead of dropping to zero.
    EXPECT_EQ(fiche->lastPageDispo(), 2);
    EXPECT_TRUE(fiche->hasPages());
}

} // namespace
