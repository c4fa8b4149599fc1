/*
 * Drives a form that opens other views on top of itself: child forms, a lookup list, a multiple
 * selection picker and a popup of processes. A test scripts the gateway's answer to
 * ficheTraitement, hands the form a command or calls it directly, then reads the recorded call and
 * the view on top. The script has to be in place before the opening that consumes it. Answers
 * arrive through the event loop, so expected results are awaited, while a fixed wait comes before
 * checks that nothing further was sent.
 */
#include "platform/amf/Ptr.h"
#include "FicheFormFixture.h"

#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "views/SelectionMultipleRequest.h"
#include "views/SuiviLookupRequest.h"
#include "views/SuiviView.h"
#include "views/components/TraitementList.h"
#include "views/models/SuiviRow.h"

#include <QAbstractButton>
#include <QAction>

namespace {

using namespace forms;

class FicheViewChildrenTest : public FicheFormTest
{
protected:
    // The record id is the one part a caller can vary, so that two openings built here can be told
    // apart by the recid of the recorded config.
    static amf::Ptr<Serveur_Command_Content> fenetre(const QString &recid = QStringLiteral("5"))
    {
        auto c = command(QStringLiteral("fenetre"));
        c->fenProg = QStringLiteral("cct_maj");
        c->fenMod = QStringLiteral("CCT");
        c->fenEtat = QStringLiteral("C");
        c->fenRecId = recid;
        return c;
    }
    // Wraps one command as the list that interpreteCommandes takes and that an answer carries in
    // its commandes.
    static amf::ArrayPtr commands(const amf::Ptr<Serveur_Command_Content> &c)
    {
        return amf::makeList({amf::Value(c)});
    }
    // The contacts form a child opening answers with.
    static amf::Ptr<Serveur_Reponse> contacts(const QString &parentRecId = QString(), bool bloque = false)
    {
        auto c = samples::content(QStringLiteral("Contacts"));
        c->modele = QStringLiteral("CCT");
        c->parentRecId = parentRecId;
        c->bloque = bloque;
        add(c, composant(QStringLiteral("CONTACT"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("CONTACT"), QStringLiteral("Contact")), QStringLiteral("M. DURAND"));
        // VILLE exists in the customer form too, where it holds LYON. VIENNE in the parent's box
        // therefore shows that this answer was applied to the parent, and LYON that it was not.
        add(c, composant(QStringLiteral("VILLE"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("VILLE"), QStringLiteral("Ville")), QStringLiteral("VIENNE"));
        return samples::reponse(c);
    }
    void answerOpening(const amf::Ptr<Serveur_Reponse> &answer)
    {
        // Replaces whatever ficheTraitement was scripted with, so a test that needs two different
        // answers calls this again between the two openings.
        gateway.answer(QStringLiteral("ficheTraitement"), amf::Value(amf::ObjectPtr(answer)));
    }
};

TEST_F(FicheViewChildrenTest, FenetreOpensTheChildFormOnceAtATime)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    answerOpening(contacts());
    // The delay keeps the first opening unanswered while the second command comes in; with an
    // immediate answer the two might not overlap.
    gateway.delay(QStringLiteral("ficheTraitement"), 200);
    fiche->interpreteCommandes(commands(fenetre()));
    fiche->interpreteCommandes(commands(fenetre(QStringLiteral("6")))); // dropped
    const GatewayCall call = waitCall(QStringLiteral("ficheTraitement"), 0);
    ASSERT_EQ(call.arguments.size(), 4);
    EXPECT_EQ(call.argument(1).toString(), QStringLiteral("ouverture"));
    const auto config = call.argument(2).as<Client_Fiche_Config>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->programme, QStringLiteral("cct_maj"));
    EXPECT_EQ(config->modele, QStringLiteral("CCT"));
    EXPECT_EQ(config->etat, QStringLiteral("C"));
    EXPECT_EQ(config->recid, QStringLiteral("5"));
    // QString treats null and empty as equal in a comparison, so this check and the two checksum
    // checks below accept either.
    EXPECT_EQ(config->suivi, QStringLiteral(""));
    EXPECT_FALSE(config->noInterface);
    EXPECT_EQ(config->crcStructure, QStringLiteral(""));
    EXPECT_EQ(config->crcTrimm, QStringLiteral(""));
    // In an opening the event is the fourth argument, after the word "ouverture" and the config,
    // hence the explicit index.
    const auto event = eventOf(call, 3);
    ASSERT_TRUE(event);
    // The opening still speaks for the parent: its sProg is the parent's program, and the child's
    // program appears only in the config.
    EXPECT_EQ(event->sProg, PROG);
    EXPECT_EQ(event->suiviSourceProgramme, QStringLiteral("clt_sv.w"));
    ASSERT_EQ(event->composants->dense.size(), 1);
    const auto opening = event->composants->dense.first().as<Client_Composant_Evenement>();
    // The event is the four-letter text "null", not a null string, whereas champ on the next line
    // really is null.
    EXPECT_EQ(opening->evenement, QStringLiteral("null"));
    EXPECT_TRUE(opening->champ.isNull());

    // The child shows the carried content, and its events carry its own program.
    WAIT_UNTIL(qobject_cast<FicheView *>(active()) && active() != fiche);
    // The parent is a FicheView as well, so the cast alone cannot tell the two apart; the wait
    // above also compares the pointers.
    auto *child = qobject_cast<FicheView *>(active());
    EXPECT_EQ(child->title(), QStringLiteral("Contacts"));
    EXPECT_EQ(nav->length(), 3);
    // Outlasts the 200 ms delay of the answer, so that an opening which was merely postponed would
    // show up in the count.
    QTest::qWait(300);
    EXPECT_EQ(gateway.calls(QStringLiteral("ficheTraitement")).size(), 1);
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheGetFiche")).size() == 1); // the parent's only
    child->serverEvent(child->component(QStringLiteral("CONTACT"))->getServerEvent());
    const auto childEvent = eventOf(waitCall(QStringLiteral("ficheEvenement"), 0));
    EXPECT_EQ(childEvent->sProg, QStringLiteral("cct_maj"));
    EXPECT_EQ(childEvent->suiviSourceProgramme, QStringLiteral("cct_maj.w"));
    EXPECT_EQ(childEvent->suiviSourceModele, QStringLiteral("CCT"));

    // Back on the parent, alive, with its own state.
    nav->popView(ui::Navigator::Transition::None);
    QCoreApplication::processEvents();
    EXPECT_EQ(active(), fiche);
    // The child's VILLE held VIENNE under the same id, so LYON shows that the two forms keep
    // separate fields.
    EXPECT_EQ(textBox(fiche, QStringLiteral("VILLE"))->text(), QStringLiteral("LYON"));
}

TEST_F(FicheViewChildrenTest, AFaultOnTheOpeningLetsTheNextOneThrough)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    gateway.fault(QStringLiteral("ficheTraitement"), QStringLiteral("Server.Error"), QStringLiteral("Hors ligne"),
                  QString());
    fiche->interpreteCommandes(commands(fenetre()));
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Erreur"));
    // The box has to go before the next opening, or the following wait would be satisfied by this
    // old one.
    boxes().first()->dispose();
    // A failed opening must make the form openable again; otherwise later commands would be
    // dropped like the second one in the test above.
    EXPECT_TRUE(fiche->childFicheOpenable());

    // A null answer is a fault too.
    gateway.clearScript(QStringLiteral("ficheTraitement"));
    // With its script cleared the operation answers null, which must end in a box and an openable
    // form just as the fault did.
    fiche->interpreteCommandes(commands(fenetre()));
    WAIT_UNTIL(!boxes().isEmpty());
    boxes().first()->dispose();
    EXPECT_TRUE(fiche->childFicheOpenable());

    answerOpening(contacts());
    fiche->interpreteCommandes(commands(fenetre()));
    EXPECT_EQ(gateway.calls(QStringLiteral("ficheTraitement")).size() >= 2, true);
    WAIT_UNTIL(active() != fiche);
}

// Without a screen of its own (no interface, or bloque) the child's answer
// refreshes the opening form; a new record takes the child's parentRecId
// and sends it with its very next event.
TEST_F(FicheViewChildrenTest, AChildWithoutScreenRefreshesTheForm)
{
    for (const bool noInterface : {true, false}) {
        SCOPED_TRACE(noInterface ? "noInterface" : "bloque");
        FicheView *fiche = open(customer(), request(QStringLiteral("0")));
        ASSERT_NE(fiche, nullptr);
        // Recorded calls add up over both passes, so the count taken here is the index of the next
        // event this pass sends.
        const int before = gateway.calls(QStringLiteral("ficheEvenement")).size();
        // The two flags are opposites: the first pass has noInterface true and bloque false, the
        // second the reverse. Each reason for refreshing the parent is thus tested without the
        // other.
        answerOpening(contacts(QStringLiteral("314"), !noInterface));
        fiche->openChildFiche(QStringLiteral("cct_maj"), QString(), QStringLiteral("M"), fiche->recid(),
                              QStringLiteral(""), false, noInterface);
        WAIT_UNTIL(textBox(fiche, QStringLiteral("VILLE"))->text() == QStringLiteral("VIENNE"));
        EXPECT_EQ(active(), fiche);
        EXPECT_EQ(fiche->recid(), QStringLiteral("314"));
        fiche->serverEvent(fiche->component(QStringLiteral("TEL"))->getServerEvent());
        EXPECT_EQ(eventOf(waitCall(QStringLiteral("ficheEvenement"), before))->recid, QStringLiteral("314"));
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
    }
}

TEST_F(FicheViewChildrenTest, AnOpeningWithoutContentObeysItsCommands)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    // This answer has no content, only a command to open record 9. That command gets through only
    // if the first opening counts as finished before the commands of its answer are run.
    auto first = RemoteObjectFactory::serveur_reponse();
    first->commandes = commands(fenetre(QStringLiteral("9")));
    answerOpening(first);
    fiche->interpreteCommandes(commands(fenetre()));
    waitCall(QStringLiteral("ficheTraitement"), 0);
    // Scripted once the first call is recorded, so the first opening keeps the bare command as its
    // answer and the opening of record 9 gets the contacts form.
    answerOpening(contacts());
    const auto second = waitCall(QStringLiteral("ficheTraitement"), 1).argument(2).as<Client_Fiche_Config>();
    EXPECT_EQ(second->recid, QStringLiteral("9"));
    WAIT_UNTIL(active() != fiche);
}

TEST_F(FicheViewChildrenTest, ALookupPushesTheListAndSendsTheTappedRow)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    auto *payeur = textBox(fiche, QStringLiteral("PAYEUR"));
    // The text in the field becomes the restrict value of the list, checked below as "DU".
    payeur->textInput()->setText(QStringLiteral("DU"));

    // The pass that leaves without a row comes first: it must send nothing, so the tapped pass can
    // expect exactly one event in total.
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "left");
        fiche->openSimpleSelectionList(payeur);
        auto *list = qobject_cast<SuiviView *>(active());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->data().metaType(), QMetaType::fromType<SuiviLookupRequest>());
        const SuiviLookupRequest request = list->data().value<SuiviLookupRequest>();
        EXPECT_TRUE(request.isF4);
        const auto config = request.suiviConfig;
        ASSERT_TRUE(config);
        EXPECT_EQ(config->sProg, QStringLiteral("clt_sv"));
        EXPECT_EQ(config->sMod, QStringLiteral(""));
        // The parameters keep both parts around the bar, while sProg above holds only the first,
        // "clt_sv".
        EXPECT_EQ(config->sParametres, QStringLiteral("clt_sv|Clients"));
        EXPECT_EQ(config->sType, QStringLiteral("liste"));
        EXPECT_EQ(config->maxRows, 50);
        EXPECT_EQ(config->crcStructure, QStringLiteral(""));
        EXPECT_EQ(config->crcTrimm, QStringLiteral(""));
        EXPECT_EQ(config->crcRequete, QStringLiteral(""));
        EXPECT_EQ(config->restrict, QStringLiteral("DU"));
        if (tapped) {
            // Three cells resemble each other on purpose of the check: R1000, 1000 and CLE1000.
            // The event must carry the fifth one, 1000, as its selectionRecId.
            QList<amf::Value> cells;
            for (const char *cell : {"C01000", "DUPONT SA", "A", "R1000", "1000", "", "CLE1000", "", "", "12", ""})
                cells << amf::Value(QString::fromLatin1(cell));
            // Stands for the tap: the row is left in currentData, and the form sends its event
            // once the list has been popped.
            list->currentData = SuiviRow(amf::makeArray(cells));
        }
        nav->popView(ui::Navigator::Transition::None);
        QCoreApplication::processEvents();
        ASSERT_EQ(active(), fiche);
        QTest::qWait(100);
        const auto events = gateway.calls(QStringLiteral("ficheEvenement"));
        if (!tapped) {
            EXPECT_TRUE(events.isEmpty());
            continue;
        }
        ASSERT_EQ(events.size(), 1);
        const auto event = eventOf(events.first());
        ASSERT_EQ(event->composants->dense.size(), 1);
        const auto field = event->composants->dense.first().as<Client_Composant_Evenement>();
        EXPECT_EQ(field->champ, QStringLiteral("PAYEUR"));
        EXPECT_EQ(field->evenement, QStringLiteral("L"));
        EXPECT_EQ(field->selectionRecId, QStringLiteral("1000"));
    }
}

TEST_F(FicheViewChildrenTest, TheMultipleSelectionPickerGetsTheFormsPart)
{
    FicheView *fiche = open();
    ASSERT_NE(fiche, nullptr);
    auto config = RemoteObjectFactory::serveur_selection_multiple_config();
    config->fromChamp = QStringLiteral("TEL");
    config->parametres = QStringLiteral("TELS");
    fiche->openMultipleSelectionList(config);
    ASSERT_NE(active(), fiche);
    const auto request = active()->data().value<SelectionMultipleRequest>();
    EXPECT_EQ(request.fiche.data(), fiche);
    // The checks below read the config through the test's own pointer, so they show that the form
    // completed the very object it was given. It adds its program, model, record and state and
    // leaves fromChamp as it was.
    ASSERT_EQ(request.config, config);
    EXPECT_EQ(config->fromProg, PROG);
    EXPECT_EQ(config->fromMod, QStringLiteral("MOB"));
    EXPECT_EQ(config->fromRecId, QStringLiteral("42"));
    EXPECT_EQ(config->fromEtat, QStringLiteral("M"));
    EXPECT_EQ(config->mode, QStringLiteral("ouverture"));
    EXPECT_EQ(config->fromChamp, QStringLiteral("TEL"));
}

TEST_F(FicheViewChildrenTest, ProcessesPopup)
{
    // None at all.
    FicheView *empty = open();
    ASSERT_NE(empty, nullptr);
    empty->openProcesses();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Aucun traitement"));
    EXPECT_EQ(boxes().first()->message(), QStringLiteral("Il n'y a aucun traitement de disponible pour cette fiche"));
    boxes().first()->dispose();
    nav->popView(ui::Navigator::Transition::None);
    QCoreApplication::processEvents();

    auto c = customer();
    auto trimm = RemoteObjectFactory::serveur_trimm();
    auto process = [](const char *label, const QString &message, bool noInterface = false) {
        auto item = RemoteObjectFactory::serveur_trimm_item();
        item->setLibelle(QString::fromUtf8(label));
        item->programme = QStringLiteral("p_") + QString::fromUtf8(label);
        item->messageOuverture = message;
        item->noInterface = noInterface;
        return amf::Value(item);
    };
    trimm->traitements = amf::makeList({process("contacts", QStringLiteral(""), true), process("Relance", QString()),
                                        process("\u00e9tat", QStringLiteral("")), process("Bloquer", QStringLiteral("Bloquer ?"))});
    c->setTrimm(trimm);
    // The list alternates code and label: S1 with Un, S2 with Deux. S3 has no label after it and
    // gives no entry.
    c->shortcuts = QStringLiteral("S1,Un,S2,Deux,S3");
    FicheView *fiche = open(c);
    ASSERT_NE(fiche, nullptr);
    QStringList labels;
    for (const TraitementEntry &e : fiche->trtFiches())
        labels << e.type + QLatin1Char(':') + e.label;
    EXPECT_EQ(labels, (QStringList{QStringLiteral("trt:Bloquer"), QStringLiteral("trt:Relance"),
                                   QStringLiteral("trt:contacts"), QStringLiteral("trt:\u00e9tat"),
                                   QStringLiteral("FI:Un"), QStringLiteral("FI:Deux")}));

    // The action bar's button and the view menu's item open it alike.
    for (const bool fromMenu : {false, true}) {
        if (fromMenu)
            fiche->processesMenuItem()->trigger();
        else
            qobject_cast<QAbstractButton *>(fiche->menuButton())->click();
        auto *popup = window->findChild<TraitementList *>(QStringLiteral("traitementsPopup"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title(), QStringLiteral("Traitements"));
        if (!fromMenu)
            saveScreenshot(QStringLiteral("fiche-traitements.png"));
        // Removes the popup and runs its pending deletion, so that findChild in the next pass
        // cannot return the old one.
        ZunoPopupManager::removePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An opening message (an absent one too) is not run.
    for (int i : {0, 1}) {
        fiche->onProcessChosen(fiche->trtFiches().at(i));
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(boxes().first()->title(), QStringLiteral("Non impl\u00e9ment\u00e9"));
        EXPECT_EQ(boxes().first()->message(), QStringLiteral("Les traitements ne sont pas encore impl\u00e9ment\u00e9s."));
        boxes().first()->dispose();
    }
    fiche->onProcessChosen(fiche->trtFiches().at(4)); // a shortcut does nothing
    EXPECT_TRUE(boxes().isEmpty());

    answerOpening(contacts());
    // Entry 2 is contacts, whose message is empty and whose noInterface is true. The config then
    // takes its state M and record 42 from the open form.
    fiche->onProcessChosen(fiche->trtFiches().at(2));
    const GatewayCall call = waitCall(QStringLiteral("ficheTraitement"), 0);
    const auto config = call.argument(2).as<Client_Fiche_Config>();
    EXPECT_EQ(config->programme, QStringLiteral("p_contacts"));
    EXPECT_EQ(config->etat, QStringLiteral("M"));
    EXPECT_EQ(config->recid, QStringLiteral("42"));
    EXPECT_TRUE(config->noInterface);
    // No interface: the answer refreshes this form.
    WAIT_UNTIL(textBox(fiche, QStringLiteral("VILLE"))->text() == QStringLiteral("VIENNE"));
    EXPECT_EQ(active(), fiche);
}

} // namespace
