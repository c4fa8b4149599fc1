// The session's pool across logins: each login loads the pool of its own
// user, and the pool of another user is never shown.
#include "TrelmoMobiliteContextFixture.h"

#include "model/Mission.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"

#include <gtest/gtest.h>

using namespace fixture;

namespace {

class MissionPoolLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSession();
        ctx = TrelmoMobiliteContext::instance();
        pool = ctx->MissionsPool;
        ASSERT_TRUE(pool);
        // Nothing leaves for the server here.
        pool->setTransport([](auto &&...) {});
        TrelmoMobiliteContext::deviceStore("login")->setValue("numeroVisuelClient", amf::Value("C1"));
    }
    void TearDown() override
    {
        pool->MissionsPool.clear();
        pool->Save();
        pool->ManageMissionsPool(); // nothing left: the timer stops
        pool->setTransport(nullptr);
        resetSession();
    }

    // Users of this test alone: a repeated run starts from empty stores.
    void loginAs(const QString &user)
    {
        static int run = 0;
        if (m_run == 0)
            m_run = ++run;
        auto a = answer();
        a->Utilisateur()->userId = user + QString::number(m_run);
        ctx->onConnect(a);
    }

    QList<int> keys() const
    {
        QList<int> out;
        for (const MissionPtr &m : pool->MissionsPool)
            out << m->CleMission;
        return out;
    }

    TrelmoMobiliteContext *ctx = nullptr;
    MissionPoolManager *pool = nullptr;
    int m_run = 0;
};

TEST_F(MissionPoolLoginTest, EachLoginShowsOnlyThatUsersMissions)
{
    loginAs("PREMIER");
    EXPECT_TRUE(pool->isTimerRunning()) << "the login starts the pool";
    auto m = std::make_shared<Mission>(12);
    m->PoserAnomalie("X", nullptr);
    pool->AddMission(m);
    pool->AddMission(std::make_shared<Mission>());
    ASSERT_EQ(keys(), (QList<int>{12, -1}));

    loginAs("SECOND");
    EXPECT_TRUE(keys().isEmpty());
    pool->AddMission(std::make_shared<Mission>(30));

    loginAs("PREMIER");
    EXPECT_EQ(keys(), (QList<int>{12, -1}));
    loginAs("SECOND");
    EXPECT_EQ(keys(), QList<int>{30});
}

TEST_F(MissionPoolLoginTest, ScansTakeTheConfiguredEventsOfTheSession)
{
    loginAs("PREMIER");
    ctx->FlashageConfig->AnomalieList = {std::make_shared<Anomalie>("AV", "Avarié")};
    Colis c(4);
    c.setCodeColis("A");
    c.setCodeAnomalie("AV");
    c.readColisFromObject(c.toStored());
    ASSERT_TRUE(c.AnomalieEvt());
    EXPECT_EQ(c.AnomalieEvt(), ctx->FlashageConfig->AnomalieList.first());
}

} // namespace
