/*
 * Drives a MissionPoolManager through sending, replies, reception and storage, with simulated time
 * and a transport that records calls. Missions are added to the pool, ticks move the clock on in
 * steps of 30 s, and a recorded call keeps its mode, its pairs and the callbacks onResult and
 * onFault, which the tests invoke by hand when it suits the scenario. An open sending call holds
 * back the next timed one, so the order of answers and ticks matters. restart() loads the pool
 * again from its store, so what is checked after it is what had been saved.
 */
#include "platform/amf/Ptr.h"
#include "MissionPoolFixture.h"

#include "frontal/MissionsBuffer.h"
#include "frontal/remotevalues/Pair.h"
#include "model/MissionRecord.h"
#include "platform/store/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <functional>

namespace {

using SendingTest = MissionPoolFixture;
using ReplyTest = MissionPoolFixture;
using ReceiveTest = MissionPoolFixture;
using StoreTest = MissionPoolFixture;

TEST_F(SendingTest, ValidatedMissionGoesOutWhenItsDelayHasRun)
{
    // The delay is in minutes while ticksUntilCall takes and returns seconds: 15 becomes 15 * 60 =
    // 900, the thirtieth tick of 30 s. The limit of 20 minutes lets a late call show up as a wrong
    // number instead of -1.
    config.DelayBeforeSending = 15;
    const MissionPtr m = rowMission(7, 3);
    pool->AddMission(m);
    EXPECT_TRUE(pool->isTimerRunning());
    EXPECT_EQ(m->State, Mission::STATE_PENDING);
    EXPECT_EQ(m->Tentatives, 0);

    EXPECT_EQ(ticksUntilCall(20 * 60), 15 * 60) << "first tick at or after 10:15:00";
    ASSERT_EQ(calls.size(), 1);
    const Call &call = calls.first();
    EXPECT_EQ(call.mode, "ENVOI");
    ASSERT_EQ(call.pairs.size(), 3);
    // One pair goes out per parcel, scanned or not. Only P1 is scanned here, so the first pair
    // carries the code CC and the two others an empty one, while the mission's key is repeated in
    // all three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(call.pairs.at(i)->type, "Colisage-Sender");
        EXPECT_EQ(call.pairs.at(i)->cle, "7");
        const amf::Value parcel = MissionRecord::decodeXml(call.pairs.at(i)->valeur, "Colis");
        EXPECT_EQ(MissionRecord::member(parcel, "CodeColis").toString(), QStringLiteral("P%1").arg(i + 1));
        EXPECT_EQ(MissionRecord::member(parcel, "CodeAnomalie").toString(), i == 0 ? "CC" : "");
    }
    EXPECT_EQ(m->Tentatives, 1);
    EXPECT_EQ(m->State, Mission::STATE_SENT);
    EXPECT_TRUE(m->IsSent);
    EXPECT_EQ(m->DateSent, "05/03/2026 10:15");
}

TEST_F(SendingTest, AHeldMissionIsNeverSentTheOthersAre)
{
    config.DelayBeforeSending = 0;
    const MissionPtr held = rowMission(7, 2);
    const MissionPtr other = rowMission(8, 1);
    pool->AddMission(held);
    pool->AddMission(other);
    // The mission is already validated and due when it is held, so only the hold can keep it out
    // of the tick and of the forced pass below.
    pool->holdMission(held);
    tick();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(keysOf(calls.last()), QStringList{"8"});
    // The empty pair list closes the call without confirming mission 8, which stays in the pool as
    // sent and can be taken again by the forced pass.
    calls.last().onResult(reply({}));
    pool->ManageMissionsPool(true);
    ASSERT_EQ(calls.size(), 2) << "the forced pass sends the other mission again";
    EXPECT_EQ(keysOf(calls.last()), QStringList{"8"});
    EXPECT_TRUE(pool->isTimerRunning()) << "the held mission is still to go";

    pool->releaseMission(held);
    // The forced call is still open. It has to be answered first, or the tick would send nothing
    // and mission 7 would not appear.
    calls.last().onResult(reply({}));
    tick();
    EXPECT_TRUE(keysOf(calls.last()).contains("7"));
}

TEST_F(SendingTest, DueRuleByDelayAndDistance)
{
    struct Case
    {
        const char *name;
        int delay;
        double missionLat, missionLon; // the place of the last scan
        double distance; // from the device; 0 while it has no position
        int expectedWait; // seconds until it goes, -1: not within 5 min
    };
    // The distance limit is inclusive: 200 goes at the first tick, 199.9 waits. A distance of 0 or
    // a mission place of 0, 0 counts as no position, so the last two rows depend on the 15 minute
    // delay alone and give -1 within the 5 minutes watched, even with 5000 m reported.
    const QList<Case> cases{
        {"a delay of 0 goes at the next tick", 0, 0, 0, 0, 30},
        {"200 m away goes before its delay", 15, 45.7, 4.8, 200, 30},
        {"199 m waits", 15, 45.7, 4.8, 199.9, -1},
        {"no device position: time only", 15, 45.7, 4.8, 0, -1},
        {"scanned without position: time only", 15, 0, 0, 5000, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        config.DelayBeforeSending = c.delay;
        // The lambda captures its own copy of the number, so the installed function stays valid
        // after this turn of the loop and after the table is gone.
        const double distance = c.distance;
        MissionEnvironment::setDistance([distance](double, double) { return distance; });
        // The place has to be set before rowMission, because the scan made there is what records
        // it on the mission.
        latitude = c.missionLat;
        longitude = c.missionLon;
        const MissionPtr m = rowMission(10);
        pool->AddMission(m);
        EXPECT_EQ(m->GPSLat, c.missionLat);
        EXPECT_EQ(ticksUntilCall(5 * 60), c.expectedWait);
        // Emptying the list and saving it keeps this row's mission out of the pool that the next
        // row's restart loads.
        pool->MissionsPool.clear();
        pool->Save();
    }
}

TEST_F(SendingTest, FreeScansTakeTheNextFreeNegativeKey)
{
    const MissionPtr first = freeScan("A");
    const MissionPtr second = freeScan("B");
    pool->AddMission(first);
    pool->AddMission(second);
    EXPECT_EQ(first->CleMission, -1);
    EXPECT_EQ(second->CleMission, -2);
    // The key is handed out when the mission is added, after its parcels were created, so it has
    // to be passed on to them as well.
    EXPECT_EQ(second->ColisList().first()->CleMission, -2);
    pool->AddMission(first);
    EXPECT_EQ(first->CleMission, -1) << "validated again, a free scan keeps its key";

    restart();
    ASSERT_EQ(pool->MissionsPool.size(), 2);
    // Keys -1 and -2 are known here only from the loaded missions. Counting from scratch would
    // give -1 a second time and leave two missions under one key.
    const MissionPtr third = freeScan("C");
    pool->AddMission(third);
    EXPECT_EQ(third->CleMission, -3);

    // -1 gone: after a restart it is free again.
    pool->MissionsPool.removeFirst();
    // The list was changed directly, so it has to be saved before the restart. The new pool then
    // holds -2 and -3, and the next scan takes the gap at -1 and not -4.
    pool->Save();
    restart();
    const MissionPtr fourth = freeScan("D");
    pool->AddMission(fourth);
    EXPECT_EQ(fourth->CleMission, -1);
}

TEST_F(SendingTest, FaultPutsEverySentMissionBackAndItGoesAgain)
{
    config.DelayBeforeSending = 0;
    const MissionPtr a = rowMission(1);
    const MissionPtr b = rowMission(2);
    pool->AddMission(a);
    pool->AddMission(b);
    ASSERT_EQ(ticksUntilCall(60), 30);
    // Both missions travel in one call with two parcels each, which is why a single fault has to
    // set both back.
    ASSERT_EQ(keysOf(calls.last()), (QStringList{"1", "1", "2", "2"}));

    now = now.addSecs(5);
    calls.last().onFault(remoting::Fault{});
    for (const MissionPtr &m : {a, b}) {
        EXPECT_EQ(m->State, Mission::STATE_PENDING);
        EXPECT_FALSE(m->IsSent);
        // The failed attempt stays counted: a fault takes back the sent mark but not the try.
        EXPECT_EQ(m->Tentatives, 1);
    }
    // Saved as such.
    restart();
    ASSERT_EQ(pool->MissionsPool.size(), 2);
    EXPECT_EQ(pool->MissionsPool.first()->State, Mission::STATE_PENDING);
    EXPECT_FALSE(pool->MissionsPool.first()->IsSent);
}

// Settled missions waiting to go out again keep their state through any
// failure: the driver still sees the server's note.
TEST_F(SendingTest, FailuresLeaveErrorAndDoneMissionsAsTheyAre)
{
    struct Case
    {
        const char *name;
        std::function<void(const Call &)> fail;
    };
    // Each entry ends the sending call in a different way: through onFault, through an answer
    // holding neither list, and through an answer whose message of kind E comes without a pair
    // list.
    const QList<Case> cases{
        {"fault of the sending call", [](const Call &call) { call.onFault(remoting::Fault{}); }},
        {"reply without lists", [](const Call &call) { call.onResult(RemoteObjectFactory::serveur_reponse()); }},
        {"message of kind E", [](const Call &call) { call.onResult(reply({}, {command("message", "", "E")}, false)); }},
    };
    config.DelayBeforeSending = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const MissionPtr error = rowMission(1);
        const MissionPtr done = rowMission(3);
        pool->AddMission(error);
        pool->AddMission(done);
        ASSERT_EQ(ticksUntilCall(60), 30);
        // The callback is copied because the receiving call below becomes calls.last(), while this
        // sending call has to stay open and be answered after it.
        const AMFProxy::ReponseCallback late = calls.last().onResult;
        // Set back by a receiving call's empty reply, then settled by the late
        // reply: both are to go out once more.
        pool->AddMissionRecid("99");
        // Receiving is not held back by the open sending call. Its answer without lists clears the
        // sent mark of missions 1 and 3, and the late reply then settles them without setting that
        // mark again, which gives settled missions that are still to go out.
        pool->ReceiveMissions();
        calls.last().onResult(RemoteObjectFactory::serveur_reponse());
        late(reply({pair("MissionCallback", "3", "OK")}, {command("error", "1")}));
        ASSERT_EQ(error->State, Mission::STATE_ERROR);
        ASSERT_EQ(done->State, Mission::STATE_DONE);
        ASSERT_FALSE(error->IsSent);

        // While both are open on the scan screen, another mission's sending fails.
        pool->holdMission(error);
        // Both are still to go out, so without the holds they would join mission 2 in the next
        // call and the failure would concern them directly.
        pool->holdMission(done);
        const MissionPtr other = rowMission(2);
        pool->AddMission(other);
        ASSERT_EQ(ticksUntilCall(60), 30);
        ASSERT_EQ(keysOf(calls.last()), (QStringList{"2", "2"}));
        c.fail(calls.last());
        EXPECT_EQ(error->State, Mission::STATE_ERROR);
        EXPECT_EQ(done->State, Mission::STATE_DONE);
        EXPECT_EQ(other->State, Mission::STATE_PENDING);
        EXPECT_FALSE(other->IsSent);

        pool->releaseMission(error);
        pool->releaseMission(done);
        pool->ManageMissionsPool(true);
        // The pairs follow the order of the pool, 1 and 3 before 2, and settled missions are sent
        // with the pending one.
        EXPECT_EQ(keysOf(calls.last()), (QStringList{"1", "1", "3", "3", "2", "2"}));
        // Going out again does not turn a settled mission into a sent one; ERROR and DONE stay as
        // they are even while the call is open.
        EXPECT_EQ(error->State, Mission::STATE_ERROR);
        EXPECT_EQ(done->State, Mission::STATE_DONE);
        calls.last().onResult(reply({}));
        // The next case restarts from the store, so this one has to leave an empty pool there.
        pool->MissionsPool.clear();
        pool->Save();
    }
}

TEST_F(SendingTest, FaultThenResendThenConfirmationThenPurge)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(3);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);
    now = now.addSecs(2);
    calls.last().onFault(remoting::Fault{});
    EXPECT_EQ(ticksUntilCall(60), 30) << "the next tick sends again";
    EXPECT_EQ(m->Tentatives, 2);

    now = now.addSecs(2);
    calls.last().onResult(confirm(3));
    EXPECT_EQ(m->State, Mission::STATE_DONE);
    const QDateTime done = now;
    EXPECT_EQ(m->DoneDate, done);
    pool->ManageMissionsPool();
    EXPECT_FALSE(pool->isTimerRunning()) << "nothing left to settle";

    // The purge needs strictly more than the delay since DoneDate. At exactly 12 h, or 43,200,000
    // ms, the mission is kept, and one millisecond later it goes.
    now = done.addMSecs(MissionPoolManager::DELETE_DELAY_AS_MILLISECONDS);
    pool->ManageMissionsPool();
    EXPECT_EQ(pool->MissionsPool.size(), 1) << "12 h to the ms: still there";
    now = now.addMSecs(1);
    pool->ManageMissionsPool();
    EXPECT_TRUE(pool->MissionsPool.isEmpty());
    // The restart shows that the purge reached the store too; otherwise the mission would come
    // back at the next start.
    restart();
    EXPECT_TRUE(pool->MissionsPool.isEmpty());
}

TEST_F(SendingTest, OneCallAtATimeAndBackOffAfterRepeatedFaults)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(4);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);
    EXPECT_EQ(ticksUntilCall(300), -1) << "no second call while the first is unanswered";
    EXPECT_EQ(m->Tentatives, 1);

    // Each failure doubles the wait, counted from the failed call.
    QList<int> waits;
    // The waits double from one tick: 30, 60, 120, 240, 480. The sixth would be 960 but is capped
    // at 600, so a long outage still gets a try every ten minutes. Each turn fails the call that
    // the previous turn waited for.
    for (int i = 0; i < 6; ++i) {
        now = now.addSecs(1);
        calls.last().onFault(remoting::Fault{});
        waits << ticksUntilCall(20 * 60);
    }
    EXPECT_EQ(waits, (QList<int>{30, 60, 120, 240, 480, 600}));

    // An answer ends the back-off.
    calls.last().onResult(reply({}));
    // The forced pass makes the eighth call: the first one, six after the faults, and this one
    // without waiting for a tick.
    pool->ManageMissionsPool(true);
    EXPECT_EQ(calls.size(), 8) << "the send button goes at once";
}

TEST_F(ReplyTest, LateConfirmationDoesNotSettleNewerContent)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(5);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);

    // The driver scans the mission again and validates before the answer.
    now = now.addSecs(10);
    // The change is made while the call is open, so the confirmation below answers content that
    // lacks this scan. Settling the mission on it would lose the new event, hence PENDING and a
    // second sending.
    m->PoserAnomalie("P2", damaged);
    pool->AddMission(m);
    calls.last().onResult(confirm(5));
    EXPECT_EQ(m->State, Mission::STATE_PENDING);
    EXPECT_FALSE(m->IsSent);

    ASSERT_EQ(ticksUntilCall(60), 30);
    // The pair at index 1 is P2, and the code LD in it proves that the second call carries the new
    // scan and not a copy of the first content.
    EXPECT_TRUE(calls.last().pairs.at(1)->valeur.contains("<CodeAnomalie>LD</CodeAnomalie>"));
    calls.last().onResult(confirm(5));
    EXPECT_EQ(m->State, Mission::STATE_DONE);
}

TEST_F(ReplyTest, ConfirmationAfterResendPreparationCountsOneMoreSending)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(6);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);
    // Kept apart because the receiving call made next takes the place of calls.last().
    AMFProxy::ReponseCallback answer = calls.last().onResult;
    // A reply to a receiving call without lists sets sent missions back.
    pool->AddMissionRecid("99");
    pool->ReceiveMissions();
    calls.last().onResult(RemoteObjectFactory::serveur_reponse());
    EXPECT_FALSE(m->IsSent);

    answer(confirm(6));
    EXPECT_EQ(m->State, Mission::STATE_DONE);
    EXPECT_EQ(ticksUntilCall(60), 30) << "not sent since it was set back";
    EXPECT_EQ(m->State, Mission::STATE_DONE);
    // The confirmation settled the state but left the mission marked as not sent, so it went out
    // once more: one attempt before the set-back, one after.
    EXPECT_EQ(m->Tentatives, 2);
}

TEST_F(ReplyTest, RepliesWithoutListsResendAndEmptyListsDoNot)
{
    struct Case
    {
        const char *name;
        amf::Ptr<Serveur_Reponse> answer;
        bool resent;
    };
    const QList<Case> cases{
        {"nothing", nullptr, true},
        {"neither list", RemoteObjectFactory::serveur_reponse(), true},
        {"an empty pair list", reply({}), false},
        {"an empty command list", reply({}, {}, false, true), false},
        {"a message of kind E", reply({}, {command("message", "", "E")}, false), true},
        {"a message of another kind", reply({}, {command("message", "", "I")}, false), false},
    };
    config.DelayBeforeSending = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const MissionPtr m = rowMission(8);
        pool->AddMission(m);
        ASSERT_EQ(ticksUntilCall(60), 30);
        QSignalSpy saved(pool.get(), &MissionPoolManager::poolChanged);
        calls.last().onResult(c.answer);
        EXPECT_EQ(!m->IsSent, c.resent);
        EXPECT_EQ(m->State, c.resent ? Mission::STATE_PENDING : Mission::STATE_SENT);
        // The order of the condition matters: the first row has a null answer, and since it is
        // resent the pointer is not followed. For rows with neither a resend nor a pair list the
        // bound is 0, so a save is neither required nor ruled out.
        EXPECT_GE(saved.count(), c.resent || c.answer->pairs ? 1 : 0);
    }
}

TEST_F(ReplyTest, ErrorCommandAndCallbacksForUnknownKeys)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(9);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);
    // Only the error command for key 9 decides the state. The entries for 404 match no mission,
    // and the other types and the command fenetre for key 9 neither confirm the mission nor hide
    // its error.
    calls.last().onResult(reply({pair("MissionCallback", "404", "OK"), pair("MissionColisCallback", "9", "x"),
                                 pair("Autre", "9", "OK")},
                                {command("error", "9"), command("error", "404"), command("fenetre", "9")}));
    EXPECT_EQ(m->State, Mission::STATE_ERROR);
    EXPECT_EQ(pool->MissionsPool.size(), 1) << "a callback creates no mission";
    restart();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(pool->MissionsPool.first()->State, Mission::STATE_ERROR) << "an error is saved at once";

    // An error keeps the timer until the purge, 12 h after the last sending.
    const MissionPtr kept = pool->MissionsPool.first();
    tick();
    EXPECT_TRUE(pool->isTimerRunning());
    now = now.addMSecs(MissionPoolManager::DELETE_DELAY_AS_MILLISECONDS);
    pool->ManageMissionsPool();
    EXPECT_TRUE(pool->MissionsPool.isEmpty());
}

TEST_F(ReplyTest, SentMissionIsNeverPurged)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(11);
    pool->AddMission(m);
    ASSERT_EQ(ticksUntilCall(60), 30);
    // Three days are 72 h, six times the purge delay. A mission whose answer is still awaited has
    // to outlive it, since the pool cannot tell whether the server has it.
    now = now.addDays(3);
    pool->ManageMissionsPool();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(m->State, Mission::STATE_SENT);
}

TEST_F(ReceiveTest, MissionsForRowsComeWithTheirParcels)
{
    const MissionPtr local = rowMission(21);
    pool->AddMission(local);
    pool->AddMissionRecid("20");
    // Mission 21 is already in the pool with its own scans, mission 20 is not, so one reply covers
    // both merging and creating.
    pool->AddMissionRecid("21");
    int called = 0;
    pool->ReceiveMissions([&called] { ++called; });
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.last().mode, "RECEPTION");
    ASSERT_EQ(calls.last().pairs.size(), 2);
    EXPECT_EQ(calls.last().pairs.at(0)->type, "Colisage-Receiver");
    EXPECT_EQ(calls.last().pairs.at(0)->cle, "RECID");
    EXPECT_EQ(calls.last().pairs.at(1)->valeur, "21");

    // Three missions result. 20 gets one parcel, as the repeated barcode, the wrong root element
    // and the empty text add nothing; the key x is dropped; 21 keeps its two parcels; 22 is
    // created from a parcel alone.
    calls.last().onResult(reply({
        pair("Mission", "20", "<Mission><NomTier>Durand</NomTier><TypeMission>CHGT</TypeMission></Mission>"),
        pair("MissionColis", "20", "<Colis><CleColis>5</CleColis><CodeColis>000123456789012345</CodeColis></Colis>"),
        pair("MissionColis", "20", "<Colis><CodeColis>000123456789012345</CodeColis><Commentaire>bis</Commentaire></Colis>"),
        pair("MissionColis", "20", "<Mission/>"),
        pair("MissionColis", "20", ""),
        pair("Mission", "x", "<Mission/>"),
        pair("MissionColis", "21", "<Colis><CodeColis>P1</CodeColis></Colis>"),
        pair("MissionColis", "22", "<Colis><CodeColis>Q</CodeColis></Colis>"),
    }));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(pool->queuedRecids().isEmpty());
    ASSERT_EQ(pool->MissionsPool.size(), 3);
    const MissionPtr received = pool->missionOfKey(20);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->NomTier, "Durand");
    EXPECT_EQ(received->State, Mission::STATE_UNTREATED);
    ASSERT_EQ(received->ColisList().size(), 1);
    EXPECT_EQ(received->ColisList().first()->CodeColis(), "000123456789012345");
    EXPECT_EQ(received->ColisList().first()->CleMission, 20);
    EXPECT_EQ(local->ColisList().size(), 2) << "a known barcode keeps the local scan";
    EXPECT_TRUE(local->ColisList().first()->isScanned());
    EXPECT_EQ(pool->missionOfKey(22)->ColisList().size(), 1);

    // Untreated missions survive a restart and go with the delete button.
    restart();
    EXPECT_EQ(pool->MissionsPool.size(), 3);
    // The received missions 20 and 22 are still untreated and go. Mission 21 was validated on the
    // device, so it has to survive.
    pool->DeleteUntreatedMissions();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(pool->MissionsPool.first()->CleMission, 21);
}

TEST_F(ReceiveTest, RequestDuringACallWaitsForItAndKeepsTheLatestCallback)
{
    QStringList log;
    pool->AddMissionRecid("1");
    pool->ReceiveMissions(); // the list's request, without callback
    pool->AddMissionRecid("2");
    pool->ReceiveMissions([&log] { log << "tap 2"; });
    pool->AddMissionRecid("3");
    // This callback replaces the one of tap 2, which is not run at all. A caller can therefore not
    // count on its own callback once a later request has been made during the same call.
    pool->ReceiveMissions([&log] { log << "tap 3"; });
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(pool->isReceiving());

    // Id 1 is answered, but 2 and 3 were queued meanwhile. The pool sends them together at once
    // and holds the callback back until that second call is answered, so the caller finds its
    // mission loaded.
    calls.last().onResult(reply({}));
    EXPECT_TRUE(log.isEmpty()) << "the ids asked for meanwhile go first";
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.last().pairs.size(), 2);
    EXPECT_EQ(calls.last().pairs.at(0)->valeur, "2");

    calls.last().onResult(reply({pair("Mission", "3", "<Mission><Ville>Lyon</Ville></Mission>")}));
    EXPECT_EQ(log, QStringList{"tap 3"});
    EXPECT_FALSE(pool->isReceiving());
    EXPECT_TRUE(pool->missionOfKey(3));
}

TEST_F(ReceiveTest, FaultCallsBackAndKeepsTheQueue)
{
    int called = 0;
    // With an empty queue there is no call and no callback either, so a caller must not wait for
    // one.
    pool->ReceiveMissions([&called] { ++called; });
    EXPECT_TRUE(calls.isEmpty()) << "nothing queued: nothing sent";
    EXPECT_EQ(called, 0);

    pool->AddMissionRecid("4");
    pool->ReceiveMissions([&called] { ++called; });
    calls.last().onFault(remoting::Fault{});
    EXPECT_EQ(called, 1);
    // The id leaves the queue on an answer, not on a fault, so the next request asks for it again.
    EXPECT_EQ(pool->queuedRecids(), QStringList{"4"});
    pool->ReceiveMissions();
    EXPECT_EQ(calls.last().pairs.size(), 1);
}

TEST_F(StoreTest, EachUserSeesOnlyTheirOwnMissions)
{
    config.DelayBeforeSending = 0;
    pool->AddMission(rowMission(31));
    ASSERT_EQ(ticksUntilCall(60), 30);
    AMFProxy::ReponseCallback lateAnswer = calls.last().onResult;
    const QString ownerOfU = pool->ownerStore();

    // Changing the user does not swap the missions by itself; the Load that follows does, and it
    // has to come before anything is checked or added for V.
    login("V", "C");
    pool->Load();
    EXPECT_TRUE(pool->MissionsPool.isEmpty());
    EXPECT_NE(pool->ownerStore(), ownerOfU);
    // The callback belongs to a call made for U. Taking mission 77 in would show it to V and later
    // save it in V's store.
    lateAnswer(reply({pair("Mission", "77", "<Mission><NomTier>U</NomTier></Mission>")}));
    EXPECT_TRUE(pool->MissionsPool.isEmpty()) << "an answer to U's call is not V's";
    EXPECT_EQ(ticksUntilCall(120), -1);
    pool->AddMission(freeScan());

    login("U", "C");
    pool->Load();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(pool->MissionsPool.first()->CleMission, 31);
    EXPECT_EQ(pool->MissionsPool.first()->State, Mission::STATE_SENT);
    // U's mission was stored as sent with its answer lost, so after loading it goes out at the
    // first tick again instead of waiting for a reply that cannot arrive.
    EXPECT_EQ(ticksUntilCall(60), 30) << "sent again under its owner";
    EXPECT_EQ(keysOf(calls.last()).first(), "31");

    login("V", "C");
    pool->Load();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(pool->MissionsPool.first()->CleMission, -1);
}

TEST_F(StoreTest, SameUserWithoutStoredPoolKeepsThePoolInMemory)
{
    pool->AddMission(rowMission(41));
    // The store is wiped while the pool is still in memory. Loading for the same user finds
    // nothing stored and must not take that for an empty pool, or unsent scans would be lost.
    MobileSharedObject::deleteAll();
    pool->Load();
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    pool->ManageMissionsPool();
    restart();
    EXPECT_EQ(pool->MissionsPool.size(), 1) << "the pass wrote the wiped pool again";
}

TEST_F(StoreTest, ParcelOfARemovedEventIsSentWithItsCode)
{
    config.DelayBeforeSending = 0;
    const MissionPtr m = rowMission(51);
    m->PoserAnomalie("P2", damaged);
    pool->AddMission(m);
    // The event is dropped before the restart, so the stored code LD has no configured event to
    // match when the mission is loaded.
    events = {ok};
    restart();
    ASSERT_EQ(ticksUntilCall(60), 30);
    ASSERT_EQ(calls.last().pairs.size(), 2);
    EXPECT_TRUE(calls.last().pairs.at(1)->valeur.contains("<CodeAnomalie>LD</CodeAnomalie>"));
}

TEST_F(StoreTest, UnreadableStoreIsSetAsideAndThePoolStartsEmpty)
{
    pool->AddMission(rowMission(61));
    const QString path = stores->open(pool->ownerStore())->filePath();
    // The pool goes first, then the registered pointer, then the stores, so that nothing still
    // uses the file or writes over the damage made below.
    pool.reset();
    MobileSharedObject::setStores(nullptr);
    stores.reset();
    {
        QFile f(path);
        // ReadWrite keeps the existing content, where WriteOnly alone would truncate the file.
        // Seven bytes are then overwritten in the middle, and the closing brace closes the file
        // before the restart reads it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write("damaged");
    }
    restart();
    EXPECT_TRUE(pool->MissionsPool.isEmpty());
    const QStringList kept = QDir(QFileInfo(path).absolutePath())
                                 .entryList({QFileInfo(path).fileName() + ".corrupt-*"}, QDir::Files);
    EXPECT_EQ(kept.size(), 1);
    pool->AddMission(freeScan());
    restart();
    EXPECT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                  .entryList({QFileInfo(path).fileName() + ".corrupt-*"}, QDir::Files),
              kept)
        << "what was set aside stays";
}

TEST_F(StoreTest, PlainRecordsOfAnEarlierStoreSurviveEveryLoad)
{
    // Pools written before records were sealed hold each mission as an object.
    const MissionPtr written = rowMission(81, 3);
    written->prepareSerialisation();
    auto list = amf::makeArray();
    list->dense.append(written->toStored());
    store::LocalStore *s = stores->open(pool->ownerStore());
    s->setValue(MissionsBuffer::KEY, amf::Value(list));
    // The record has to be on disk before the restart, which reads the store anew.
    ASSERT_TRUE(s->flush());
    restart();
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(::testing::Message() << "load " << load);
        // The first turn checks the load made by restart(), the second a load over a pool already
        // in memory; both must give the mission once, with its three parcels.
        if (load == 2)
            pool->Load(); // the same user logging in again
        ASSERT_EQ(pool->MissionsPool.size(), 1);
        const MissionPtr m = pool->MissionsPool.first();
        EXPECT_EQ(m->CleMission, 81);
        EXPECT_EQ(m->ColisList().size(), 3);
    }
}

TEST_F(StoreTest, APassWithoutChangeLeavesTheStoreAlone)
{
    config.DelayBeforeSending = 60;
    pool->AddMission(rowMission(71));
    QSignalSpy saved(pool.get(), &MissionPoolManager::poolChanged);
    tick();
    tick();
    EXPECT_EQ(saved.count(), 0);
    // The scan is made on the mission itself, without AddMission or Save, so the next pass has to
    // notice the change. P2 was not scanned before, which makes this a real change.
    pool->missionOfKey(71)->PoserAnomalie("P2", ok);
    tick();
    EXPECT_EQ(saved.count(), 1) << "a scan made in the pool reaches the store at the next pass";
}

} // namespace

namespace {

TEST_F(StoreTest, AStoreThatCannotBeWrittenIsSaidSoAndWrittenAtTheNextChance)
{
    pool.reset();
    MobileSharedObject::setStores(nullptr);
    const QString blocked = dir.filePath("blocked");
    {
        QFile f(blocked); // a file where the folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The assignment destroys the previous stores, which is why the registered raw pointer was
    // cleared above and is set again just below.
    stores = std::make_unique<store::LocalStores>(blocked, &RemoteClassRegistry::instance());
    MobileSharedObject::setStores(stores.get());
    pool = std::make_unique<MissionPoolManager>(&config);
    pool->setTransport([](auto &&...) {});
    pool->Load();
    pool->AddMission(rowMission(81));
    EXPECT_FALSE(pool->Save());
    ASSERT_EQ(pool->MissionsPool.size(), 1) << "the pool stays in memory";

    ASSERT_TRUE(QFile::remove(blocked));
    QSignalSpy saved(pool.get(), &MissionPoolManager::poolChanged);
    // Nothing changed in the missions since the failed Save, so this pass writes only because the
    // pool remembers that its content did not reach the disk.
    pool->ManageMissionsPool();
    EXPECT_EQ(saved.count(), 1) << "the next pass writes what could not be written";
    // A second set of stores on the same folder reads what is in the file, not what the first set
    // holds in memory.
    store::LocalStores again(blocked, &RemoteClassRegistry::instance());
    EXPECT_TRUE(again.open(pool->ownerStore())->contains("MissionPool"));
}

} // namespace
