#pragma once

#include "Anomalie.h"

#include <QDateTime>
#include <QList>

#include <functional>

// What the mission records and the pool read from the running session: the
// device's clock, its position and the configured scan events. The session
// context installs the real sources; tests install their own and put back
// what was there with a Saved.
class MissionEnvironment
{
public:
    MissionEnvironment() = delete;

    using Clock = std::function<QDateTime()>; // local time
    using Position = std::function<std::pair<double, double>()>; // latitude, longitude; 0, 0 when none
    using Distance = std::function<double(double latitude, double longitude)>; // metres to the device
    using Events = std::function<QList<AnomaliePtr>()>;

    static QDateTime now();
    static qint64 nowMs();
    static std::pair<double, double> position();
    static double distanceM(double latitude, double longitude);
    static QList<AnomaliePtr> anomalies();

    // A null function goes back to the default: the system clock, no
    // position (0, 0, distance 0), no event.
    static void setClock(Clock clock);
    static void setPosition(Position position);
    static void setDistance(Distance distance);
    static void setAnomalies(Events events);
    static void reset();

    // Puts back, when it goes, every source as it was when it was made.
    class Saved
    {
    public:
        Saved();
        ~Saved();
        Saved(const Saved &) = delete;
        Saved &operator=(const Saved &) = delete;

    private:
        Clock m_clock;
        Position m_position;
        Distance m_distance;
        Events m_events;
    };

    // "DD/MM/YYYY JJ:NN", local time.
    static QString formatDate(const QDateTime &time);
};
