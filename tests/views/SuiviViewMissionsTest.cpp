// The list attached to the scanning module: it asks the pool for its rows'
// missions, and its rows that allow the configured code offer the scan
// entry, which opens the scan screen on the row's mission.
#include "views/SuiviView.h"

#include "ScreensFixture.h"
#include "SuiviListFixture.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "model/FlashageConfiguration.h"
#include "model/Mission.h"
#include "model/MissionPoolManager.h"
#include "views/ScanColisView.h"

#include <QPushButton>
#include "views/ScreenTargets.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviSamples.h"

namespace {

using namespace suivisamples;
using screens::ScreenTest;

// The menu entry of the list attached to the scanning module. Its menprog must equal the
// AttachedSuivi that SetUp writes, otherwise the list asks for no missions and offers no scan
// entry.
MenuEntry ordersEntry()
{
    MenuEntry e;
    e.id = QStringLiteral("menuGeneral3");
    e.mentitre = QStringLiteral("Ordres de transport");
    e.mentype = QStringLiteral("MSUIVI");
    e.menprog = QStringLiteral("otv_n.w");
    return e;
}

// Three orders; the first two allow the scan code 12.
amf::Value ordersAnswer()
{
    auto c = content({column(QStringLiteral("COL1"), QString(), QStringLiteral("0|0|font:bold"), 200, QStringLiteral("N°")),
                      column(QStringLiteral("COL2"), QString(), QStringLiteral("200|0"), 177, QStringLiteral("Client"))});
    c->titre = QStringLiteral("Ordres du jour");
    // The third trailing value holds the row's codes. Codes are compared whole: "12,15" and "3,12"
    // contain 12, while "121" only begins with the same digits and must not count.
    c->donnees = amf::makeList({amf::Value(rowArray({"OT1", "Martin"}, {"101", "K101", "12,15"})),
                                amf::Value(rowArray({"OT2", "Durand"}, {"102", "K102", "3,12"})),
                                amf::Value(rowArray({"OT3", "Petit"}, {"103", "K103", "121"}))});
    return amf::Value(amf::ObjectPtr(c));
}

// Builds the answer to sendDataPair, one pair for each record id. The id is the pair's key and the
// mission itself travels as XML text in the pair's value.
amf::Value missionsOf(const QStringList &recids)
{
    auto r = RemoteObjectFactory::serveur_reponse();
    // The list must exist before the loop, which appends to it through the pointer.
    r->pairs = amf::makeList();
    for (const QString &recid : recids) {
        auto p = RemoteObjectFactory::pair();
        p->type = QStringLiteral("Mission");
        p->cle = recid;
        // The client name repeats the id, so a test can tell from NomTier which mission it was
        // given.
        p->valeur = QStringLiteral("<Mission><NomTier>Client %1</NomTier></Mission>").arg(recid);
        r->pairs->dense.append(amf::Value(p));
    }
    return amf::Value(amf::ObjectPtr(r));
}

// Attaches the orders list to the scanning module for each test and puts the configuration back
// afterwards. The configuration and the mission pool are reached through the context, so a value
// left in them could reach the next test.
class SuiviViewMissionsTest : public suivitest::ListScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        FlashageConfiguration *config = ctx->FlashageConfig;
        // Read before the lines below overwrite the configuration, and listed in the member order
        // of Saved.
        saved = {config->AttachedSuivi, config->ConditionVisibiliteCode, config->libelle(), config->ReceiveMode};
        config->AttachedSuivi = QStringLiteral("otv_n.w");
        config->ConditionVisibiliteCode = 12;
        config->setLibelle(QStringLiteral("Flashage colis"));
        config->ReceiveMode = QStringLiteral("RECEPTION");
        pool = ctx->MissionsPool;
        // Starts from an empty pool, so that a count of its missions is a count of those this test
        // received.
        pool->MissionsPool.clear();
    }
    void TearDown() override
    {
        // No call of the pool outlives the test.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !pool->isReceiving(); }, 5000));
        // Emptied only after the wait above, since an answer arriving later could fill the pool
        // again.
        pool->MissionsPool.clear();
        pool->Save();
        pool->ManageMissionsPool();
        FlashageConfiguration *config = ctx->FlashageConfig;
        config->AttachedSuivi = saved.attached;
        config->ConditionVisibiliteCode = saved.code;
        config->setLibelle(saved.libelle);
        config->ReceiveMode = saved.mode;
        ScreenTest::TearDown();
    }

    // Opens the orders list and returns once its answer is held. The answer is set before the push
    // because opening the view sends the request. Mission requests may still be under way on
    // return, so a test that needs them waits for them itself. The result is null when another
    // screen is active, which is why callers assert it.
    SuiviView *openOrders()
    {
        gateway.answer(QStringLiteral("suiviGetSuivi"), ordersAnswer());
        nav->pushView<SuiviView>(QVariant::fromValue(ordersEntry()));
        auto *view = qobject_cast<SuiviView *>(active());
        EXPECT_TRUE(view);
        if (view) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->suiviContent != nullptr; }, 5000));
        }
        return view;
    }

    // Gives the pairs sent in one sendDataPair call as "type:cle:valeur" texts, calls being
    // counted from 0. An index past the last call gives an empty list, so the comparison in the
    // test fails instead of reading out of range.
    QStringList receivedIds(qsizetype call) const
    {
        QStringList out;
        const auto calls = gateway.calls(QStringLiteral("sendDataPair"));
        if (call >= calls.size())
            return out;
        if (const amf::ArrayPtr pairs = calls.at(call).argument(1).toArray()) {
            for (const amf::Value &v : pairs->dense) {
                const auto p = RemoteObjectFactory::pair(v);
                out << p->type + ":" + p->cle + ":" + p->valeur;
            }
        }
        return out;
    }

    struct Saved
    {
        QString attached;
        int code = 0;
        QString libelle;
        QString mode;
    } saved;
    // Belongs to the context; the fixture only borrows it between SetUp and TearDown.
    MissionPoolManager *pool = nullptr;
};

TEST_F(SuiviViewMissionsTest, TheAttachedListAsksForTheMissionsOfItsRows)
{
    gateway.answer(QStringLiteral("sendDataPair"), missionsOf({"101", "102", "103"}));
    SuiviView *view = openOrders();
    ASSERT_TRUE(view);
    // Waits for the missions rather than for the call, as the pool fills only when the answer has
    // come back.
    WAIT_UNTIL(pool->MissionsPool.size() == 3);
    EXPECT_EQ(receivedIds(0), (QStringList{"Colisage-Receiver:RECID:101", "Colisage-Receiver:RECID:102",
                                           "Colisage-Receiver:RECID:103"}));
    EXPECT_EQ(gateway.calls(QStringLiteral("sendDataPair")).first().argument(2).toString(), QStringLiteral("RECEPTION"));
    // The pair's key is the text "102" and the pool finds the mission by the number 102.
    EXPECT_EQ(pool->missionOfKey(102)->NomTier, QStringLiteral("Client 102"));
    EXPECT_EQ(pool->missionOfKey(102)->State, Mission::STATE_UNTREATED);
}

// Rows without a readable record id ask for no mission, and server items
// without a label make no entry, in the row's popup or the list menu's.
TEST_F(SuiviViewMissionsTest, HostileRowsAndLabelLessItems)
{
    using suivitest::items;
    using suivitest::trimmItem;
    auto c = content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2"))});
    c->titre = QStringLiteral("Ordres du jour");
    QList<amf::Value> rows;
    // Of these eight texts only 101 and 102 are asked for. Null, empty and lettered ids are passed
    // over, and so are "12 3", "-7" and "1e3", which a loose reading of numbers could turn into
    // ids.
    for (const QString &recid : {QStringLiteral("101"), QString(), QStringLiteral("ABC"), QStringLiteral(""),
                                 QStringLiteral("12 3"), QStringLiteral("-7"), QStringLiteral("1e3"),
                                 QStringLiteral("102")})
        rows.append(amf::Value(rowArray({"OT", "Martin"}, {recid, QStringLiteral("K"), QStringLiteral("12,15")})));
    // A record id that is a number, not a text: read as its digits.
    amf::ArrayPtr numbered = rowArray({"OT", "Durand"}, {QStringLiteral("0"), QStringLiteral("K"), QStringLiteral("12")});
    // The record id is the seventh cell from the end. The text "0" put there by rowArray gives way
    // to the number 103.
    numbered->dense[numbered->dense.size() - 7] = amf::Value(103);
    rows.append(amf::Value(numbered));
    c->donnees = amf::makeList(rows);
    auto trimm = RemoteObjectFactory::serveur_trimm();
    const QString none;
    // Only T1 and T6 have a label that is not null, empty or blank. T1 asks nothing of the row and
    // shows in the row's popup, while T6 with the condition 0 shows in the list's process menu
    // instead.
    trimm->traitements = items({trimmItem(QStringLiteral("T"), QStringLiteral("T1"), QStringLiteral("Affecter"), QStringLiteral("")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T2"), none, QStringLiteral("")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T3"), QStringLiteral(""), QStringLiteral("12")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T4"), QStringLiteral("  "), QStringLiteral("-1")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T5"), none, QStringLiteral("0")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T6"), QStringLiteral("Relance"), QStringLiteral("0"))});
    trimm->impressions = items({trimmItem(QStringLiteral("P"), QStringLiteral("P1"), none, QStringLiteral(""))});
    trimm->f2 = items({trimmItem(QStringLiteral("F"), QStringLiteral("F1"), QStringLiteral(""))});
    trimm->modeles = items({trimmItem(QStringLiteral("MDL"), QStringLiteral("MOB"), QStringLiteral("Détaillé")),
                            trimmItem(QStringLiteral("MDL"), QStringLiteral("M2"), none)});
    c->setTrimm(trimm);
    c->requetes = items({trimmItem(QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("Ordres ouverts")),
                         trimmItem(QStringLiteral("R"), QStringLiteral("2"), QStringLiteral(""))});

    gateway.answer(QStringLiteral("sendDataPair"), missionsOf({"101", "102", "103"}));
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(c)));
    nav->pushView<SuiviView>(QVariant::fromValue(ordersEntry()));
    auto *view = qobject_cast<SuiviView *>(active());
    ASSERT_TRUE(view);
    WAIT_UNTIL(view->suiviContent && !view->isWaiting());
    WAIT_UNTIL(gateway.calls(QStringLiteral("sendDataPair")).size() == 1);
    // Ten rows go in and three ids come out, in the order of the rows.
    EXPECT_EQ(receivedIds(0), (QStringList{"Colisage-Receiver:RECID:101", "Colisage-Receiver:RECID:102",
                                           "Colisage-Receiver:RECID:103"}));

    // Row 0 holds the id 101 and the codes "12,15", so the scan entry joins the one process that
    // has a label.
    tapRow(view->list(), 0);
    EXPECT_EQ(popupLabels(), (QStringList{"Affecter", "Flashage colis"}));
    ZunoPopupManager::removePopup();
    // Each list menu holds one item with a label beside items without one, and must show just that
    // item.
    const QList<std::pair<QAction *, QStringList>> menus{{view->menuTrt(), {"Relance"}},
                                                         {view->menuMdl(), {"Détaillé"}},
                                                         {view->menuRequ(), {"Ordres ouverts"}}};
    for (const auto &[entry, labels] : menus) {
        entry->trigger();
        EXPECT_EQ(popupLabels(), labels) << entry->text().toStdString();
        // The popup is closed before the next menu is triggered, so the labels read belong to that
        // menu.
        ZunoPopupManager::removePopup();
    }
}

TEST_F(SuiviViewMissionsTest, AnotherListAsksForNothing)
{
    // Changed after SetUp has saved the original value, so TearDown still restores the right one.
    ctx->FlashageConfig->AttachedSuivi = QStringLiteral("fa_sv.w");
    SuiviView *view = openOrders();
    ASSERT_TRUE(view);
    // Row 0 allows the code 12. The scan entry is missing because this list is not the attached
    // one, not because of the row.
    view->onItemClick(0);
    EXPECT_FALSE(popupLabels().contains(QStringLiteral("Flashage colis")));
    // A call that must not come cannot be waited for, so events run for 50 ms to let a stray one
    // show itself.
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("sendDataPair")).isEmpty());
}

TEST_F(SuiviViewMissionsTest, TheScanEntryOpensTheScanScreenOnTheChosenRowsMission)
{
    // Only the mission of the second row is answered, so the pool holds nothing for the other two.
    gateway.answer(QStringLiteral("sendDataPair"), missionsOf({"102"}));
    SuiviView *view = openOrders();
    ASSERT_TRUE(view);
    WAIT_UNTIL(gateway.calls(QStringLiteral("sendDataPair")).size() == 1);

    view->onItemClick(2);
    EXPECT_FALSE(popupLabels().contains(QStringLiteral("Flashage colis"))) << "121 is not 12";
    ZunoPopupManager::removePopup();

    // Row 1 holds the id 102, and its code 12 stands second in "3,12".
    view->onItemClick(1);
    ASSERT_TRUE(popupLabels().contains(QStringLiteral("Flashage colis")));
    choose(QStringLiteral("Flashage colis"));
    // Chosen while the list's own request may still be under way: the tap
    // waits for it and is not dropped.
    WAIT_UNTIL(qobject_cast<ScanColisView *>(active()));
    auto *scan = qobject_cast<ScanColisView *>(active());
    ASSERT_TRUE(scan->viewModel());
    const MissionPtr mission = scan->viewModel()->_CurrentMission();
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->CleMission, 102);
    // The scan screen must work on the mission the pool holds, so that both see the same state.
    EXPECT_EQ(mission, pool->missionOfKey(102));
    EXPECT_EQ(mission->NomTier, QStringLiteral("Client 102"));
    EXPECT_FALSE(ctx->isWaitPopupShown());
    EXPECT_TRUE(receivedIds(gateway.calls(QStringLiteral("sendDataPair")).size() - 1)
                    .contains(QStringLiteral("Colisage-Receiver:RECID:102")));

    // The list stays below, alive.
    nav->popView();
    // The same view comes back, so the list was kept while the scan screen covered it.
    WAIT_UNTIL(active() == view);
}

TEST_F(SuiviViewMissionsTest, TheScanEntryReadsTheRecordIdsLeadingDigits)
{
    gateway.answer(QStringLiteral("sendDataPair"), missionsOf({"101"}));
    SuiviView *view = openOrders();
    ASSERT_TRUE(view);
    // Without a leading digit no mission can be named: the user gets a message and the list stays
    // on top.
    view->scanRow(QStringLiteral("ABC"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first()->message(), "Erreur : l'enregistrement ABC n'est pas une mission.");
    EXPECT_EQ(active(), view);
    boxes().first()->okayBtn()->click();

    // Reading stops at the first character that is not a digit, so "101-B" stands for mission 101.
    view->scanRow(QStringLiteral("101-B"));
    WAIT_UNTIL(qobject_cast<ScanColisView *>(active()));
    EXPECT_EQ(qobject_cast<ScanColisView *>(active())->viewModel()->_CurrentMission()->CleMission, 101);
    // The server is asked for mission 101, not for "101-B".
    const qsizetype calls = gateway.calls(QStringLiteral("sendDataPair")).size();
    EXPECT_TRUE(receivedIds(calls - 1).contains(QStringLiteral("Colisage-Receiver:RECID:101")));
    // Looks through each recorded call, because the whole text must not have gone out in an
    // earlier one either.
    for (qsizetype call = 0; call < calls; ++call)
        EXPECT_FALSE(receivedIds(call).contains(QStringLiteral("Colisage-Receiver:RECID:101-B")));
}

TEST_F(SuiviViewMissionsTest, RowPopupWithTheScanEntryLooksRight)
{
    gateway.answer(QStringLiteral("sendDataPair"), missionsOf({"101", "102", "103"}));
    SuiviView *view = openOrders();
    ASSERT_TRUE(view);
    view->onItemClick(0);
    ASSERT_TRUE(popup());
    // Lets the popup be laid out and painted before the window is grabbed.
    QCoreApplication::processEvents();
    const QString path = outputPath(QStringLiteral("suivi_scan_entry.png"));
    // The picture is written for a person to look at. The test itself proves only that the popup
    // opened and that the file could be saved.
    EXPECT_TRUE(window->grab().save(path));
}

} // namespace
