#include "views/ConfigurationView.h"

#include "ScreensFixture.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

namespace {

using screens::ScreenTest;
using screens::Sensor;

class ConfigurationViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The flag is reached through a static reference and outlives a test. One test below
        // switches it off, so it is set again each time.
        Sensor::present() = true;
        // Gives the settings screen a view to return to; tests recognise a closed screen by this
        // object name.
        nav->pushView([] {
            auto *menu = new ui::View;
            menu->setObjectName(QStringLiteral("MenuView"));
            return menu;
        });
    }

    // Builds a new view on each call, so a second call shows what a fresh screen reads back from
    // the stores and the context.
    ConfigurationView *open()
    {
        nav->pushView<ConfigurationView>();
        auto *view = qobject_cast<ConfigurationView *>(active());
        EXPECT_TRUE(view);
        return view;
    }

    static store::LocalStore *store(const char *name)
    {
        return TrelmoMobiliteContext::deviceStore(QString::fromLatin1(name));
    }

    // Starts the sensor and hands it a position.
    void fix(double latitude, double longitude)
    {
        GPSManager *gps = ctx->gpsManager;
        // Permission comes first and initialisation second, after which the source is expected to
        // exist. The fatal check keeps deliver from being called through a null source; it leaves
        // only this helper, not the calling test.
        gps->isActiveGeoloc = true;
        gps->initializeGeolocalisation();
        ASSERT_TRUE(Sensor::source());
        Sensor::source()->deliver(latitude, longitude);
    }

    // Returns an empty title when no box is shown, so it can be polled while waiting for one.
    QString lastBoxTitle() const
    {
        const QList<MessageBox *> shown = boxes();
        return shown.isEmpty() ? QString() : shown.last()->title();
    }
};

TEST_F(ConfigurationViewTest, NothingStoredGivesTheDefaults)
{
    ConfigurationView *view = open();
    EXPECT_EQ(view->title(), "Configuration");
    EXPECT_FALSE(view->sendPosition()->isChecked());
    EXPECT_FALSE(view->sendPositionRepeat()->isChecked());
    // Without a stored period the slider rests at its minimum, whatever that is, while the
    // scanning delay has a default of its own, 15.
    EXPECT_EQ(view->HSrepeatTime()->value(), view->HSrepeatTime()->minimum());
    EXPECT_EQ(view->idLastGPS()->text(), "Dernier envoi de position le : aucun");
    EXPECT_EQ(view->HSFlashageSendingTime()->value(), 15);
    // Asks whether the group would show if the view did, so the result does not depend on the
    // window being on screen.
    EXPECT_FALSE(view->FlashageColis()->isVisibleTo(view));
}

TEST_F(ConfigurationViewTest, ActivationReadsTheStores)
{
    // False is the telling value here: the OK test below leaves this box alone and finds true
    // stored.
    store("login")->setValue(QStringLiteral("saved"), false);
    store("login")->setValue(QStringLiteral("autologon"), true);
    store("config")->setValue(QStringLiteral("sendPosition"), true);
    store("config")->setValue(QStringLiteral("sendPositionRepeat"), true);
    store("config")->setValue(QStringLiteral("periodGPSValue"), 7);
    store("config")->setValue(QStringLiteral("lastGPSDate"), QStringLiteral("01/02/2025 10:11"));
    store("config")->setValue(QStringLiteral("DelayBeforeSending"), 30);
    // The scanning settings come from the context object, not from a store, and Actif decides
    // whether their group is shown. The delay is the exception, being read from the config store.
    ctx->FlashageConfig->Actif = true;
    ctx->FlashageConfig->DelayDistanceBeforeSending = 350;
    ctx->FlashageConfig->HideMissionAScanner = true;
    ConfigurationView *view = open();
    EXPECT_FALSE(view->savePass()->isChecked());
    EXPECT_TRUE(view->autoLogin()->isChecked());
    EXPECT_TRUE(view->sendPosition()->isChecked());
    EXPECT_TRUE(view->sendPositionRepeat()->isChecked());
    EXPECT_EQ(view->HSrepeatTime()->value(), 7);
    EXPECT_EQ(view->idLastGPS()->text(), "Dernier envoi de position le : 01/02/2025 10:11");
    EXPECT_EQ(view->HSFlashageSendingTime()->value(), 30);
    EXPECT_TRUE(view->FlashageColis()->isVisibleTo(view));
    EXPECT_TRUE(view->distanceEnvoi()->text().contains(QLatin1String("350")));
    EXPECT_TRUE(view->hideMissionsToDo()->isChecked());

    // The last position sent in this run wins over the stored one.
    ctx->gpsManager->lastSent = QStringLiteral("03/04/2025 12:00");
    // The screen is closed and opened again, so the label is checked on a view that read the newer
    // time itself.
    nav->popView();
    view = open();
    EXPECT_EQ(view->idLastGPS()->text(), "Dernier envoi de position le : 03/04/2025 12:00");
}

TEST_F(ConfigurationViewTest, OkStoresTheSettingsAndArmsTheTimer)
{
    ConfigurationView *view = open();
    view->autoLogin()->setChecked(true);
    view->sendPosition()->setChecked(true);
    view->sendPositionRepeat()->setChecked(true);
    view->HSrepeatTime()->setValue(5);
    view->HSFlashageSendingTime()->setValue(25);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);

    EXPECT_EQ(active()->objectName(), "MenuView");
    const store::LocalStore *config = store("config");
    EXPECT_TRUE(config->value(QStringLiteral("sendPosition")).toBool());
    EXPECT_TRUE(config->value(QStringLiteral("sendPositionRepeat")).toBool());
    EXPECT_EQ(config->value(QStringLiteral("periodGPSValue")).toDouble(), 5);
    // Nothing has been sent yet, so the stored date is empty and not the word aucun, which belongs
    // to the label only.
    EXPECT_EQ(config->value(QStringLiteral("lastGPSDate")).toString(), "");
    // Written even though the scanning group is hidden.
    EXPECT_EQ(config->value(QStringLiteral("DelayBeforeSending")).toDouble(), 25);
    // The delay goes to the store and to the context in the same step, so scanning sees the new
    // value without a restart.
    EXPECT_EQ(ctx->FlashageConfig->DelayBeforeSending, 25);
    EXPECT_TRUE(store("login")->value(QStringLiteral("autologon")).toBool());
    EXPECT_TRUE(store("login")->value(QStringLiteral("saved")).toBool());

    // The settings reached the position service: 5 minutes, every 300 s.
    GPSManager *gps = ctx->gpsManager;
    EXPECT_TRUE(gps->isActiveGeoloc);
    EXPECT_EQ(gps->periodInterval(), 300);
    // The timer checks below only make sense with a supported sensor, hence the fatal check.
    ASSERT_TRUE(gps->isGPSSupported());
    EXPECT_TRUE(gps->periodicTimer()->isActive());
    // The units change on the way: 5 minutes on the slider become 300 seconds in the service and
    // 300000 milliseconds in the timer.
    EXPECT_EQ(gps->periodicTimer()->interval(), 300000);

    // Periodic sending off: the timer stops.
    view = open();
    // The reopened view starts with the box checked from the store, so clearing it is a real
    // change that OK must pass on to the running timer.
    view->sendPositionRepeat()->setChecked(false);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_FALSE(gps->periodicTimer()->isActive());
}

TEST_F(ConfigurationViewTest, CancelAndBackWriteNothing)
{
    // The first pass leaves by the Cancel button and the second by the Back key; both start from
    // an empty store.
    for (int i = 0; i < 2; ++i) {
        ConfigurationView *view = open();
        view->sendPosition()->setChecked(true);
        view->HSFlashageSendingTime()->setValue(40);
        if (i == 0)
            QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        else
            window->dispatchKey(Qt::Key_Back);
        EXPECT_EQ(active()->objectName(), "MenuView");
        EXPECT_TRUE(store("config")->isEmpty());
        // The context's copy must keep the default as well, since moving the slider alone may not
        // change it.
        EXPECT_EQ(ctx->FlashageConfig->DelayBeforeSending, 15);
    }
}

TEST_F(ConfigurationViewTest, OkWithoutRememberingErasesThePassword)
{
    bool written = false;
    credentials->write(QStringLiteral("password"), QStringLiteral("secret"),
                       [&](credentials::CredentialStore::Result) { written = true; });
    // The write reports through a callback. Waiting for it makes sure that a password really is
    // stored before OK is asked to erase it.
    WAIT_UNTIL(written);
    ConfigurationView *view = open();
    view->savePass()->setChecked(false);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_FALSE(store("login")->value(QStringLiteral("saved")).toBool());
    bool read = false;
    // Starts with a text that is not empty, so an empty result can only come from the read.
    QString secret = QStringLiteral("unread");
    credentials->read(QStringLiteral("password"), [&](credentials::CredentialStore::Result, const QString &s) {
        secret = s;
        read = true;
    });
    WAIT_UNTIL(read);
    EXPECT_TRUE(secret.isEmpty());
}

TEST_F(ConfigurationViewTest, WipeKeepsLoginConfigAndListSettings)
{
    // These three stores must survive the wipe, and the menu store below must not. Each is flushed
    // first, so the wipe meets saved data and not just values in memory.
    for (const char *name : {"login", "config", "configContexte_C1"}) {
        store(name)->setValue(QStringLiteral("k"), QStringLiteral("v"));
        ASSERT_TRUE(store(name)->flush());
    }
    store::LocalStore *menu = MobileSharedObject::getLocal(QStringLiteral("menu"));
    menu->setValue(QStringLiteral("menu"), QStringLiteral("<menuitem/>"));
    ASSERT_TRUE(menu->flush());

    ConfigurationView *view = open();
    QTest::mouseClick(view->SOClear(), Qt::LeftButton);
    // The store is looked up again by name, so the check does not rest on the pointer taken before
    // the wipe.
    EXPECT_TRUE(MobileSharedObject::getLocal(QStringLiteral("menu"))->isEmpty());
    for (const char *name : {"login", "config", "configContexte_C1"})
        EXPECT_EQ(store(name)->value(QStringLiteral("k")).toString(), "v") << name;
    EXPECT_TRUE(boxes().isEmpty());
    // The wipe is silent and leaves the user on the settings screen.
    EXPECT_EQ(active(), view);
}

TEST_F(ConfigurationViewTest, PositionTestWithoutPermissionChangesNothing)
{
    ConfigurationView *view = open();
    // The send box is unchecked by default, so the button stops at the missing permission and does
    // not even activate the service.
    QTest::mouseClick(view->geolocTest(), Qt::LeftButton);
    EXPECT_EQ(lastBoxTitle(), "D\u00e9sactiv\u00e9 progiciel");
    EXPECT_EQ(boxes().last()->message(), "Vous n'avez pas autoris\u00e9 la transmission de votre position.");
    EXPECT_EQ(boxes().last()->icon(), Ressources::IC_INFO);
    EXPECT_FALSE(ctx->gpsManager->isActiveGeoloc);
    // A command that must not be sent can only be ruled out after giving it time to arrive.
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("sendCommand")).isEmpty());
}

TEST_F(ConfigurationViewTest, PositionTestWithoutFixOrSensor)
{
    struct Case
    {
        bool sensor;
        const char *title;
    };
    // With a sensor but no position delivered the button reports nothing received; without a
    // sensor it reports the phone's setting. Neither case sends a command.
    for (const Case &c : {Case{true, "Information non re\u00e7ue"}, Case{false, "D\u00e9sactiv\u00e9 t\u00e9l\u00e9phone"}}) {
        Sensor::present() = c.sensor;
        ConfigurationView *view = open();
        view->sendPosition()->setChecked(true);
        QTest::mouseClick(view->geolocTest(), Qt::LeftButton);
        EXPECT_EQ(lastBoxTitle(), c.title);
        // The service is active although OK was never pressed, because the button applies the
        // check box as it stands.
        EXPECT_TRUE(ctx->gpsManager->isActiveGeoloc);
        // Removes this pass's box, so the next pass reads its own title.
        boxes().last()->dispose();
        nav->popView();
    }
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("sendCommand")).isEmpty());
}

TEST_F(ConfigurationViewTest, PositionTestSaysSentOnlyOnceTheServerAnswered)
{
    // The position must be known before the button is pressed; otherwise the test would end in the
    // nothing received case.
    fix(45.75, 4.8333);
    gateway.answer(QStringLiteral("sendCommand"), amf::Value(amf::ObjectPtr(RemoteObjectFactory::serveur_reponse())));
    // Holds the answer back for 300 ms, which leaves time to check the state between click and
    // answer.
    gateway.delay(QStringLiteral("sendCommand"), 300);
    ConfigurationView *view = open();
    view->sendPosition()->setChecked(true);
    QTest::mouseClick(view->geolocTest(), Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty()); // not before the answer
    EXPECT_TRUE(ctx->lastGPSSent().isEmpty()) << "the last sent time moved before the server answered";
    EXPECT_EQ(view->idLastGPS()->text(), ConfigurationView::lLastGPS + QStringLiteral("aucun"));
    WAIT_UNTIL((lastBoxTitle()) == (QStringLiteral("G\u00e9olocalis\u00e9")));
    EXPECT_EQ(boxes().last()->message(), "La position GPS a bien \u00e9t\u00e9 envoy\u00e9e.");
    EXPECT_FALSE(ctx->lastGPSSent().isEmpty());
    EXPECT_EQ(view->idLastGPS()->text(), ConfigurationView::lLastGPS + ctx->lastGPSSent());

    const QList<GatewayCall> calls = gateway.calls(QStringLiteral("sendCommand"));
    ASSERT_EQ(calls.size(), 1);
    const amf::ArrayPtr pairs = calls.at(0).argument(1).toArray();
    ASSERT_TRUE(pairs);
    // One press sends one command with a single pair in its list.
    ASSERT_EQ(pairs->dense.size(), 1);
    const auto pair = RemoteObjectFactory::pair(pairs->dense.at(0));
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->type, "geolocalisation");
    // Longitude goes first: a fix at latitude 45.75 and longitude 4.8333 is sent as 4.8333|45.75|.
    // What follows the second bar is not compared.
    EXPECT_TRUE(pair->valeur.startsWith(QLatin1String("4.8333|45.75|"))) << pair->valeur.toStdString();
}

TEST_F(ConfigurationViewTest, PositionTestFaultSaysItFailed)
{
    fix(45.75, 4.8333);
    // The server's own text, refus, has to reach the user in the box.
    gateway.fault(QStringLiteral("sendCommand"), QStringLiteral("Server.Error"), QStringLiteral("refus"),
                  QStringLiteral("d"));
    ConfigurationView *view = open();
    view->sendPosition()->setChecked(true);
    QTest::mouseClick(view->geolocTest(), Qt::LeftButton);
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_NE(lastBoxTitle(), "G\u00e9olocalis\u00e9");
    EXPECT_TRUE(boxes().last()->message().contains(QLatin1String("refus")));
    EXPECT_TRUE(ctx->lastGPSSent().isEmpty());
    QTest::qWait(50);
    // The extra wait would reveal a second box for the same fault.
    EXPECT_EQ(boxes().size(), 1);
}

} // namespace

namespace {

TEST_F(ConfigurationViewTest, BoxesAndSlidersAreSizedForAFingerAndCaptionsToggle)
{
    // Shows the scanning group, so that its slider is laid out and can be measured as well.
    ctx->FlashageConfig->Actif = true;
    ConfigurationView *view = open();
    QTest::qWait(20);
    // The smallest width and height, in pixels, accepted for a touch target.
    constexpr int kFinger = 32;
    for (QCheckBox *box : {view->savePass(), view->autoLogin(), view->sendPosition(), view->sendPositionRepeat()}) {
        // The style is asked for the rectangle it reserves for the indicator, since the widget's
        // own size also covers the caption and would hide a small box.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_GE(indicator.width(), kFinger) << qPrintable(box->objectName());
        EXPECT_GE(indicator.height(), kFinger) << qPrintable(box->objectName());
    }
    for (QSlider *slider : {view->HSrepeatTime(), view->HSFlashageSendingTime()}) {
        // QSlider keeps its own option setup protected, so the orientation, range and position
        // that the handle's rectangle depends on are copied by hand.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->value();
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        EXPECT_GE(handle.width(), kFinger) << qPrintable(slider->objectName());
        EXPECT_GE(handle.height(), kFinger) << qPrintable(slider->objectName());
    }

    // The periodic sending's caption stands beside its box: a tap on it
    // toggles the box.
    auto *caption = view->findChild<QLabel *>(QStringLiteral("labelRepeat"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Envoi p\u00e9riodique");
    // The toggle checks below assume a box that starts unchecked.
    ASSERT_FALSE(view->sendPositionRepeat()->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(view->sendPositionRepeat()->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(view->sendPositionRepeat()->isChecked());
    // And a tap on a box's own text as well.
    const bool before = view->autoLogin()->isChecked();
    // The click lands at x = 62, 30 pixels past the minimum indicator width and at mid height, so
    // it meets the text and not the box.
    QTest::mouseClick(view->autoLogin(), Qt::LeftButton, {},
                      QPoint(kFinger + 30, view->autoLogin()->height() / 2));
    EXPECT_NE(view->autoLogin()->isChecked(), before);
}

TEST_F(ConfigurationViewTest, Screenshot)
{
    ctx->FlashageConfig->Actif = true;
    // Stored values different from the defaults make the picture show a screen in use.
    store("config")->setValue(QStringLiteral("sendPosition"), true);
    store("config")->setValue(QStringLiteral("periodGPSValue"), 10);
    store("config")->setValue(QStringLiteral("lastGPSDate"), QStringLiteral("05/03/2025 14:20"));
    open();
    // Lets layout and painting finish before the picture is taken.
    QTest::qWait(50);
    saveScreenshot(QStringLiteral("configuration.png"));
    for (const QString &text : {QStringLiteral("Configuration"), QStringLiteral("Flashage des colis"),
                                QStringLiteral("Autoriser l'envoi de la position")})
        EXPECT_TRUE(shows(text)) << text.toStdString();
}

} // namespace
