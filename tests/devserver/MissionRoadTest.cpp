// The mission pool against the development server, through the real proxy:
// missions received for list rows, scanned, validated, sent and confirmed.
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "frontal/RemoteClassRegistry.h"
#include "model/Mission.h"
#include "model/MissionPoolManager.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both tests work on the pool from the base fixture, whose exchanges with the server are
// asynchronous: a call starts them and a wait follows their end.
class MissionRoadTest : public devserver::MissionPoolRoadTest
{
protected:
    // The mission of a list row, as the server describes it.
    MissionPtr receive(const QString &recid)
    {
        // Set by the pool's callback, which tells the end of the exchange but not its success.
        // Callers therefore check the returned mission.
        bool called = false;
        pool->AddMissionRecid(recid);
        pool->ReceiveMissions([&called] { called = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 10000));
        // The pool files missions under a numeric key, which is the row's identifier as a number:
        // "1234" gives 1234.
        return pool->missionOfKey(recid.toInt());
    }
};

TEST_F(MissionRoadTest, ReceivedMissionIsScannedSentAndConfirmed)
{
    const MissionPtr m = receive("1234");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->State, Mission::STATE_UNTREATED);
    // A fatal check, because the last parcel is read next.
    ASSERT_EQ(m->ColisList().size(), SampleMissions::PARCELS_PER_MISSION);
    const QString barcode = m->ColisList().last()->CodeColis();
    EXPECT_EQ(barcode.size(), 18);
    ASSERT_TRUE(m->PoserAnomalie(barcode, ctx->FlashageConfig->AnomalieList.value(0)));

    pool->AddMission(m);
    pool->ManageMissionsPool(true);
    // Sent as soon as the call returns; the mission becomes done later, when the server's
    // confirmation has been received.
    EXPECT_EQ(m->State, Mission::STATE_SENT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->State == Mission::STATE_DONE; }, 10000));
    EXPECT_EQ(company.missions().confirmedKeys(), QStringList{"1234"});
}

TEST_F(MissionRoadTest, AFirstFaultAndASlowAnswerEndInAConfirmation)
{
    // Set before the first sending, which has to meet the fault.
    company.missions().setOptions({300, true});
    // This mission is made on the device and not received, so its key is read from the object at
    // the end.
    const auto m = std::make_shared<Mission>();
    m->PoserAnomalie("LIBRE-1", ctx->FlashageConfig->AnomalieList.value(0));
    pool->AddMission(m);
    pool->ManageMissionsPool(true);
    // The wait is on the pool and not on the state, since a failed sending brings the mission back
    // to pending instead of done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pool->isSending(); }, 10000));
    EXPECT_EQ(m->State, Mission::STATE_PENDING) << "the first sending failed";
    EXPECT_FALSE(m->IsSent);

    pool->ManageMissionsPool(true);
    QTest::qWait(100);
    EXPECT_TRUE(pool->isSending()) << "the answer is on its way";
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->State == Mission::STATE_DONE; }, 10000));
    // The failed sending counts as an attempt: one fault and one success make 2.
    EXPECT_EQ(m->Tentatives, 2);
    // A single key, though the mission was sent twice: the failed attempt confirmed nothing.
    EXPECT_EQ(company.missions().confirmedKeys(), QStringList{QString::number(m->CleMission)});
}

} // namespace
