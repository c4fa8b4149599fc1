#pragma once

// What the screen tests share: a phone window with a first screen standing
// for the login, the session context on stores of a folder of its own, a
// loopback gateway that the proxy has logged in to, and a position sensor
// the test drives.

#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/User.h"
#include "model/FlashageConfiguration.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "services/utilities/GPSManager.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ZunoPopupManager.h"
#include "support/Screenshot.h"
#include "support/TestGateway.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>

#include <QDir>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

// Runs the event loop until the condition holds; fails the test after 5 s.
#define WAIT_UNTIL(condition) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << #condition

namespace screens {

// A position sensor that delivers what the test gives it.
class FakeSource : public QGeoPositionInfoSource
{
public:
    explicit FakeSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { running = true; }
    void stopUpdates() override { running = false; }
    void requestUpdate(int) override {}
    void deliver(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTime()));
    }
    bool running = false;
};

// The sensor of the run (the position service makes it once).
struct Sensor
{
    static bool &present()
    {
        static bool value = true;
        return value;
    }
    static QPointer<FakeSource> &source()
    {
        static QPointer<FakeSource> value;
        return value;
    }
    static void install()
    {
        static bool done = false;
        if (done)
            return;
        done = true;
        GPSManager *gps = TrelmoMobiliteContext::instance()->gpsManager;
        gps->setDebugPositionSource({});
        gps->setPositionSource([] { return present(); },
                               [](QObject *parent) { return (source() = new FakeSource(parent)).data(); });
    }
};

class ScreenTest : public ::testing::Test
{
protected:
    // The skin the application installs, so the screens look as they do there.
    static void SetUpTestSuite()
    {
        if (!qobject_cast<TrelmoButtonSkin *>(QApplication::style()))
            QApplication::setStyle(new TrelmoButtonSkin);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        stores = std::make_unique<store::LocalStores>(dir.filePath(QStringLiteral("stores")),
                                                      &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
        ctx = TrelmoMobiliteContext::instance();
        credentials = new credentials::MemoryCredentialStore;
        ctx->setCredentialStore(credentials);
        Sensor::install();

        ctx->HasLoggedIn = true;
        ctx->numclient = QStringLiteral("C1");
        ctx->skprog = QStringLiteral("ABC");
        ctx->version = QStringLiteral("v94");
        ctx->userCode = QStringLiteral("U1");
        ctx->menuCollection.clear();
        ctx->menuCarousel.clear();
        ctx->purgeDictionaries();
        ctx->FlashageConfig->Actif = false;
        ctx->FlashageConfig->DelayBeforeSending = 15;
        ctx->FlashageConfig->DelayDistanceBeforeSending = 200;
        ctx->FlashageConfig->HideMissionAScanner = false;
        // The position service as at start: a sensor, no position known.
        GPSManager *gps = ctx->gpsManager;
        Sensor::present() = true;
        gps->isActiveGeoloc = true;
        gps->initializeGeolocalisation();
        if (Sensor::source())
            Sensor::source()->deliver(0, 0);
        gps->isActiveGeoloc = false;
        gps->isActivePeriodic = false;
        gps->lastSent.clear();
        forgetPosition();
        gps->stop();
        timeoutBefore = AMFProxy::instance()->timeoutMs();
        platformBefore = AMFProxy::instance()->platform();

        login();

        window = std::make_unique<ui::MobileWindow>();
        window->resize(ui::MobileWindow::DefaultSize);
        window->show();
        nav = window->navigator();
        nav->pushView([] {
            auto *first = new ui::View;
            first->setObjectName(QStringLiteral("LoginView"));
            return first;
        });
    }

    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        messageboxes::disposeAll(window.get());
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AMFProxy::instance()->faultfuncCallback = {};
        AMFProxy::instance()->setTimeoutMs(timeoutBefore);
        AMFProxy::instance()->setPlatform(platformBefore);
        ctx->gpsManager->isActiveGeoloc = false;
        ctx->gpsManager->stop();
        MobileSharedObject::setStores(nullptr);
    }

    // The position service outlives the tests: no fix and a sensor present,
    // whatever the test before left.
    static void forgetPosition()
    {
        Sensor::present() = true;
        GPSManager *gps = TrelmoMobiliteContext::instance()->gpsManager;
        const bool allowed = gps->isActiveGeoloc;
        gps->isActiveGeoloc = true;
        gps->initializeGeolocalisation(); // asks again whether there is a sensor
        if (Sensor::source() && (gps->Latitude() != 0 || gps->Longitude() != 0))
            Sensor::source()->deliver(0, 0);
        gps->isActiveGeoloc = allowed;
    }

    // The proxy logs in to the gateway, so that later calls carry a user.
    void login()
    {
        auto answer = RemoteObjectFactory::serveur_connexion_result();
        answer->setUtilisateur(amf::make<User>());
        answer->Utilisateur()->userId = QStringLiteral("U1");
        answer->Utilisateur()->skProg = QStringLiteral("abc");
        answer->Utilisateur()->setUserName(QStringLiteral("Marie Durand"));
        loginAnswer = answer;
        gateway.answer(QStringLiteral("connexion"), amf::Value(amf::ObjectPtr(answer)));
        AMFProxy::instance()->setPlatform(Platform(QStringLiteral("http://127.0.0.1:%1/").arg(gateway.port())));
        AMFProxy::instance()->setTimeoutMs(120000);
        auto outcome = std::make_shared<int>(0); // 1 logged in, 2 failed
        AMFProxy::instance()->connect(RemoteObjectFactory::client_connexion(), gateway.url().toString(),
                                      [outcome](const amf::Ptr<Serveur_Connexion_Result> &) { *outcome = 1; },
                                      [outcome](const QString &) { *outcome = 2; });
        WAIT_UNTIL(*outcome != 0);
        ASSERT_EQ(*outcome, 1);
    }

    // The message boxes on show, back to front.
    QList<MessageBox *> boxes() const
    {
        return messageboxes::shown(window.get());
    }

    ui::View *active() const { return nav->activeView(); }

    // Where the screenshots go.
    static QString outputPath(const QString &name)
    {
        QString folder = qEnvironmentVariable("TRELMO_TEST_OUTPUT");
        if (folder.isEmpty())
            folder = QDir::tempPath();
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }

    // Saves the window as name, the pointer resting off every control, and
    // gives back the picture saved.
    QImage saveScreenshot(const QString &name)
    {
        const QFileInfo path(outputPath(name));
        return screenshot::save(*window, path.absolutePath(), path.fileName());
    }
    // What a person can read on the window now.
    QStringList shownTexts() const { return screenshot::shownTexts(*window); }
    // Some text on show holds `text`.
    bool shows(const QString &text) const
    {
        const QStringList texts = shownTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(text); });
    }

    QTemporaryDir dir;
    int timeoutBefore = 0;
    Platform platformBefore{Platform::defaultRoot()};
    std::unique_ptr<store::LocalStores> stores;
    TestGateway gateway{&RemoteClassRegistry::instance()};
    TrelmoMobiliteContext *ctx = nullptr;
    credentials::MemoryCredentialStore *credentials = nullptr;
    amf::Ptr<Serveur_Connexion_Result> loginAnswer;
    std::unique_ptr<ui::MobileWindow> window;
    ui::Navigator *nav = nullptr;
};

} // namespace screens
