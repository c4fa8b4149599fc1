// Every way a session ends stops the position service: its timer and its
// sensor stop, and no position reaches the server after the end.

#include "TrelmoMobiliteContextFixture.h"
#include "views/ScreensFixture.h"

#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "views/AboutPanelView.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using screens::ScreenTest;
using screens::Sensor;

// Sets up a session that sends positions at intervals to the local gateway. Each test gets sending
// under way with sessionSendingPositions, ends the session in its own manner, then calls
// expectNothingSentAfterTheEnd.
class SessionEndTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        config = TrelmoMobiliteContext::deviceStore(QStringLiteral("config"));
        config->setValue(QStringLiteral("sendPosition"), amf::Value(true));
        config->setValue(QStringLiteral("sendPositionRepeat"), amf::Value(true));
        config->setValue(QStringLiteral("periodGPSValue"), amf::Value(1));
        ctx->platForm = Platform(QStringLiteral("http://127.0.0.1:%1").arg(gateway.port()));
        ctx->rootPlatform = ctx->platForm.path();
    }

    void TearDown() override
    {
        // The stores are emptied and the position service stopped while the context is still in
        // use, before the base takes its own part down, so the next test does not start with
        // sending on.
        config->clear();
        TrelmoMobiliteContext::deviceStore(QStringLiteral("login"))->clear();
        ctx->gpsManager->isActiveGeoloc = false;
        ctx->gpsManager->isActivePeriodic = false;
        ctx->gpsManager->stop();
        ScreenTest::TearDown();
    }

    GPSManager *gps() const { return ctx->gpsManager; }

    // Obtained from the context in SetUp; the fixture clears it but does not delete it.
    store::LocalStore *config = nullptr;

    // Periodic sending on, a fix known, and positions going out (the timer
    // sped up so that its ticks show within the test).
    void sessionSendingPositions()
    {
        ctx->loadSOContext();
        gps()->initializeGeolocalisation();
        ASSERT_TRUE(Sensor::source());
        Sensor::source()->deliver(45.75, 4.8333);
        ASSERT_TRUE(gps()->periodicTimer()->isActive());
        // The accessor gives a const timer; the cast lets the test restart it every 20 ms instead
        // of waiting for the configured period.
        const_cast<QTimer *>(gps()->periodicTimer())->start(20);
        // Requires sendings to have reached the gateway, since an end that follows no traffic
        // would prove nothing.
        WAIT_UNTIL(gateway.calls(QStringLiteral("sendCommand")).size() >= 2);
    }

    // After the end: timer and sensor stopped, the server told, and neither a
    // tick, a new fix nor a demand sends anything.
    void expectNothingSentAfterTheEnd()
    {
        EXPECT_FALSE(gps()->periodicTimer()->isActive());
        EXPECT_FALSE(gps()->IsActive());
        // The logout call travels on its own time, so it is awaited before the order of calls is
        // judged.
        WAIT_UNTIL(!gateway.calls(QStringLiteral("deconnexion")).isEmpty());
        // The sensor object may be gone once the service has stopped; if it is still there, a late
        // fix is pushed through it.
        if (Sensor::source())
            Sensor::source()->deliver(45.76, 4.84);
        EXPECT_FALSE(ctx->geolocaliser());
        // Room for about seven ticks of 20 ms, should the timer still be running.
        QTest::qWait(150);
        // Keeps the place of the last call of each kind in the gateway's log: sendCommand,
        // sendCommand, deconnexion gives 1 < 2. The last logout counts, because a test that ends
        // two sessions has rightful sendings between them. With no logout the index stays -1 and
        // the check fails.
        qsizetype deconnexion = -1;
        qsizetype lastSending = -1;
        const QList<GatewayCall> &calls = gateway.calls();
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls.at(i).operation == QLatin1String("deconnexion"))
                deconnexion = i;
            if (calls.at(i).operation == QLatin1String("sendCommand"))
                lastSending = i;
        }
        EXPECT_LT(lastSending, deconnexion) << "a position went out after the session ended";
    }
};

TEST_F(SessionEndTest, Logout)
{
    sessionSendingPositions();
    nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
    auto *home = qobject_cast<AccueilView *>(active());
    ASSERT_TRUE(home);
    home->closeButton()->click();
    expectNothingSentAfterTheEnd();
}

TEST_F(SessionEndTest, DisconnectionInAnAnswer)
{
    sessionSendingPositions();
    nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
    // The command arrives in an ordinary answer; handling it must report the disconnection and put
    // the login screen on top.
    EXPECT_TRUE(ctx->hasDisconnected(amf::makeList({fixture::command("deconnect", "Session", "Fin de session")}),
                                     active()));
    EXPECT_EQ(active()->objectName(), "LoginView");
    expectNothingSentAfterTheEnd();
}

TEST_F(SessionEndTest, RefusedConditionsOfUse)
{
    sessionSendingPositions();
    nav->pushView<AboutPanelView>(QVariantMap{{QStringLiteral("disclaime"), true}});
    auto *about = qobject_cast<AboutPanelView *>(active());
    ASSERT_TRUE(about);
    about->refuserButton()->click();
    expectNothingSentAfterTheEnd();
}

TEST_F(SessionEndTest, DisconnectionInTheLoginAnswer)
{
    // A login whose session the server ends in its own answer, with and
    // without a user.
    for (const bool withUser : {true, false}) {
        SCOPED_TRACE(withUser ? "with a user" : "without a user");
        sessionSendingPositions();
        // One pass gets a full login answer, the other a bare result object; both carry the same
        // disconnect command.
        auto answer = withUser ? fixture::answer() : RemoteObjectFactory::serveur_connexion_result();
        answer->commandes = amf::makeList({fixture::command("deconnect", "Connexion", "Licence expirée")});
        gateway.answer(QStringLiteral("connexion"), amf::Value(answer));
        // The log still holds the first pass's logouts, so the wait below looks for a count above
        // this one. Waiting for a non-empty list would end at once in the second pass.
        const qsizetype before = gateway.calls(QStringLiteral("deconnexion")).size();

        nav->pushView<LoginView>();
        auto *login = qobject_cast<LoginView *>(active());
        ASSERT_TRUE(login);
        login->login()->setText(QStringLiteral("jean"));
        login->pwd()->setText(QStringLiteral("secret"));
        login->societe()->setText(QStringLiteral("C1"));
        login->connectButton()->click();
        WAIT_UNTIL(gateway.calls(QStringLiteral("deconnexion")).size() > before);
        expectNothingSentAfterTheEnd();
        for (MessageBox *box : boxes())
            box->dispose();
        nav->popToFirstView();
        // The popped screen is deleted by the deferred deletes run next, so the pointer is dropped
        // first. Running them here means the next pass starts without the old screen.
        login = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
