/*
 * Runs a new user's first steps against a development server: login, home tiles, menu, logout, a
 * refused password, malformed requests and the positioning test. The fixture starts a server and
 * opens a window for each test, and the tests act on the window's controls, then wait for the
 * effect. Results are read on three sides: the views, the shared context and the counters of the
 * sample company. The positioning test also replaces the position sources of the context's GPS
 * manager and has to stop it before leaving.
 */
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/RemoteClassRegistry.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/GPSManager.h"
#include "views/AccueilView.h"
#include "views/ConfigurationView.h"
#include "views/LoginView.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/CarouselModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGeoPositionInfoSource>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A positioning plugin that starts and never gives a fix.
class SilentSource : public QGeoPositionInfoSource
{
public:
    // The source belongs to the given parent, which deletes it as any QObject child.
    explicit SilentSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {}
    // A default position is invalid, so a caller cannot take it for a last known fix.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    // All methods and no error: the source looks healthy, so that only its silence tells it from a
    // working one.
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // Accepts the request without ever emitting a position, as a desktop plugin without a receiver
    // may do.
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};

// The whole road of a new user against the development server: login, home
// tiles, menu.
class DevServerTest : public devserver::RoadTest
{
protected:
    // The application's skin, as main() installs it.
    static void SetUpTestSuite() { QApplication::setStyle(new TrelmoButtonSkin); }

    void SetUp() override
    {
        startServer();
        // Stops here when the server did not start, before a window is opened on it.
        ASSERT_FALSE(HasFatalFailure());
        openWindow();
    }

    void TearDown() override
    {
        closeWindow();
    }
};

} // namespace

TEST_F(DevServerTest, TheSampleUserSeesTilesAndMenu)
{
    fillLogin("Demo", "demo", "demo");
    AccueilView *home = nullptr;
    // The home view can be active before its tiles are loaded, so both are required.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        home = qobject_cast<AccueilView *>(window->navigator()->activeView());
        return home && home->tiles()->rowCount() > 0;
    }, 10000));
    EXPECT_GE(home->tiles()->rowCount(), 5);
    EXPECT_FALSE(home->dicoMenu().isEmpty());
    EXPECT_GE(ctx->menuCollection.size(), 10);
    EXPECT_TRUE(ctx->FlashageConfig->Actif);
    EXPECT_FALSE(ctx->dicoModels.isEmpty());
    // The currency placeholder is replaced by a value that the login brought into the context:
    // "[%devise]" becomes "€".
    EXPECT_EQ(ctx->dynamizeLabel("Total [%devise]"), "Total €");

    // The pointer rests off every control.
    QTest::mouseMove(window->windowHandle(), QPoint(window->width() - 1, window->height() - 1));
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("TRELMO_TEST_OUTPUT", QDir::tempPath());
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(window->grab().save(dir + "/road-home.png"));

    // Logging out tells the server.
    home->closeButton()->click();
    // Waited for on the server's side, since the click returns before the request has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return company.disconnections() == 1; }));
}

TEST_F(DevServerTest, AWrongPasswordIsRefusedWithTheServersText)
{
    fillLogin("demo", "wrong", "DEMO");
    // Other boxes may be shown, so the box is found by its title; its message must hold text too,
    // as the server's reason is what the user needs.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (MessageBox *b : messageboxes::shown(window.get())) {
            if (b->title() == "Erreur de connexion")
                return !b->message().isEmpty();
        }
        return false;
    }));
    // The refusal must leave the login view on top and the session closed.
    EXPECT_TRUE(qobject_cast<LoginView *>(window->navigator()->activeView()));
    EXPECT_FALSE(ctx->HasLoggedIn);
}

TEST_F(DevServerTest, BadRequestsAreRefusedAndTheServerGoesOn)
{
    EXPECT_TRUE(server.serveGateway(QByteArray()).isEmpty());
    // The length is given because the data holds zero bytes: read as a C string, it would end at
    // the first byte and repeat the empty case above.
    EXPECT_TRUE(server.serveGateway(QByteArray("\x00\x03\x00\x00\x00\x01\xff", 7)).isEmpty());
    // A normal login on the same server shows that the bad requests did not disturb it.
    fillLogin("demo", "demo", "DEMO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctx->HasLoggedIn; }));
}

TEST_F(DevServerTest, TheDevelopmentPositionPassesTheConfigurationTest)
{
    // The development launch mode's route, with a sensor that never gives a
    // fix standing for a desktop's positioning plugin.
    GPSManager *gps = ctx->gpsManager;
    gps->setPositionSource([] { return true; }, [](QObject *parent) { return new SilentSource(parent); });
    gps->setDebugPositionSource(GPSManager::nmeaReplay(GPSManager::simulatedLogPath()));

    fillLogin("demo", "demo", "DEMO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<AccueilView *>(window->navigator()->activeView()); }));
    window->navigator()->pushView<ConfigurationView>();
    auto *config = qobject_cast<ConfigurationView *>(window->navigator()->activeView());
    ASSERT_TRUE(config);
    QTest::mouseClick(config->sendPosition(), Qt::LeftButton);
    ASSERT_TRUE(config->sendPosition()->isChecked());
    // Null when no box is shown, which the callers use as a condition.
    auto lastBox = [&]() -> MessageBox * {
        const QList<MessageBox *> shown = messageboxes::shown(window.get());
        return shown.isEmpty() ? nullptr : shown.last();
    };
    // Pressed until the route has given its first position.
    auto answerBox = [&] {
        if (MessageBox *b = lastBox())
            QTest::mouseClick(b->okayBtn(), Qt::LeftButton);
        // A closed box may be waiting for its deferred deletion. Running it now keeps lastBox()
        // from finding a box that was already answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Each poll closes the box of the previous press, presses again and leaves up to 300 ms for a
    // position. A latitude of 0 stands for no position yet, so the first other value ends the
    // loop.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        answerBox();
        QTest::mouseClick(config->geolocTest(), Qt::LeftButton);
        return gps->Latitude() != 0 || QTest::qWaitFor([&] { return gps->Latitude() != 0; }, 300);
    }, 8000));
    // The last press may have left a box. It is cleared, and its absence checked, so that the
    // title awaited below can only come from the next press.
    answerBox();
    ASSERT_EQ(lastBox(), nullptr);
    QTest::mouseClick(config->geolocTest(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastBox() && lastBox()->title() == QStringLiteral("G\u00e9olocalis\u00e9"); }, 5000));

    // The manager is stopped before its debug source is changed. That source then becomes the
    // replay in mock mode and an empty factory otherwise.
    gps->isActiveGeoloc = false;
    gps->stop();
    gps->setDebugPositionSource(TrelmoMobiliteContext::isMock()
                                    ? GPSManager::nmeaReplay(GPSManager::simulatedLogPath())
                                    : GPSManager::SourceFactory());
}
