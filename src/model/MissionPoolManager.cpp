/*
 * Keeps a pool of missions in step with a server and with one store per identity. Validated
 * missions wait in the pool until a periodic or forced pass finds them due, sends their parcels
 * through the transport and marks them sent; the reply then moves their states, and old ones are
 * purged. Receiving shares the transport and the reply handling but has its own queue and busy
 * flag. One counter numbers validations and calls so that late confirmations can be recognised,
 * and a generation number makes handlers drop replies meant for an earlier identity.
 */
#include "platform/amf/Ptr.h"
#include "MissionPoolManager.h"

#include "FlashageConfiguration.h"
#include "MissionEnvironment.h"
#include "MissionRecord.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Parses a base-10 key after trimming: " 12 " gives 12, while "12a" or an empty text gives no key.
// Key 0 is a valid result, so callers test the optional and not the number.
std::optional<int> keyOf(const QString &text)
{
    bool ok = false;
    const int key = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(key) : std::nullopt;
}

amf::Ptr<Pair> makePair(const QString &type, const QString &cle, const QString &valeur)
{
    auto p = RemoteObjectFactory::pair();
    p->type = type;
    p->cle = cle;
    p->valeur = valeur;
    return p;
}

} // namespace

MissionPoolManager::MissionPoolManager(FlashageConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
{
    setTransport(nullptr);
    m_periodicTimer.setInterval(PERIOD_MS);
    connect(&m_periodicTimer, &QTimer::timeout, this, [this] { ManageMissionsPool(false); });
}

MissionPoolManager::~MissionPoolManager() = default;

void MissionPoolManager::setTransport(Transport transport)
{
    if (!transport) {
        transport = [](const QList<amf::Ptr<Pair>> &pairs, const QString &mode,
                       AMFProxy::ReponseCallback onResult, AMFProxy::FaultHandler onFault) {
            AMFProxy::instance()->sendDataPair(pairs, mode, std::move(onResult), std::move(onFault));
        };
    }
    m_transport = std::move(transport);
}

MissionPtr MissionPoolManager::missionOfKey(int key) const
{
    for (const MissionPtr &m : MissionsPool) {
        if (m->CleMission == key)
            return m;
    }
    return nullptr;
}

// The set stores the bare address without sharing ownership, so a hold must be released before the
// mission is destroyed; otherwise a later mission at the same address would count as held.
void MissionPoolManager::holdMission(const MissionPtr &mission)
{
    if (mission)
        m_held.insert(mission.get());
}

void MissionPoolManager::releaseMission(const MissionPtr &mission)
{
    if (mission)
        m_held.remove(mission.get());
}

// Mission pairs and parcel pairs of a reply both come through here, so whichever arrives first
// creates the mission and the other fills the same one.
MissionPtr MissionPoolManager::takeOrCreate(int key)
{
    if (MissionPtr m = missionOfKey(key))
        return m;
    auto m = std::make_shared<Mission>(key);
    m->ManageState();
    MissionsPool.append(m);
    m_dirty = true;
    return m;
}

// ---------------------------------------------------------------- validation

void MissionPoolManager::AddMission(const MissionPtr &mission)
{
    if (!mission)
        return;
    const bool inPool = MissionsPool.contains(mission);
    // A free scan validated again keeps the key it was given.
    if (mission->CleMission == -1 && !inPool) {
        // The sequence starts at -1 and steps down past keys already in the pool, stored missions
        // included. With an empty pool the first free scan keeps -1; the next finds -1 taken and
        // gets -2. The mission is appended only afterwards, so it cannot block its own key.
        while (missionOfKey(m_recidSeq))
            --m_recidSeq;
        mission->setCleMission(m_recidSeq);
    }
    if (!inPool)
        MissionsPool.append(mission);
    // Validating again clears the sent flag and restarts the delay, so a mission already sent goes
    // out once more with its new content.
    mission->IsSent = false;
    mission->IsProcessed = true;
    mission->DateMissionProcessedTime = double(MissionEnvironment::nowMs());
    mission->ManageState(QStringLiteral("PENDING"));
    // This serial is above that of every call made so far, so an OK to an earlier call no longer
    // settles the mission.
    mission->validationSerial = ++m_serial;
    mission->touch();
    m_dirty = true;
    Save();
    // Starting a running timer would restart its interval, and frequent validations could then
    // keep putting off the pass.
    if (!m_periodicTimer.isActive())
        m_periodicTimer.start();
}

// ---------------------------------------------------------------- sending

bool MissionPoolManager::isValidToSend(const Mission &m, bool force, qint64 now) const
{
    if (!m.IsProcessed || isHeld(m))
        return false;
    // A mission already sent stays eligible only while its state is STATE_SENT; once it has
    // another state, even a forced pass leaves it alone.
    if (m.IsSent && m.State != Mission::STATE_SENT)
        return false;
    if (force)
        return true;
    // Without a configuration the delay is 15 * 60 * 1000 = 900000 ms. Widening to qint64 before
    // multiplying keeps a large setting from overflowing int.
    const qint64 delayMs = qint64(m_configuration ? m_configuration->DelayBeforeSending : 15) * 60 * 1000;
    // A validated mission of unknown validation time has waited long enough.
    if (std::isnan(m.DateMissionProcessedTime) || double(now) - m.DateMissionProcessedTime >= double(delayMs))
        return true;
    // Before the delay is over, being far enough from the recorded position also makes the mission
    // due. A coordinate of exactly 0 skips this test and leaves only the delay.
    if (m.GPSLat != 0 && m.GPSLon != 0) {
        const int distance = m_configuration ? m_configuration->DelayDistanceBeforeSending : 200;
        return MissionEnvironment::distanceM(m.GPSLat, m.GPSLon) >= distance;
    }
    return false;
}

void MissionPoolManager::checkMissionsAndSendIfNeeded(bool force)
{
    if (m_sending)
        return;
    const qint64 now = MissionEnvironment::nowMs();
    // A forced pass ignores the back-off, but the check above still stops it while a call is under
    // way.
    if (!force && now < m_sendBlockedUntilMs)
        return;
    const quint64 serial = m_serial + 1;
    const QString sentText = MissionEnvironment::formatDate(QDateTime::fromMSecsSinceEpoch(now));
    QList<amf::Ptr<Pair>> pairs;
    bool taken = false;
    for (const MissionPtr &m : std::as_const(MissionsPool)) {
        if (!isValidToSend(*m, force, now))
            continue;
        taken = true;
        m->prepareSerialisation();
        const QString key = QString::number(m->CleMission);
        for (const ColisPtr &c : std::as_const(m->ColisArray))
            pairs.append(makePair(QStringLiteral("Colisage-Sender"), key, c->toXml()));
        m->IsSent = true;
        m->DateMissionSentTime = double(now);
        m->DateSent = sentText;
        m->ManageState();
        ++m->Tentatives;
        m->sentSerial = serial;
        m->touch();
    }
    if (!taken)
        return;
    // The serial, the busy flag and the start time are set before the transport runs, so a handler
    // called from inside it would find them in place.
    m_serial = serial;
    m_sending = true;
    m_lastSendMs = now;
    m_dirty = true;
    const quint64 generation = m_generation;
    m_transport(pairs, m_configuration ? m_configuration->SendMode : QString(),
                AMFProxy::ReponseCallback(this, [this, serial, generation](const amf::Ptr<Serveur_Reponse> &r) {
                    onSendCommandResult(r, serial, generation);
                }),
                AMFProxy::FaultHandler(this, [this, generation](const remoting::Fault &) {
                    onSendCommandError(generation);
                }));
    Save();
}

void MissionPoolManager::backOff()
{
    // With m_failures at 0, 1, 2, 3 and 4 the delay is 30, 60, 120, 240 and 480 s; at 5 the shift
    // gives 960 s and the cap makes it 600 s. Limiting the shift to 10 keeps the value in range
    // however long the failures go on.
    const qint64 delay = std::min(MAX_BACKOFF_MS, FIRST_BACKOFF_MS << std::min(m_failures, 10));
    ++m_failures;
    m_sendBlockedUntilMs = m_lastSendMs + delay;
}

void MissionPoolManager::onSendCommandResult(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial,
                                             quint64 generation)
{
    if (generation != m_generation)
        return;
    m_sending = false;
    if (processServeurResponse(reply, serial)) {
        backOff();
    } else {
        m_failures = 0;
        m_sendBlockedUntilMs = 0;
    }
    Q_EMIT sendAnswered();
}

void MissionPoolManager::onSendCommandError(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_sending = false;
    // The missions are put back before the save, so the store already holds them as still to send
    // if the program ends before the next pass.
    missionPoolPrepareToResend();
    Save();
    backOff();
    Q_EMIT sendAnswered();
}

void MissionPoolManager::missionPoolPrepareToResend()
{
    for (const MissionPtr &m : std::as_const(MissionsPool)) {
        // A settled mission keeps its state: done, or in error for the driver to see.
        if (m->State != Mission::STATE_SENT && m->State != Mission::STATE_PENDING)
            continue;
        if (!m->IsSent && !m->IsProcessed)
            continue;
        m->ManageState(QStringLiteral("RESEND"));
        // With IsProcessed left as it is, clearing IsSent lets a validated mission pass
        // isValidToSend again, subject to its delay.
        m->IsSent = false;
        m->touch();
        m_dirty = true;
    }
}

// ---------------------------------------------------------------- replies

bool MissionPoolManager::processServeurResponse(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial)
{
    // A reply with neither list counts as no answer: unsettled missions go back to be sent, and
    // the true result makes a sending caller back off.
    if (!reply || (!reply->pairs && !reply->commandes)) {
        missionPoolPrepareToResend();
        Save();
        return true;
    }
    // Pairs are applied before commands, so an error command in the same reply has the last word
    // on a mission's state.
    if (reply->pairs) {
        for (const amf::Value &v : std::as_const(reply->pairs->dense)) {
            const auto p = RemoteObjectFactory::pair(v);
            if (!p)
                continue;
            const std::optional<int> key = keyOf(p->cle);
            if (p->type == QLatin1String("Mission")) {
                if (p->valeur.isEmpty() || !key)
                    continue;
                const amf::Value record = MissionRecord::decodeXml(p->valeur, QStringLiteral("Mission"));
                // Checked before takeOrCreate, so an unreadable record does not leave an empty
                // mission in the pool.
                if (record.isUndefined())
                    continue;
                takeOrCreate(*key)->UpdateMissionFromObject(record);
            } else if (p->type == QLatin1String("MissionColis")) {
                if (p->valeur.isEmpty() || !key)
                    continue;
                const amf::Value record = MissionRecord::decodeXml(p->valeur, QStringLiteral("Colis"));
                if (record.isUndefined())
                    continue;
                auto colis = std::make_shared<Colis>(*key);
                colis->readColisFromObject(record);
                takeOrCreate(*key)->UpdateColis(colis);
            } else if (p->type == QLatin1String("MissionCallback")) {
                // A confirmation does not create a mission; one for an unknown key is ignored.
                const MissionPtr m = key ? missionOfKey(*key) : nullptr;
                if (!m)
                    continue;
                // A confirmation answers what was sent: content validated
                // since then is not settled by it.
                if (p->valeur == QLatin1String("OK") && m->IsProcessed
                    && !(m->sentSerial > m->validationSerial && serial >= m->sentSerial))
                    continue;
                // Validated at serial 4 and sent at 5, a mission is settled by an OK in the reply
                // to call 5. If it was validated again at 6 meanwhile, 5 > 6 fails and that OK is
                // skipped. Values other than OK are applied without this check.
                m->ManageState(p->valeur);
            }
        }
        m_dirty = true;
        Save();
    }
    bool resend = false;
    if (reply->commandes) {
        bool changed = false;
        for (const amf::Value &v : std::as_const(reply->commandes->dense)) {
            const auto c = RemoteObjectFactory::serveur_command_content(v);
            if (!c)
                continue;
            if (c->type == QLatin1String("error")) {
                const std::optional<int> key = keyOf(c->sprog);
                if (const MissionPtr m = key ? missionOfKey(*key) : nullptr) {
                    m->ManageState(QStringLiteral("ERROR"));
                    changed = true;
                }
            } else if (c->type == QLatin1String("message") && c->mesType == QLatin1String("E")) {
                missionPoolPrepareToResend();
                resend = changed = true;
            }
        }
        if (changed) {
            m_dirty = true;
            Save();
        }
    }
    return resend;
}

// ---------------------------------------------------------------- receiving

void MissionPoolManager::AddMissionRecid(const QString &recid)
{
    m_recids.append(recid);
}

void MissionPoolManager::ReceiveMissions(ReceiveCallback callback)
{
    if (m_receiving) {
        // The request waits for the call under way; the latest callback wins.
        if (callback)
            m_receiveCallback = std::move(callback);
        m_receiveAgain = true;
        return;
    }
    startReceive(std::move(callback));
}

void MissionPoolManager::startReceive(ReceiveCallback callback)
{
    if (m_recids.isEmpty())
        return;
    m_receiving = true;
    m_receiveCallback = std::move(callback);
    // Ids can be queued while the call is out; this count marks how many at the front of the list
    // it covers. With 3 asked for and 2 added since, the answer removes the first 3 and leaves 2.
    m_receiveSent = m_recids.size();
    QList<amf::Ptr<Pair>> pairs;
    pairs.reserve(m_recids.size());
    for (const QString &recid : std::as_const(m_recids))
        pairs.append(makePair(QStringLiteral("Colisage-Receiver"), QStringLiteral("RECID"), recid));
    const quint64 serial = ++m_serial;
    const quint64 generation = m_generation;
    m_transport(pairs, m_configuration ? m_configuration->ReceiveMode : QString(),
                AMFProxy::ReponseCallback(this, [this, serial, generation](const amf::Ptr<Serveur_Reponse> &r) {
                    onReceiveCommandResult(r, serial, generation);
                }),
                AMFProxy::FaultHandler(this, [this, generation](const remoting::Fault &) {
                    onReceiveCommandError(generation);
                }));
}

void MissionPoolManager::onReceiveCommandResult(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial,
                                                quint64 generation)
{
    if (generation != m_generation)
        return;
    m_receiving = false;
    // The ids asked for are answered; those queued since are still to ask.
    m_recids.remove(0, std::min(m_receiveSent, m_recids.size()));
    processServeurResponse(reply, serial);
    finishReceive(true);
}

void MissionPoolManager::onReceiveCommandError(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_receiving = false;
    // After a failure the ids stay in m_recids and go out with the next request.
    finishReceive(false);
}

void MissionPoolManager::finishReceive(bool answered)
{
    // Both members are emptied before anything else runs, so a callback that calls ReceiveMissions
    // starts from a clear state and its own request is not overwritten.
    ReceiveCallback callback = std::exchange(m_receiveCallback, {});
    const bool again = std::exchange(m_receiveAgain, false);
    if (answered && again && !m_recids.isEmpty()) {
        startReceive(std::move(callback));
        return;
    }
    callback();
}

// ---------------------------------------------------------------- pass and purge

bool MissionPoolManager::hasWorkLeft() const
{
    // A validated mission in error counts as work left and keeps the timer running; a received one
    // never validated does not.
    return std::any_of(MissionsPool.cbegin(), MissionsPool.cend(), [](const MissionPtr &m) {
        return m->IsProcessed && (m->State != Mission::STATE_DONE || !m->IsSent);
    });
}

void MissionPoolManager::ManageMissionsPool(bool force)
{
    checkMissionsAndSendIfNeeded(force);
    if (!hasWorkLeft())
        m_periodicTimer.stop();
    deleteObsoleteMissions();
}

void MissionPoolManager::deleteObsoleteMissions()
{
    const double now = double(MissionEnvironment::nowMs());
    const auto obsolete = [now](const MissionPtr &m) {
        if (m->State == Mission::STATE_UNTREATED || m->State == Mission::STATE_PENDING
            || m->State == Mission::STATE_SENT)
            return false;
        if (m->IsProcessed && !m->IsSent)
            return false; // still to go out
        // Age counts from DoneDate when it is valid, else from the last sending; with neither, the
        // mission is kept. At exactly 43200000 ms it stays, and one millisecond more makes it
        // obsolete.
        if (m->DoneDate.isValid())
            return now - double(m->DoneDate.toMSecsSinceEpoch()) > double(DELETE_DELAY_AS_MILLISECONDS);
        return !std::isnan(m->DateMissionSentTime)
            && now - m->DateMissionSentTime > double(DELETE_DELAY_AS_MILLISECONDS);
    };
    if (MissionsPool.removeIf(obsolete) > 0)
        m_dirty = true;
    saveIfChanged();
}

void MissionPoolManager::DeleteUntreatedMissions()
{
    MissionsPool.removeIf([](const MissionPtr &m) { return m->State == Mission::STATE_UNTREATED; });
    m_dirty = true;
    Save();
}

// ---------------------------------------------------------------- store

void MissionPoolManager::PrepareSerialisation()
{
    for (const MissionPtr &m : std::as_const(MissionsPool))
        m->prepareSerialisation();
}

quint64 MissionPoolManager::signature() const
{
    // Summing the revisions lets an edit made outside this class, without m_dirty being set, show
    // up as a difference from the last save.
    quint64 s = quint64(MissionsPool.size());
    for (const MissionPtr &m : MissionsPool)
        s += m->revision();
    return s;
}

// A pass rewrites the store only when something changed since the last save,
// or when a wipe of the user's stores took the pool away.
void MissionPoolManager::saveIfChanged()
{
    if (m_dirty || signature() != m_savedSignature
        || (!MissionsPool.isEmpty() && !m_owner.isEmpty() && !m_missionsBuffer.holdsPool(m_owner)))
        Save();
}

bool MissionPoolManager::Save()
{
    if (m_owner.isEmpty())
        m_owner = m_missionsBuffer.storeName();
    PrepareSerialisation();
    QString error;
    const bool listed = m_owner == m_missionsBuffer.storeName();
    if (!m_missionsBuffer.save(m_owner, MissionsPool, listed, &error)) {
        qWarning("Mission pool: the store %s could not be written: %s", qUtf8Printable(m_owner),
                 qUtf8Printable(error));
        m_dirty = true;
        return false;
    }
    m_dirty = false;
    m_savedSignature = signature();
    Q_EMIT poolChanged();
    return true;
}

void MissionPoolManager::Load()
{
    if (!m_periodicTimer.isActive())
        m_periodicTimer.start();
    const QString name = m_missionsBuffer.storeName();
    if (!m_owner.isEmpty() && m_owner != name) {
        // Another identity: the pool goes to its owner's store, and nothing of
        // it, calls under way included, reaches the new user.
        Save();
        // Clearing must follow the save above, which still writes under the old m_owner.
        MissionsPool.clear();
        m_missionsBuffer.BufferedMissionPool.clear();
        // Handlers compare the generation they captured with this one, so replies to the old
        // identity's calls are dropped and the busy flags can be cleared at once.
        ++m_generation;
        m_sending = false;
        m_receiving = false;
        m_receiveAgain = false;
        m_receiveCallback = {};
        m_recids.clear();
        m_failures = 0;
        m_sendBlockedUntilMs = 0;
        m_dirty = false;
    }
    m_owner = name;
    bool unreadable = false;
    QString error;
    const std::optional<QList<MissionPtr>> stored = m_missionsBuffer.load(name, &unreadable, &error);
    if (unreadable) {
        qWarning("Mission pool: the store %s could not be read (%s); it was set aside and the pool starts empty",
                 qUtf8Printable(name), qUtf8Printable(error));
        MissionsPool.clear();
        m_missionsBuffer.BufferedMissionPool.clear();
    }
    if (stored) {
        // The stored pool replaces the one in memory, and its signature becomes the baseline, so
        // the next pass does not rewrite what was just read.
        MissionsPool = *stored;
        m_dirty = false;
        m_savedSignature = signature();
    }
    // A store without a pool leaves the pool of this identity as it is.
}
