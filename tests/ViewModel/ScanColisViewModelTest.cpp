// The scan view model over a pool with a fake road to the server: the mission
// it chooses, the copy that Cancel goes back to, the hold on sending while the
// scan is open, and the draft that keeps the scans of an unfinished scan.
#include "ViewModel/ScanColisDraft.h"
#include "ViewModel/ScanColisViewModel.h"

#include "model/MissionPoolFixture.h"
#include "model/MissionScans.h"
#include "platform/store/LocalStore.h"

namespace {

using missiontest::scansOf;

// Each test gets missions from received() and scans them through a view model from open(); the
// second parameter of received() is the number of parcels, coded P1, P2 and so on.
class ScanColisViewModelTest : public MissionPoolFixture
{
protected:
    // A row's mission of the pool, received and not validated.
    MissionPtr received(int key, int parcels = 3)
    {
        auto m = std::make_shared<Mission>(key);
        for (int i = 1; i <= parcels; ++i) {
            auto c = std::make_shared<Colis>(key);
            c->setCodeColis(QStringLiteral("P%1").arg(i));
            m->UpdateColis(c);
        }
        // The mission goes straight into MissionsPool and not through AddMission, which would
        // validate it. The Save puts it in the store, so that it is still there after restart().
        m->ManageState();
        pool->MissionsPool.append(m);
        pool->Save();
        return m;
    }

    // The view model comes with the "ok" event selected, which its scans then carry. Destroying it
    // without SaveMission, Cancel or Leave stands for a scan cut short: its draft stays behind.
    std::unique_ptr<ScanColisViewModel> open(int key)
    {
        auto vm = std::make_unique<ScanColisViewModel>(key, pool.get());
        vm->SelectedAnomalie = ok;
        return vm;
    }
};

TEST_F(ScanColisViewModelTest, ChoosesThePoolMissionOrANewOne)
{
    const MissionPtr m = received(501);
    auto vm = open(501);
    // The view model works on the pool's own Mission object and not on a copy, so scans show at
    // once in the pool's mission.
    EXPECT_EQ(vm->_CurrentMission(), m);
    EXPECT_FALSE(vm->ScanLibre);
    EXPECT_EQ(vm->NbColisTotal(), 3);

    // A key the pool does not know gives an empty mission of that key, which opening alone does
    // not add to the pool.
    auto unknown = open(777);
    EXPECT_EQ(unknown->_CurrentMission()->CleMission, 777);
    EXPECT_EQ(unknown->NbColisTotal(), 0);
    EXPECT_FALSE(pool->MissionsPool.contains(unknown->_CurrentMission()));

    // The key -1 opens a free scan: no expected parcels, so the total starts at 0 and grows with
    // the codes scanned.
    auto libre = open(-1);
    EXPECT_TRUE(libre->ScanLibre);
    EXPECT_EQ(libre->NbColisTotal(), 0);
}

TEST_F(ScanColisViewModelTest, ScansWithTheSelectedEventAndTheFixedComment)
{
    received(501);
    auto vm = open(501);
    EXPECT_TRUE(vm->ValidateBarCode("P2"));
    const ColisPtr p2 = vm->ColisList().at(1);
    EXPECT_EQ(p2->AnomalieEvt(), ok);
    EXPECT_EQ(p2->Commentaire, "Commentaire");
    EXPECT_EQ(p2->DateFlashage, "05/03/2026 10:00");
    // On a mission with expected parcels an unknown code is refused, and the count stays at the
    // one scan of P2.
    EXPECT_FALSE(vm->ValidateBarCode("nothing"));
    EXPECT_EQ(vm->NbScannedColis(), 1);

    // In erase mode the same code takes the scan off P2, but the parcel stays in the list: the
    // total is still 3.
    vm->setEraseMode(true);
    EXPECT_TRUE(vm->ValidateBarCode("P2"));
    EXPECT_FALSE(p2->isScanned());
    EXPECT_EQ(vm->NbColisTotal(), 3);
}

TEST_F(ScanColisViewModelTest, CancelPutsBackEveryParcelAsItWas)
{
    const MissionPtr m = received(501);
    // P1 has an event before the opening, so Cancel must bring back that older event and comment,
    // not merely clear the scans.
    m->PoserAnomalie("P1", damaged, "avant");
    const QStringList before = scansOf(*m);
    auto vm = open(501);
    // Time and position move on after the opening, so a parcel rescanned rather than put back
    // would show in the comparison.
    now = now.addSecs(120);
    latitude = 48.85;
    vm->ValidateBarCode("P1");
    vm->ValidateBarCode("P3");
    vm->setEraseMode(true);
    vm->ValidateBarCode("P2");
    // Proves that the scans did change something; otherwise the equality after Cancel would mean
    // nothing.
    ASSERT_NE(scansOf(*m), before);

    vm->Cancel();
    // Cancel restores the parcels inside the same Mission object, so pointers held elsewhere, the
    // pool's included, stay good.
    EXPECT_EQ(vm->_CurrentMission(), m);
    EXPECT_EQ(scansOf(*m), before);
    EXPECT_EQ(m->ColisList().at(0)->AnomalieEvt(), damaged);
    EXPECT_EQ(pool->MissionsPool.size(), 1);
}

TEST_F(ScanColisViewModelTest, AnOpenMissionIsNotSentUntilItsOkThenAfterItsDelay)
{
    config.DelayBeforeSending = 15;
    const MissionPtr m = received(501);
    pool->AddMission(m); // validated at 10:00, due at 10:15
    auto vm = open(501);
    vm->ValidateBarCode("P2");
    // ticksUntilCall runs the clock until a call goes out, and gives -1 if none does. 40 minutes
    // is well past the 15-minute delay, so only the open scan can be holding the mission back.
    EXPECT_EQ(ticksUntilCall(40 * 60), -1) << "sent while open on the scan screen";
    pool->ManageMissionsPool(true);
    EXPECT_TRUE(calls.isEmpty()) << "sent by a forced pass while open";

    // The clock has already run past 10:15 here. Validating again starts a new delay from this
    // moment, instead of sending at once because the first one is over.
    const QDateTime okAt = now;
    vm->SaveMission();
    EXPECT_EQ(m->State, Mission::STATE_PENDING);
    const int waited = ticksUntilCall(20 * 60);
    ASSERT_GT(waited, 0);
    // The call comes between 900 and 930 seconds after the OK: never early, and late by less than
    // half a minute.
    EXPECT_GE(okAt.secsTo(now), 15 * 60);
    EXPECT_LT(okAt.secsTo(now), 15 * 60 + 30);
    EXPECT_EQ(calls.last().pairs.size(), 3);
}

TEST_F(ScanColisViewModelTest, FreeScanValidationGivesTheNextNegativeKey)
{
    auto vm = open(-1);
    vm->ValidateBarCode("F1");
    vm->ValidateBarCode("F2");
    vm->SaveMission();
    // The free mission enters the pool only on validation. With the pool empty before it, its key
    // is -1, and its parcels carry that key too.
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(pool->MissionsPool.first()->CleMission, -1);
    EXPECT_EQ(pool->MissionsPool.first()->ColisList().at(1)->CleMission, -1);
    EXPECT_TRUE(pool->MissionsPool.first()->IsProcessed);
}

TEST_F(ScanColisViewModelTest, LeaveKeepsTheScansAndTheValidationAsTheyStand)
{
    const MissionPtr untreated = received(501);
    auto vm = open(501);
    vm->ValidateBarCode("P1");
    // Leave ends the scan without validating: P1 keeps its scan while the mission stays untreated.
    vm->Leave();
    EXPECT_TRUE(untreated->ColisList().at(0)->isScanned());
    EXPECT_EQ(untreated->State, Mission::STATE_UNTREATED);

    // Reopened: the scans show again; the store holds them too.
    auto again = open(501);
    EXPECT_EQ(again->NbScannedColis(), 1);
    again->Leave();
    // Both view models were built on pool.get(), so they go before restart(), and the mission is
    // then looked up again in the pool.
    vm.reset();
    again.reset();
    restart();
    ASSERT_TRUE(pool->missionOfKey(501));
    EXPECT_EQ(pool->missionOfKey(501)->NbScannedColis(), 1);

    // A validated mission changed and left stays validated: it goes out when
    // due, with the new scan.
    config.DelayBeforeSending = 15;
    const MissionPtr validated = pool->missionOfKey(501);
    pool->AddMission(validated);
    auto changed = open(501);
    changed->ValidateBarCode("P2");
    changed->Leave();
    EXPECT_TRUE(validated->IsProcessed);
    EXPECT_EQ(validated->State, Mission::STATE_PENDING);
    ASSERT_EQ(ticksUntilCall(20 * 60), 15 * 60) << "its delay runs from its validation";
    ASSERT_EQ(calls.last().pairs.size(), 3);
    // P2 is the second parcel and so the second pair; the CC code in it shows that the scan made
    // after validation was sent.
    EXPECT_TRUE(calls.last().pairs.at(1)->valeur.contains("<CodeAnomalie>CC</CodeAnomalie>"));
    // The first call gets its answer before the mission is validated again, so the last wait is
    // for a new call.
    calls.last().onResult(reply({}));

    // Left without a change it stays validated and goes out.
    pool->AddMission(validated);
    open(501)->Leave();
    EXPECT_TRUE(validated->IsProcessed);
    EXPECT_GT(ticksUntilCall(20 * 60), 0);
}

TEST_F(ScanColisViewModelTest, AnUnfinishedScanComesBackFromItsDraft)
{
    const MissionPtr m = received(501);
    m->PoserAnomalie("P3", damaged, "avant");
    // P3's event is saved before the opening, which is why the pool counts one scan after the
    // restart, while P1 and P2 exist only in the draft.
    pool->Save();
    const QStringList atOpening = scansOf(*m);
    QStringList scanned;
    {
        auto vm = open(501);
        vm->ValidateBarCode("P1");
        vm->ValidateBarCode("P2");
        scanned = scansOf(*m);
        // Gone without OK, Cancel or Back, as when the app is ended.
    }
    restart(); // the pool's store never saw the scans
    ASSERT_TRUE(pool->missionOfKey(501));
    EXPECT_EQ(pool->missionOfKey(501)->NbScannedColis(), 1);

    // Reopening lays the draft over the stored mission: P3 from the store plus P1 and P2 gives the
    // three scans noted before the restart.
    auto vm = open(501);
    EXPECT_TRUE(vm->restoredFromDraft());
    EXPECT_EQ(scansOf(*vm->_CurrentMission()), scanned);
    // Cancel still goes back to the opening before the crash.
    vm->Cancel();
    EXPECT_EQ(scansOf(*pool->missionOfKey(501)), atOpening);
    // Cancel also ends the draft, so the next opening starts from the pool alone.
    EXPECT_FALSE(open(501)->restoredFromDraft());
}

TEST_F(ScanColisViewModelTest, AFreeScanDraftComesBackAndEndsWithTheScan)
{
    {
        auto vm = open(-1);
        vm->ValidateBarCode("F1");
    }
    // The free mission never reached the pool, so the F1 found below can only come from the draft
    // kept under the key -1.
    restart();
    {
        auto vm = open(-1);
        ASSERT_TRUE(vm->restoredFromDraft());
        ASSERT_EQ(vm->NbColisTotal(), 1);
        EXPECT_EQ(vm->ColisList().first()->CodeColis(), "F1");
        vm->SaveMission();
    }
    // SaveMission ended the draft: a new free scan starts empty, and the validated one stays alone
    // in the pool.
    EXPECT_FALSE(open(-1)->restoredFromDraft());
    EXPECT_EQ(pool->MissionsPool.size(), 1);
}

TEST_F(ScanColisViewModelTest, ATornDraftIsIgnored)
{
    const MissionPtr m = received(501);
    m->PoserAnomalie("P1", damaged, "avant");
    const QByteArray whole = ScanColisDraft::encode(*m);
    auto other = std::make_shared<Mission>(501);
    // Three bytes short, foreign text and nothing at all: each is refused whole, leaving the
    // target mission without a single parcel.
    for (const QByteArray &bad : {whole.left(whole.size() - 3), QByteArray("not a draft"), QByteArray()}) {
        EXPECT_FALSE(ScanColisDraft::apply(bad, *other));
        EXPECT_TRUE(other->ColisList().isEmpty());
    }
    // The complete bytes rebuild all three parcels in a mission that had none, with P1's event and
    // comment.
    ASSERT_TRUE(ScanColisDraft::apply(whole, *other));
    ASSERT_EQ(other->ColisList().size(), 3);
    EXPECT_EQ(other->ColisList().first()->AnomalieEvt(), damaged);
    EXPECT_EQ(other->ColisList().first()->Commentaire, "avant");

    ScanColisDraft draft(501);
    ASSERT_TRUE(draft.write(*m));
    // A draft cut short, as a disk that filled up could leave it.
    ASSERT_TRUE(draft.load());
    // Overwrites the stored scans with their first ten bytes, after the load above has shown that
    // the draft was readable.
    MobileSharedObject::getLocal(draft.draftStoreName())->setValue("Scans", amf::Value(whole.left(10)));
    auto vm = open(501);
    EXPECT_FALSE(vm->restoredFromDraft());
    // The one scan is P1's event, set on the pool's mission before the opening; nothing came from
    // the cut draft.
    EXPECT_EQ(vm->NbScannedColis(), 1);
}

TEST_F(ScanColisViewModelTest, DraftsBelongToTheirUser)
{
    received(501);
    {
        auto vm = open(501);
        vm->ValidateBarCode("P1");
    }
    // Same key and same second login value, but another user: U's draft is not found. It is found
    // again once U is back, so the change of user did not remove it.
    login("V", "C");
    ScanColisDraft other(501);
    EXPECT_FALSE(other.load());
    login("U", "C");
    ScanColisDraft mine(501);
    EXPECT_TRUE(mine.load());
}

} // namespace
