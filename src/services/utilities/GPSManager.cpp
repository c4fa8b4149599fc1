/*
 * Follows the device's position and sends it to the server, on demand or on a timer. Fixes from
 * the sensor or from a replayed log land in the same latitude and longitude fields, which
 * sendGPSLocation() and getDistanceM() read. The sensor and the periodic timer are started
 * separately: initializeGeolocalisation() drives the first, managePeriodicTimer() the second, and
 * both follow the user's settings. stop() closes a session by blocking further sendings and
 * disowning the answer still awaited.
 */
#include "platform/amf/Ptr.h"
#include "GPSManager.h"

#include "XMLTools.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "platform/modules/OnDemand.h"
#include "platform/store/LocalStore.h"

#include <QFile>

#include <climits>
#include <cmath>

// Outside any namespace, as the resource system requires.
static void initNmeaResource()
{
    Q_INIT_RESOURCE(nmea);
}

namespace {

constexpr double kEarthRadiusM = 6378137.0;
constexpr int kInitialPeriodSeconds = 15;
// A typical receiver's error; turns the log's HDOP into an accuracy in metres.
constexpr double kReplayRangeErrorM = 5.1;

double radians(double degrees)
{
    return M_PI * degrees / 180.0;
}

// Fetches the positioning module on demand. Callers treat a null result as a device without
// positioning.
PositionBackend *backend()
{
    return modules::OnDemand::get<PositionBackend>();
}

} // namespace

GPSManager::GPSManager(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_supportQuery([] {
        PositionBackend *positioning = backend();
        return positioning && positioning->hasSources();
    })
    , m_makeSource([](QObject *owner) -> QGeoPositionInfoSource * {
        PositionBackend *positioning = backend();
        return positioning ? positioning->createDefaultSource(owner) : nullptr;
    })
{
    m_periodicTimer.setSingleShot(false);
    m_periodicTimer.setInterval(kInitialPeriodSeconds * 1000);
    connect(&m_periodicTimer, &QTimer::timeout, this, [this] { sendGPSLocation(); });

    // Gives the position time a valid start value; onPosition() replaces it with each accepted
    // fix.
    m_lastGeoloc = m_clock();
    if (TrelmoMobiliteConstants::isMock())
        m_makeDebugSource = nmeaReplay(simulatedLogPath());
    if (m_makeDebugSource)
        m_supported = true;
    // Both settings are still false here, so the timer stays stopped and the sensor's support is
    // not asked for at start-up.
    managePeriodicTimer();
}

bool GPSManager::supported() const
{
    // The answer is kept after the first query; startSensor() and setPositionSource() ask again
    // and overwrite it.
    if (!m_supported)
        m_supported = m_supportQuery();
    return *m_supported;
}

GPSManager::~GPSManager() = default;

void GPSManager::setClock(Clock clock)
{
    // Calling an empty std::function throws, so an empty clock falls back to the system's and
    // m_clock can be called without a check.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

void GPSManager::setPositionSource(SupportQuery supported, SourceFactory make)
{
    if (m_sensor) {
        m_sensor->stopUpdates();
        // The QPointer turns null on deletion, which makes the next startSensor() build a source
        // with the new factory.
        delete m_sensor;
    }
    m_listening = false;
    m_supportQuery = supported ? std::move(supported) : SupportQuery([] { return false; });
    m_makeSource = std::move(make);
    m_supported = m_supportQuery();
}

// Changes the stored period only. A running timer keeps its old interval until
// managePeriodicTimer() is called.
void GPSManager::setPeriodIntervalMinutes(double minutes)
{
    if (!std::isfinite(minutes))
        return;
    // 1.9 becomes 1 and gives 60 seconds; 0.9 becomes 0 and is refused.
    const double whole = std::trunc(minutes);
    // The timer takes milliseconds as an int: the largest period, 35791 minutes, makes 2147460000,
    // just under INT_MAX. Checking the double first also keeps the conversion to int in range.
    if (whole < 1 || whole > double(INT_MAX / 60000))
        return;
    m_periodSeconds = int(whole) * 60;
}

// A setting that is missing or of another type leaves the current value alone. The sensor is not
// started here; that waits for initializeGeolocalisation().
void GPSManager::applyStoredSettings(const store::LocalStore &config)
{
    const amf::Value sendPosition = config.value(QStringLiteral("sendPosition"));
    if (sendPosition.isBool())
        isActiveGeoloc = sendPosition.toBool();
    const amf::Value repeat = config.value(QStringLiteral("sendPositionRepeat"));
    if (repeat.isBool())
        isActivePeriodic = repeat.toBool();
    const amf::Value period = config.value(QStringLiteral("periodGPSValue"));
    if (period.isNumber())
        setPeriodIntervalMinutes(period.toDouble());
    const amf::Value last = config.value(QStringLiteral("lastGPSDate"));
    if (last.isString())
        lastSent = last.toString();
    m_stopped = false; // a session loads its settings
    managePeriodicTimer();
}

QString GPSManager::statut() const
{
    auto text = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("Mute:") + text(m_muted) + QStringLiteral("/isRunning:") + text(m_listening)
        + QStringLiteral("/isGPS:") + text(isGPSSupported());
}

void GPSManager::initializeGeolocalisation()
{
    m_stopped = false; // only a screen of an open session asks
    if (isActiveGeoloc)
        startSensor();
    else
        stopSensor();
}

void GPSManager::managePeriodicTimer()
{
    m_periodicTimer.stop();
    // The settings come first, so support is not queried while the user has sending switched off.
    // A muted sensor counts as unsupported and leaves the timer stopped.
    if (isActivePeriodic && isActiveGeoloc && isGPSSupported() && m_periodSeconds > 0) {
        m_periodicTimer.setInterval(m_periodSeconds * 1000);
        m_periodicTimer.start();
    }
}

QString GPSManager::positionTime(const QDateTime &localTime)
{
    const int hour = localTime.time().hour();
    // The date is not moved back with the hour: seven minutes past midnight on 5 March 2026 gives
    // "05/03/2026 24:07".
    return localTime.date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(hour == 0 ? 24 : hour, 2, 10, QLatin1Char('0')) + QLatin1Char(':')
        + QStringLiteral("%1").arg(localTime.time().minute(), 2, 10, QLatin1Char('0'));
}

bool GPSManager::sendGPSLocation()
{
    if (!isActiveGeoloc || m_stopped)
        return false;
    // Zero marks an unknown position, the state before any fix and after a refusal at start.
    if (m_longitude == 0 || m_latitude == 0)
        return false;
    if (!m_sender || m_sending)
        return false;
    // Taken once and captured below, so lastSent receives the time of the position that was sent
    // even if a newer fix arrives before the answer.
    const QString when = positionTime(m_lastGeoloc);
    const amf::Ptr<Pair> pair = RemoteObjectFactory::pair();
    pair->type = QStringLiteral("geolocalisation");
    pair->cle = QStringLiteral("geoloc");
    const QChar bar = QLatin1Char('|');
    // Longitude comes first, then latitude, accuracy and time, with "|" between them.
    pair->valeur = XMLTools::numberToString(m_longitude) + bar + XMLTools::numberToString(m_latitude) + bar
        + XMLTools::numberToString(m_accuracy) + bar + when;
    // Set before the sender is called: it may answer at once, and setting the flag afterwards
    // would then block every later sending.
    m_sending = true;
    const quint64 id = ++m_sendingId;
    // The answer may arrive after this object is destroyed; the QPointer is then null and the
    // callback returns.
    QPointer<GPSManager> self(this);
    m_sender({pair}, [self, id, when](bool answered) {
        // An answer to a sending of an ended session, or a second call, is
        // nobody's.
        if (!self || self->m_sendingId != id || !self->m_sending)
            return;
        // Cleared on a fault too, so the next tick or demand can try again; lastSent then keeps
        // its old value.
        self->m_sending = false;
        if (answered)
            self->lastSent = when;
    });
    return true;
}

double GPSManager::getDistanceM(double latitude, double longitude) const
{
    if (m_latitude == 0 && m_longitude == 0)
        return 0;
    const double phi1 = radians(latitude);
    const double phi2 = radians(m_latitude);
    const double dPhi = radians(m_latitude - latitude);
    const double dLambda = radians(m_longitude - longitude);
    // The squared half-angle sines make the sign of a difference irrelevant and keep the short way
    // round across the 180th meridian. One degree of latitude on the same meridian gives a c of
    // about 0.0174533, hence about 111319 metres.
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2)
        + std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    const double c = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return kEarthRadiusM * c;
}

void GPSManager::stop()
{
    m_stopped = true;
    m_sending = false;
    // A late answer no longer matches the number, so it can neither move lastSent nor clear the
    // flag of a sending made in the next session.
    ++m_sendingId;
    m_periodicTimer.stop();
    stopSensor();
    if (m_debugSource)
        m_debugSource->stopUpdates();
}

void GPSManager::startSensor()
{
    // The development launch modes replay their route whatever sensor the
    // machine offers: a desktop's positioning plugin seldom gives a fix.
    if (m_makeDebugSource) {
        startDebugSource();
        return;
    }
    // Asked afresh at each start instead of using the kept answer, since support may have changed
    // in the meantime.
    const bool supportedNow = m_supportQuery();
    m_supported = supportedNow;
    // The source is built and watched once, then reused; watching it again at each start would
    // register the callbacks twice.
    if (supportedNow && !m_sensor && m_makeSource) {
        m_sensor = m_makeSource(this);
        PositionBackend *positioning = backend();
        if (m_sensor && positioning) {
            m_sensor->setUpdateInterval(kUpdateIntervalMs);
            positioning->watch(
                m_sensor, this, [this](const PositionBackend::Fix &fix) { onPosition(fix); },
                [this](QGeoPositionInfoSource::Error error) { onSensorError(error); });
        } else if (m_sensor) {
            // Without the backend nothing would deliver its fixes. Deleting it nulls the QPointer,
            // and the method ends as unsupported.
            delete m_sensor;
        }
    }
    if (supportedNow && m_sensor) {
        // Whether access is refused shows only once the sensor is asked for
        // updates: a refusal before the first fix counts as muted at start.
        m_awaitingFirstFix = true;
        // Set before startUpdates(): an error reported during that call clears the flag, and
        // setting it afterwards would hide the refusal.
        m_listening = true;
        m_sensor->startUpdates();
        return;
    }
    m_supported = false;
}

void GPSManager::startDebugSource()
{
    if (m_sensor)
        m_sensor->stopUpdates(); // one source of positions at a time
    if (!m_debugSource) {
        m_debugSource = m_makeDebugSource(this);
        PositionBackend *positioning = backend();
        if (!m_debugSource || !positioning) {
            // Either pointer may be the missing one; deleting a null source does nothing. The next
            // start tries the factory again.
            delete m_debugSource;
            m_supported = false;
            return;
        }
        positioning->watch(
            m_debugSource, this, [this](const PositionBackend::Fix &fix) { onDebugPosition(fix); }, {});
    }
    // The replayed route stands for the sensor.
    m_supported = true;
    // An earlier refusal by the real sensor would otherwise keep isGPSSupported() false during the
    // replay.
    m_muted = false;
    m_listening = true;
    m_debugSource->startUpdates();
}

void GPSManager::stopSensor()
{
    if (m_sensor)
        m_sensor->stopUpdates();
    if (m_debugSource)
        m_debugSource->stopUpdates();
    // Also makes onPosition() drop a fix that is delivered after the stop. The last position and
    // the muted state are kept.
    m_listening = false;
    m_awaitingFirstFix = false;
}

void GPSManager::onPosition(const PositionBackend::Fix &fix)
{
    if (!m_listening || !fix.valid || !fix.coordinateValid)
        return;
    // A usable fix proves that access is granted, so it lifts an earlier mute.
    m_muted = false;
    m_awaitingFirstFix = false;
    m_latitude = fix.latitude;
    m_longitude = fix.longitude;
    const double accuracy = fix.horizontalAccuracy;
    // A source that gives no accuracy may report NaN, which must not reach the text sent to the
    // server; 0 takes its place.
    m_accuracy = std::isfinite(accuracy) ? accuracy : 0;
    // The device's time, not the fix's own stamp.
    m_lastGeoloc = m_clock();
    // Emitted last, so listeners read a position, accuracy and time that belong together.
    Q_EMIT positionChanged();
}

// Takes the coordinates only; accuracy and position time keep their values.
void GPSManager::onDebugPosition(const PositionBackend::Fix &fix)
{
    if (!fix.coordinateValid)
        return;
    m_latitude = fix.latitude;
    m_longitude = fix.longitude;
    Q_EMIT positionChanged();
}

void GPSManager::onSensorError(QGeoPositionInfoSource::Error error)
{
    // Other errors leave the sensor running and the state unchanged; only refused access or a
    // closed source mutes it.
    if (error != QGeoPositionInfoSource::AccessError && error != QGeoPositionInfoSource::ClosedError)
        return;
    m_muted = true;
    if (m_sensor)
        m_sensor->stopUpdates();
    m_listening = false;
    // A refusal before the first fix of this start forgets the position of an earlier run, so
    // nothing stale is sent. After a fix, the last position stays usable.
    if (m_awaitingFirstFix) {
        m_latitude = 0;
        m_longitude = 0;
    }
    m_awaitingFirstFix = false;
}

GPSManager::SourceFactory GPSManager::nmeaReplay(const QString &path)
{
    return [path](QObject *parent) -> QGeoPositionInfoSource * {
        PositionBackend *positioning = backend();
        // On the heap because the replay goes on reading it after this call returns; it is deleted
        // here only when no replay can be made.
        auto *log = new QFile(path);
        if (!positioning || !log->open(QIODevice::ReadOnly)) {
            delete log;
            return nullptr;
        }
        return positioning->createReplay(log, kReplayRangeErrorM, parent);
    };
}

QString GPSManager::simulatedLogPath()
{
    // The log must be registered before its path is opened; repeating the registration does no
    // harm.
    initNmeaResource();
    return QStringLiteral(":/nmea/simulated.nmea");
}
