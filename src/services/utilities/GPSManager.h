#pragma once

#include "platform/amf/Ptr.h"
#include "services/utilities/PositionBackend.h"
#include <QDateTime>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Pair;

namespace store {
class LocalStore;
}

// The position service: wraps the device's position sensor, keeps the user's
// position settings, sends the current position to the server as one
// "geolocalisation" pair (on demand or at the user's period) and measures
// distances to the current position.
//
// The sensor, the clock and the sender are injectable. The session context
// sets the sender (the remoting proxy's sendCommand) and calls stop() when
// the session ends, so that nothing is sent under a session that has ended.
//
// One sending at a time: while one waits for the server, a tick or a demand
// sends nothing. lastSent moves when the server has answered a sending.
class GPSManager : public QObject
{
    Q_OBJECT
public:
    // Called once per sending: true when the server answered it, false on a
    // fault (a time-out included).
    using Done = std::function<void(bool answered)>;
    using Sender = std::function<void(const QList<amf::Ptr<Pair>> &pairs, Done done)>;
    using Clock = std::function<QDateTime()>; // the device's local time
    using SupportQuery = std::function<bool()>;
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    static constexpr int kUpdateIntervalMs = 10000;

    explicit GPSManager(QObject *parent = nullptr);
    ~GPSManager() override;

    // Settings, read and written as plain fields (store "config": sendPosition,
    // sendPositionRepeat, lastGPSDate).
    bool isActiveGeoloc = false;
    bool isActivePeriodic = false;
    QString lastSent;

    // The period in seconds (15 until set); set in whole minutes, a fraction
    // dropped. A period under one minute, or past what a timer can hold, is
    // not taken: a zero period would send without pause.
    int periodInterval() const { return m_periodSeconds; }
    void setPeriodIntervalMinutes(double minutes);

    // Takes each setting that the store "config" holds (with the right type),
    // then applies the timer rule.
    void applyStoredSettings(const store::LocalStore &config);

    bool isGPSSupported() const { return supported() && !m_muted; }
    double Latitude() const { return m_latitude; }
    double Longitude() const { return m_longitude; }
    bool IsMute() const { return m_muted; }
    bool IsActive() const { return m_listening; }
    QString statut() const;

    // Starts the sensor when sending is allowed, else stops it.
    void initializeGeolocalisation();
    // Restarts the periodic timer when periodic sending is wanted, allowed and
    // possible; stops it otherwise. The first tick comes one period later.
    void managePeriodicTimer();
    // Sends the position pair when allowed and known, and no sending waits
    // for its answer; true when a sending left.
    bool sendGPSLocation();
    // A sending waits for the server's answer.
    bool isSending() const { return m_sending; }
    // Metres from the point to the current position (haversine, radius
    // 6378137 m); 0 while the position is unknown.
    double getDistanceM(double latitude, double longitude) const;

    // The session ended: the periodic timer and the sensor stop, and nothing
    // is sent (not even on demand) until a login loads the settings again or
    // a screen of the session starts the sensor (initializeGeolocalisation).
    // The answer of a sending still on its way is not waited for.
    void stop();
    bool isStopped() const { return m_stopped; }

    void setSender(Sender sender) { m_sender = std::move(sender); }
    void setClock(Clock clock);
    // The device's sensor. The default asks Qt Positioning for its default
    // source. Takes effect before the first start.
    void setPositionSource(SupportQuery supported, SourceFactory make);
    // The position source of the development launch modes, used in place of
    // the device's sensor whatever sensor there is; null for none (the
    // sensor then serves). The default, in those modes, replays the packaged
    // NMEA log.
    void setDebugPositionSource(SourceFactory make) { m_makeDebugSource = std::move(make); }

    // A factory of Qt's NMEA source replaying a log file (or resource) at the
    // pace of its time stamps.
    static SourceFactory nmeaReplay(const QString &path);
    // The packaged log of the development launch modes.
    static QString simulatedLogPath();

    // For the configuration screen's display and tests.
    const QTimer *periodicTimer() const { return &m_periodicTimer; }
    QDateTime lastGeoloc() const { return m_lastGeoloc; }
    double horizontalAccuracy() const { return m_accuracy; }

    // "DD/MM/YYYY HH:NN", HH from 01 to 24: the hour after midnight is 24 of
    // the day it begins.
    static QString positionTime(const QDateTime &localTime);

Q_SIGNALS:
    // A new position (latitude, longitude, accuracy) was taken in.
    void positionChanged();

private:
    void startSensor();
    void stopSensor();
    void startDebugSource();
    // Asks the sensor's support the first time it matters, not at start-up.
    bool supported() const;
    void onPosition(const PositionBackend::Fix &fix);
    void onDebugPosition(const PositionBackend::Fix &fix);
    void onSensorError(QGeoPositionInfoSource::Error error);

    int m_periodSeconds = 15;
    QTimer m_periodicTimer;

    double m_latitude = 0;
    double m_longitude = 0;
    double m_accuracy = 0;
    QDateTime m_lastGeoloc;
    // Unknown until first asked; any later write settles it.
    mutable std::optional<bool> m_supported;
    bool m_muted = false;
    bool m_listening = false;
    bool m_awaitingFirstFix = false; // since the last start
    bool m_sending = false;
    bool m_stopped = false;
    quint64 m_sendingId = 0; // the sending whose answer is awaited
    QPointer<QGeoPositionInfoSource> m_sensor;
    QPointer<QGeoPositionInfoSource> m_debugSource;

    Sender m_sender;
    Clock m_clock;
    SupportQuery m_supportQuery;
    SourceFactory m_makeSource;
    SourceFactory m_makeDebugSource;
};
