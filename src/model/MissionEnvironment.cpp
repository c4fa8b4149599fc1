/*
 * Routes requests for the time, position, distance and scan events to replaceable functions held
 * in one shared static record. With no function installed, a request falls back to a default.
 * Saved copies all four and writes them back on destruction, so nested ones must end in reverse
 * order.
 */
#include "MissionEnvironment.h"

namespace {

struct Sources
{
    MissionEnvironment::Clock clock;
    MissionEnvironment::Position position;
    MissionEnvironment::Distance distance;
    MissionEnvironment::Events events;
};

// Made on first use, so a source can be installed even during static initialisation.
Sources &sources()
{
    static Sources s;
    return s;
}

} // namespace

QDateTime MissionEnvironment::now()
{
    const auto &clock = sources().clock;
    // Calling an empty std::function would throw, hence the test before the call.
    return clock ? clock() : QDateTime::currentDateTime();
}

qint64 MissionEnvironment::nowMs()
{
    return now().toMSecsSinceEpoch();
}

std::pair<double, double> MissionEnvironment::position()
{
    const auto &position = sources().position;
    return position ? position() : std::pair<double, double>(0.0, 0.0);
}

double MissionEnvironment::distanceM(double latitude, double longitude)
{
    const auto &distance = sources().distance;
    return distance ? distance(latitude, longitude) : 0.0;
}

QList<AnomaliePtr> MissionEnvironment::anomalies()
{
    const auto &events = sources().events;
    return events ? events() : QList<AnomaliePtr>();
}

void MissionEnvironment::setClock(Clock clock)
{
    sources().clock = std::move(clock);
}

void MissionEnvironment::setPosition(Position position)
{
    sources().position = std::move(position);
}

void MissionEnvironment::setDistance(Distance distance)
{
    sources().distance = std::move(distance);
}

void MissionEnvironment::setAnomalies(Events events)
{
    sources().events = std::move(events);
}

void MissionEnvironment::reset()
{
    // Fresh, empty functions bring back the defaults for all four at once.
    sources() = Sources();
}

QString MissionEnvironment::formatDate(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

MissionEnvironment::Saved::Saved()
    : m_clock(sources().clock)
    , m_position(sources().position)
    , m_distance(sources().distance)
    , m_events(sources().events)
{
}

MissionEnvironment::Saved::~Saved()
{
    // Also undoes a reset() made in the meantime.
    sources() = Sources{m_clock, m_position, m_distance, m_events};
}
