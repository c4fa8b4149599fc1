#pragma once

#include "Anomalie.h"

#include <QDateTime>
#include <QList>

#include <functional>

// What the mission records and the pool read from the running session: the
// device's clock, its position and the configured scan events. The session
// context installs the real sources; tests install their own and put the
// defaults back with reset().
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

    // "DD/MM/YYYY JJ:NN", local time.
    static QString formatDate(const QDateTime &time);
};
