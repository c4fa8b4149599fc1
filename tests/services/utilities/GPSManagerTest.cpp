/*
 * Checks the position service from sensor fix to sent pair, with the sensor, the clock and the
 * server replaced by the test. Starting the service creates a source through a factory, each
 * accepted fix updates the held position, and a send hands one pair to a callback whose answer the
 * test gives when it chooses. This makes the states between sending and answering visible, as well
 * as the effects of stopping, refused access and stored settings. Later tests use Qt's NMEA reader
 * instead of the fake sensor to check the update interval, the order of fixes and the development
 * replay.
 */
#include "platform/amf/Ptr.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"
#include "services/utilities/GPSManager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sensor driven by the test; like a real one, it reports nothing while
// stopped.
class FakeSource : public QGeoPositionInfoSource
{
public:
    // The parent comes from the service, which ties the life of the source to it.
    explicit FakeSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {}

    void fix(double latitude, double longitude, double accuracy)
    {
        // The fix carries the real current time while the service has the test's clock, so the
        // times expected below can come only from that clock.
        QGeoPositionInfo info(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
        info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, accuracy);
        if (running)
            Q_EMIT positionUpdated(info);
    }
    void refuse()
    {
        // The error is stored before the signal goes out, so a handler that asks error() gets the
        // same answer. Unlike a fix, a refusal is reported even when the source is stopped.
        lastError = AccessError;
        Q_EMIT errorOccurred(AccessError);
    }

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return lastError; }
    void startUpdates() override { running = true; }
    void stopUpdates() override { running = false; }
    void requestUpdate(int) override {}

    bool running = false;
    Error lastError = NoError;
};

class GPSManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty debug source makes the service use the factory set below. With a replay in
        // place the fake sensor would not be created.
        gps.setDebugPositionSource({});
        // The first function tells whether there is a sensor, the second creates it. Both read the
        // fixture when called, so a test can change hasSensor later.
        gps.setPositionSource([this] { return hasSensor; },
                              [this](QObject *parent) {
                                  source = new FakeSource(parent);
                                  return source.data();
                              });
        gps.setClock([this] { return now; });
        // The callback is kept rather than called, which leaves the sending open until answer() is
        // used.
        gps.setSender([this](const QList<amf::Ptr<Pair>> &pairs, const GPSManager::Done &done) {
            sent.append(pairs);
            pending.append(done);
        });
    }

    // The server answers (or fails) the oldest sending still waiting.
    void answer(bool answered = true)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(pending.isEmpty());
        // The callback is taken off the list before it runs, so a new sending started from within
        // it would queue behind a list already up to date.
        pending.takeFirst()(answered);
    }

    // Sending allowed, sensor started, one fix received.
    void locate(double latitude, double longitude, double accuracy = 15.3)
    {
        // Leave to send is given first, so a test that calls this can go straight on to sending.
        gps.isActiveGeoloc = true;
        gps.initializeGeolocalisation();
        ASSERT_TRUE(source);
        source->fix(latitude, longitude, accuracy);
    }

    store::LocalStore *configStore()
    {
        // Opened on first use. The directory belongs to one test, so settings do not carry over to
        // the next, but later calls within a test reach the same stores.
        if (!stores)
            stores = std::make_unique<store::LocalStores>(dir.path(), nullptr);
        return stores->open(QStringLiteral("config"));
    }

    bool hasSensor = true;
    // Half past midnight, the hour that the service writes as 24.
    QDateTime now = QDateTime(QDate(2025, 3, 6), QTime(0, 30), Qt::LocalTime);
    QList<amf::Ptr<Pair>> sent;
    QList<GPSManager::Done> pending;
    // Becomes null by itself when the service deletes its source, so the ASSERT checks on it are
    // meaningful.
    QPointer<FakeSource> source;
    QTemporaryDir dir;
    // Declared after the directory so that the stores are closed before their folder is removed.
    std::unique_ptr<store::LocalStores> stores;
    // Declared last and therefore destroyed first, while the members that its callbacks capture
    // still exist.
    GPSManager gps;
};

TEST_F(GPSManagerTest, SendsThePositionPair)
{
    locate(45.75, 4.8333, 15.3);
    EXPECT_EQ(gps.Latitude(), 45.75);
    EXPECT_EQ(gps.Longitude(), 4.8333);
    now = now.addSecs(3600); // the time taken is the fix's arrival, not the send's
    ASSERT_TRUE(gps.sendGPSLocation());
    ASSERT_EQ(sent.size(), 1);
    const amf::Ptr<Pair> &pair = sent.at(0);
    EXPECT_EQ(pair->type, QStringLiteral("geolocalisation"));
    EXPECT_EQ(pair->cle, QStringLiteral("geoloc"));
    // Longitude comes before latitude, then the accuracy and the time. Half past midnight is
    // written 24:30 under the same date.
    EXPECT_EQ(pair->valeur, QStringLiteral("4.8333|45.75|15.3|06/03/2025 24:30"));
    EXPECT_TRUE(RemoteObjectFactory::pair(pair)) << "not a pair of the edition's family";
    EXPECT_TRUE(gps.lastSent.isEmpty()) << "moved before the server answered";
    answer();
    EXPECT_EQ(gps.lastSent, QStringLiteral("06/03/2025 24:30"));

    // Without a newer fix the same position goes again, with the same time.
    ASSERT_TRUE(gps.sendGPSLocation());
    // A repeat is a full sending of its own, allowed because the first one has been answered.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(1)->valeur, pair->valeur);
}

TEST_F(GPSManagerTest, OneSendingAtATimeAndTheTimeMovesOnTheAnswer)
{
    locate(45.75, 4.8333);
    ASSERT_TRUE(gps.sendGPSLocation());
    EXPECT_TRUE(gps.isSending());
    // Ticks and demands while it waits send nothing.
    EXPECT_FALSE(gps.sendGPSLocation());
    EXPECT_FALSE(gps.sendGPSLocation());
    EXPECT_EQ(sent.size(), 1);

    // A fault frees the way and leaves the time as it was.
    gps.lastSent = QStringLiteral("05/03/2025 18:00");
    answer(false);
    EXPECT_FALSE(gps.isSending());
    EXPECT_EQ(gps.lastSent, QStringLiteral("05/03/2025 18:00"));

    now = QDateTime(QDate(2025, 3, 6), QTime(13, 5), Qt::LocalTime);
    // A new fix brings its own time, so the next answer moves lastSent to 13:05.
    source->fix(45.76, 4.84, 5);
    ASSERT_TRUE(gps.sendGPSLocation());
    EXPECT_EQ(sent.size(), 2);
    answer(true);
    EXPECT_EQ(gps.lastSent, QStringLiteral("06/03/2025 13:05"));
    EXPECT_TRUE(gps.sendGPSLocation());
}

TEST_F(GPSManagerTest, AfterStopNothingIsSentAndALateAnswerIsNobodys)
{
    store::LocalStore *config = configStore();
    config->setValue(QStringLiteral("sendPosition"), amf::Value(true));
    config->setValue(QStringLiteral("sendPositionRepeat"), amf::Value(true));
    // One minute is far longer than the test runs, so the timer does not add sendings to the
    // count.
    config->setValue(QStringLiteral("periodGPSValue"), amf::Value(1));
    gps.applyStoredSettings(*config);
    locate(45.75, 4.8333);
    ASSERT_TRUE(gps.sendGPSLocation());

    gps.stop();
    // Stopping gives up the open sending at once instead of waiting for its answer, which may come
    // much later.
    EXPECT_FALSE(gps.isSending());
    EXPECT_FALSE(gps.sendGPSLocation()) << "sent after the session ended";
    answer(true); // the answer of the ended session's sending
    // Had the old answer still counted, the time of the ended session's fix would stand here.
    EXPECT_TRUE(gps.lastSent.isEmpty());
    EXPECT_EQ(sent.size(), 1);

    // The next session's login loads the settings: sending again.
    gps.applyStoredSettings(*config);
    EXPECT_TRUE(gps.periodicTimer()->isActive());
    // The position from before the stop is still held, so this sending needs no new fix. The late
    // answer has not left the service blocked either.
    EXPECT_TRUE(gps.sendGPSLocation());
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(GPSManagerTest, PositionTimeWritesHoursFrom01To24)
{
    // Only the hour 0 is rewritten, to 24, and the date is not moved back: 00:00 on 6 March reads
    // 06/03/2025 24:00.
    const QPair<QTime, const char *> cases[] = {
        {QTime(0, 30), "06/03/2025 24:30"}, {QTime(0, 0), "06/03/2025 24:00"}, {QTime(1, 5), "06/03/2025 01:05"},
        {QTime(13, 5), "06/03/2025 13:05"}, {QTime(23, 59), "06/03/2025 23:59"},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(GPSManager::positionTime(QDateTime(QDate(2025, 3, 6), time)), QString::fromLatin1(text)) << text;
}

TEST_F(GPSManagerTest, NothingIsSentWithoutLeaveOrPosition)
{
    struct Case
    {
        const char *label;
        bool allowed;
        double latitude, longitude;
        bool withSender;
    };
    // A coordinate of exactly 0 counts as missing, even when the other one is set. Each row has
    // one reason to refuse, apart from the row with both at 0.
    const Case cases[] = {
        {"sending not allowed", false, 45.75, 4.8333, true},
        {"latitude 0", true, 0, 4.8333, true},
        {"longitude 0", true, 45.75, 0, true},
        {"no position", true, 0, 0, true},
        {"nobody to send to", true, 45.75, 4.8333, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh service for each row, since the one in the fixture already has a sender.
        GPSManager manager;
        QPointer<FakeSource> fake;
        QList<amf::Ptr<Pair>> out;
        manager.setDebugPositionSource({});
        manager.setPositionSource([] { return true; }, [&](QObject *parent) { return (fake = new FakeSource(parent)).data(); });
        if (c.withSender)
            manager.setSender([&](const QList<amf::Ptr<Pair>> &pairs, const GPSManager::Done &) { out.append(pairs); });
        // Set beforehand so that a refused sending can be seen to leave the time alone.
        manager.lastSent = QStringLiteral("05/03/2025 18:00");
        manager.isActiveGeoloc = true;
        manager.initializeGeolocalisation();
        fake->fix(c.latitude, c.longitude, 10);
        // Leave is withdrawn after the fix has arrived, so in the first row a position is held and
        // the missing leave is what stops the sending.
        manager.isActiveGeoloc = c.allowed;
        EXPECT_FALSE(manager.sendGPSLocation());
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(manager.lastSent, QStringLiteral("05/03/2025 18:00"));
    }
}

TEST_F(GPSManagerTest, StoredSettingsArmThePeriodicTimer)
{
    struct Case
    {
        const char *label;
        amf::Value sendPosition, repeat, period;
        bool sensor;
        int expectedMs; // 0: stopped
    };
    // The period is in minutes, cut to a whole number: 2.5 becomes 2 and so 120000 ms. Without a
    // period, or with 0, the timer runs every 15000 ms. Both flags must be the boolean true; the
    // text "true" and the number 1 do not count.
    const Case cases[] = {
        {"5 minutes, both on", amf::Value(true), amf::Value(true), amf::Value(5), true, 300000},
        {"a fraction is dropped", amf::Value(true), amf::Value(true), amf::Value(2.5), true, 120000},
        {"no period stored", amf::Value(true), amf::Value(true), amf::Value(), true, 15000},
        {"zero is not a period", amf::Value(true), amf::Value(true), amf::Value(0), true, 15000},
        {"periodic off", amf::Value(true), amf::Value(false), amf::Value(5), true, 0},
        {"sending off", amf::Value(false), amf::Value(true), amf::Value(5), true, 0},
        {"flags absent", amf::Value(), amf::Value(), amf::Value(5), true, 0},
        {"flags of the wrong type", amf::Value("true"), amf::Value(1), amf::Value(5), true, 0},
        {"no sensor", amf::Value(true), amf::Value(true), amf::Value(5), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        GPSManager manager;
        manager.setDebugPositionSource({});
        manager.setPositionSource([&] { return c.sensor; }, [](QObject *parent) { return new FakeSource(parent); });
        store::LocalStore *config = configStore();
        // All rows share one store, so what the previous row wrote has to go first.
        config->clear();
        for (const auto &[key, value] : {QPair<const char *, amf::Value>{"sendPosition", c.sendPosition},
                                         {"sendPositionRepeat", c.repeat},
                                         {"periodGPSValue", c.period}}) {
            // An undefined value stands for a setting that is not stored, so it is left out rather
            // than written.
            if (!value.isUndefined())
                config->setValue(QString::fromLatin1(key), value);
        }
        config->setValue(QStringLiteral("lastGPSDate"), amf::Value("05/03/2025 18:00"));
        manager.applyStoredSettings(*config);
        EXPECT_EQ(manager.periodicTimer()->isActive(), c.expectedMs != 0);
        if (c.expectedMs) {
            EXPECT_EQ(manager.periodicTimer()->interval(), c.expectedMs);
            EXPECT_FALSE(manager.periodicTimer()->isSingleShot());
        }
        // The time of the last sending is restored in every row, even where the timer stays off.
        EXPECT_EQ(manager.lastSent, QStringLiteral("05/03/2025 18:00"));
        EXPECT_TRUE(sent.isEmpty()) << "nothing goes at the start itself";
    }
}

TEST_F(GPSManagerTest, DistanceInMetres)
{
    // Without a position the answer is 0, the same as for standing on the spot, so 0 alone does
    // not prove that a position is known.
    EXPECT_EQ(gps.getDistanceM(45, 4.8333), 0) << "no position yet";
    locate(46, 4.8333);
    // One degree of latitude on a sphere of radius 6378137 m is 6378137 x pi / 180, about
    // 111319.49 m.
    EXPECT_NEAR(gps.getDistanceM(45, 4.8333), 111319.49, 0.01);
    EXPECT_NEAR(gps.getDistanceM(46, 4.8333), 0, 1e-9);
    // A degree of longitude shrinks with the cosine of the latitude, here to about 77.3 km. The
    // expected length follows the parallel, so a wider margin is left for a path that does not.
    EXPECT_NEAR(gps.getDistanceM(46, 5.8333), 111319.49 * std::cos(46 * M_PI / 180), 20);
}

TEST_F(GPSManagerTest, RefusalAtStartForgetsThePositionLaterOneKeepsIt)
{
    locate(45.75, 4.8333);
    // What decides is whether a fix has come since the latest start. The one taken by locate()
    // belongs to the start before, so the refusal that follows clears the position.
    gps.initializeGeolocalisation(); // the home screen again: a new start
    source->refuse();
    EXPECT_TRUE(gps.IsMute());
    EXPECT_FALSE(gps.IsActive());
    EXPECT_FALSE(gps.isGPSSupported());
    EXPECT_FALSE(source->running);
    EXPECT_EQ(gps.Latitude(), 0);
    EXPECT_EQ(gps.Longitude(), 0);
    EXPECT_EQ(gps.statut(), QStringLiteral("Mute:true/isRunning:false/isGPS:false"));
    // With both coordinates back at 0 there is nothing to send, although leave is still given.
    EXPECT_FALSE(gps.sendGPSLocation());

    // Access given back: the next start listens again.
    gps.initializeGeolocalisation();
    source->fix(45.76, 4.84, 8);
    EXPECT_FALSE(gps.IsMute());
    EXPECT_EQ(gps.statut(), QStringLiteral("Mute:false/isRunning:true/isGPS:true"));

    // Refused while listening, after a fix: the last position stays and goes.
    source->refuse();
    // A fix has arrived since this start, so the refusal keeps the position and it can still be
    // sent.
    EXPECT_EQ(gps.Latitude(), 45.76);
    EXPECT_TRUE(gps.sendGPSLocation());
}

TEST_F(GPSManagerTest, StopEndsTimerAndSensor)
{
    store::LocalStore *config = configStore();
    config->setValue(QStringLiteral("sendPosition"), amf::Value(true));
    config->setValue(QStringLiteral("sendPositionRepeat"), amf::Value(true));
    config->setValue(QStringLiteral("periodGPSValue"), amf::Value(5));
    gps.applyStoredSettings(*config);
    // The settings arm the timer and locate() starts the sensor, so both are running before the
    // stop.
    locate(45.75, 4.8333);
    ASSERT_TRUE(gps.periodicTimer()->isActive());
    ASSERT_TRUE(source->running);

    gps.stop();
    EXPECT_FALSE(gps.periodicTimer()->isActive());
    EXPECT_FALSE(source->running);
    EXPECT_FALSE(gps.IsActive());
    source->running = true; // a stray late fix is not taken
    // Setting the flag by hand gets the fix past the fake's own check, so it is the service that
    // has to ignore it. The latitude stays 45.75.
    source->fix(10, 10, 1);
    EXPECT_EQ(gps.Latitude(), 45.75);
}

TEST_F(GPSManagerTest, StartAsksForUpdatesEveryTenSeconds)
{
    QPointer<QNmeaPositionInfoSource> nmea;
    // The log stays empty, as the test needs the interval asked for and no fixes.
    QBuffer log;
    gps.setPositionSource([] { return true; }, [&](QObject *parent) {
        nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        nmea->setDevice(&log);
        return nmea.data();
    });
    gps.isActiveGeoloc = true;
    gps.initializeGeolocalisation();
    ASSERT_TRUE(nmea);
    EXPECT_EQ(nmea->updateInterval(), GPSManager::kUpdateIntervalMs);
    // The check above ties the source to the constant; this one fixes the constant itself at ten
    // seconds.
    EXPECT_EQ(GPSManager::kUpdateIntervalMs, 10000);
    // The service outlives this function but the buffer does not, so the source is stopped while
    // its device still exists.
    gps.stop();
}

// Qt's NMEA source replaying a log at the pace of its time stamps. The
// service's 10 s request would hold back all but the latest fix of each
// interval, so the replay takes note of it and plays every fix.
class EveryFixNmeaSource : public QNmeaPositionInfoSource
{
public:
    explicit EveryFixNmeaSource(QObject *parent)
        : QNmeaPositionInfoSource(SimulationMode, parent)
    {}
    void setUpdateInterval(int ms) override
    {
        // The wish of the service is noted for the test, while the base class gets 0 and so passes
        // on every fix.
        requested = ms;
        QNmeaPositionInfoSource::setUpdateInterval(0);
    }
    // Stays at -1 until an interval has been asked for, which no real request would look like.
    int requested = -1;
};

TEST_F(GPSManagerTest, NmeaLogDeliversItsFixesInOrder)
{
    // Three fixes 100 ms apart; lines as a receiver writes them.
    QByteArray nmea = "$GPRMC,120000.00,A,4545.0000,N,00449.9980,E,000.0,000.0,060325,,,A*5E\r\n"
                      "$GPGGA,120000.00,4545.0000,N,00449.9980,E,1,08,1.0,170.0,M,47.0,M,,*62\r\n"
                      "$GPRMC,120000.10,A,4545.0600,N,00450.0580,E,000.0,000.0,060325,,,A*54\r\n"
                      "$GPGGA,120000.10,4545.0600,N,00450.0580,E,1,08,2.0,170.0,M,47.0,M,,*6B\r\n"
                      "$GPRMC,120000.20,A,4545.1200,N,00450.1180,E,000.0,000.0,060325,,,A*57\r\n"
                      "$GPGGA,120000.20,4545.1200,N,00450.1180,E,1,08,3.0,170.0,M,47.0,M,,*69\r\n";
    QBuffer log(&nmea);
    QPointer<EveryFixNmeaSource> replay;
    gps.setPositionSource([] { return true; }, [&](QObject *parent) {
        replay = new EveryFixNmeaSource(parent);
        replay->setDevice(&log);
        // Qt needs this range error to work out an accuracy from the HDOP in the log.
        replay->setUserEquivalentRangeError(5.0);
        return replay.data();
    });
    QList<QPair<double, double>> fixes;
    QList<double> accuracies;
    // The values are read inside the signal, so this also checks that the service has stored the
    // new fix before it announces it.
    QObject::connect(&gps, &GPSManager::positionChanged, [&] {
        fixes.append({gps.Latitude(), gps.Longitude()});
        accuracies.append(gps.horizontalAccuracy());
    });
    gps.isActiveGeoloc = true;
    gps.initializeGeolocalisation();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->requested, 10000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixes.size() >= 3; }, 5000));
    // The wait ends at three or more, so the exact count is checked separately, and the at() calls
    // below rely on it.
    ASSERT_EQ(fixes.size(), 3);
    // NMEA writes degrees and minutes together: 4545.0600 is 45 + 45.06 / 60 = 45.751, and
    // 00450.0580 is 4 + 50.058 / 60 = 4.8343. The HDOP of 1, 2 and 3 gives accuracies of 10, 20
    // and 30 m.
    const double expected[3][2] = {{45.75, 4.8333}, {45.751, 4.8343}, {45.752, 4.8353}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(fixes.at(i).first, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(fixes.at(i).second, expected[i][1], 1e-9) << i;
        // Qt gives 2 x HDOP x range error, a 95 % radius.
        EXPECT_NEAR(accuracies.at(i), 2 * 5.0 * (i + 1), 1e-9) << i;
    }
    // The log, the lists and the connected function are local, so no more fixes may arrive once
    // this function has returned.
    gps.stop();
}

TEST_F(GPSManagerTest, TheDevelopmentModeReplaysThePackagedLogWhateverSensorThereIs)
{
    for (const bool sensor : {false, true}) {
        SCOPED_TRACE(sensor ? "with a sensor" : "without sensor");
        hasSensor = sensor;
        GPSManager manager;
        // Creating a fake sensor would fill source, so its staying null shows that this factory
        // was not called.
        manager.setPositionSource([&] { return hasSensor; },
                                  [&](QObject *parent) { return (source = new FakeSource(parent)).data(); });
        manager.setDebugPositionSource(GPSManager::nmeaReplay(GPSManager::simulatedLogPath()));
        QList<amf::Ptr<Pair>> replayed;
        // Here the answer is given within the sending itself, so the sending is already over when
        // sendGPSLocation returns.
        manager.setSender([&](const QList<amf::Ptr<Pair>> &pairs, const GPSManager::Done &done) {
            replayed += pairs;
            done(true);
        });
        manager.isActiveGeoloc = true;
        manager.initializeGeolocalisation();
        EXPECT_FALSE(source) << "the replay stands for the sensor";
        EXPECT_TRUE(manager.isGPSSupported());
        EXPECT_TRUE(manager.IsActive());
        // The replay delivers through the event loop, and a latitude other than 0 marks its first
        // fix.
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.Latitude() != 0; }, 5000));
        EXPECT_NEAR(manager.Latitude(), 45.75, 1e-9);
        EXPECT_NEAR(manager.Longitude(), 4.8333, 1e-9);
        // What the configuration screen's test needs: a position to send.
        EXPECT_TRUE(manager.sendGPSLocation());
        EXPECT_EQ(replayed.size(), 1);
        // Ends the replay before the next round starts one with the other sensor setting.
        manager.stop();
        EXPECT_FALSE(manager.IsActive());
    }
}

} // namespace
