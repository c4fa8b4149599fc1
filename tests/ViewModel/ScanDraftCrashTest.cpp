// A scan killed (SIGKILL) after three codes and before OK: the scan screen
// reopened on that mission shows the three scans.
#include "ViewModel/ScanColisViewModel.h"

#include "model/MissionPoolFixture.h"

#include <QProcess>

#include <csignal>

namespace {

class ScanDraftCrashTest : public MissionPoolFixture
{
};

// The parent saves a mission of five parcels, lets the child scan three of them, kills it, then
// reopens the mission from the same stores.
TEST_F(ScanDraftCrashTest, ScansOfAKilledScanComeBack)
{
    auto m = std::make_shared<Mission>(501);
    for (int i = 1; i <= 5; ++i) {
        auto c = std::make_shared<Colis>(501);
        c->setCodeColis(QStringLiteral("P%1").arg(i));
        m->UpdateColis(c);
    }
    m->ManageState();
    pool->MissionsPool.append(m);
    // The child reads the mission from disk, so it is saved, and this process's pool dropped,
    // before the child starts.
    ASSERT_TRUE(pool->Save());
    pool.reset();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SCAN_DRAFT_CRASH_CHILD), {dir.filePath("stores"), QStringLiteral("501")});
    ASSERT_TRUE(child.waitForStarted(10000));
    // The child writes only after its third code, so the kill cannot come before the scans are
    // made.
    ASSERT_TRUE(child.waitForReadyRead(20000)) << "the child never scanned";
    EXPECT_EQ(child.readLine().trimmed(), "3");
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    // CrashExit means the child died by the signal and did not return one of its own error codes.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    restart();
    ASSERT_TRUE(pool->missionOfKey(501));
    EXPECT_EQ(pool->missionOfKey(501)->NbScannedColis(), 0) << "the pool never saw the scans";
    ScanColisViewModel vm(501, pool.get());
    EXPECT_TRUE(vm.restoredFromDraft());
    // The pool counted none of them just above, so all three scans come from the draft.
    EXPECT_EQ(vm.NbScannedColis(), 3);
    QStringList scanned;
    for (const ColisPtr &c : vm.ColisList()) {
        if (c->isScanned()) {
            scanned << c->CodeColis();
            EXPECT_EQ(c->AnomalieEvt(), ok);
            EXPECT_EQ(c->Commentaire, "Commentaire");
        }
    }
    // The codes come in the order of the mission's list; P3 and P5, which the child never typed,
    // stay unscanned.
    EXPECT_EQ(scanned, (QStringList{"P1", "P2", "P4"}));
}

} // namespace
