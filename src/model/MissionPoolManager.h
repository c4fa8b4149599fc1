#pragma once

#include "platform/amf/Ptr.h"
#include "Mission.h"

#include "frontal/MissionsBuffer.h"
#include "frontal/model/AMFProxy.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class FlashageConfiguration;
class Pair;
class Serveur_Reponse;

// The driver's missions on the device and their exchange with the server:
// missions received for the rows of the attached list, and missions validated
// on the scan screen, which wait until they are due, go out as parcel pairs and
// go again until the server settles them; settled missions are purged 12 hours
// later. The pool belongs to one identity (edition, user, client number) and
// keeps it in that identity's store, rewritten whole at every change.
//
// Sending: at most one sending call is under way; after a failed one the next
// waits 30 s from its start, doubling at each further failure up to 10 min. A
// confirmation ("MissionCallback" "OK") settles a validated mission only when
// it answers a call made after the mission's last validation.
//
// Interface thread only. Never shows anything: every failure ends in a resend.
class MissionPoolManager : public QObject
{
    Q_OBJECT
public:
    using Transport = std::function<void(const QList<amf::Ptr<Pair>> &pairs, const QString &mode,
                                         AMFProxy::ReponseCallback onResult, AMFProxy::FaultHandler onFault)>;
    using ReceiveCallback = GuardedCallback<>;

    static constexpr qint64 DELETE_DELAY_AS_MILLISECONDS = 43200000; // 12 h
    static constexpr int PERIOD_MS = 30 * 1000;
    static constexpr qint64 FIRST_BACKOFF_MS = 30 * 1000;
    static constexpr qint64 MAX_BACKOFF_MS = 10 * 60 * 1000;

    // configuration: the scanning settings of the run (modes, delay, distance);
    // must outlive the pool.
    explicit MissionPoolManager(FlashageConfiguration *configuration, QObject *parent = nullptr);
    ~MissionPoolManager() override;

    // In insertion order; every walk follows it.
    QList<MissionPtr> MissionsPool;

    // Validation of a scanned mission: a free scan (key -1) gets the next free
    // negative key, the mission waits to be sent, the pool is saved and the
    // timer runs.
    void AddMission(const MissionPtr &mission);
    // Queues a record id whose mission is to be asked for.
    void AddMissionRecid(const QString &recid);
    // Asks the server for the missions of the queued record ids, then calls
    // the callback. While a call is under way the request waits for it: the
    // latest callback given is kept and called when the records asked for
    // meanwhile have come (or the call failed). With nothing queued, nothing is
    // sent and the callback is not called.
    void ReceiveMissions(ReceiveCallback callback = {});
    // One pass: sending (force: every validated mission not settled goes now),
    // timer stop when nothing is left to settle, purge.
    void ManageMissionsPool(bool force = false);
    // Removes the received missions never validated.
    void DeleteUntreatedMissions();
    void PrepareSerialisation();
    // Writes the pool to its owner's store; false (and a warning in the log)
    // when the store could not be written: the pool stays in memory and the
    // next change writes it again.
    bool Save();
    // At each login: starts the timer and takes the pool stored for the
    // logged-in identity. Under another identity than the pool's, the pool is
    // first saved to its owner's store and the new identity starts from its
    // own store, or empty.
    void Load();

    // The first mission of the pool with that key.
    MissionPtr missionOfKey(int key) const;

    // A mission open on the scan screen is never sent, whatever its delay or
    // a forced pass: its scans are not validated until the screen's OK.
    // Holds do not nest: one release ends the hold.
    void holdMission(const MissionPtr &mission);
    void releaseMission(const MissionPtr &mission);
    bool isHeld(const Mission &mission) const { return m_held.contains(&mission); }
    QStringList queuedRecids() const { return m_recids; }
    bool isTimerRunning() const { return m_periodicTimer.isActive(); }
    bool isReceiving() const { return m_receiving; }
    bool isSending() const { return m_sending; }
    // The store the pool belongs to; empty before the first load.
    QString ownerStore() const { return m_owner; }

    // The road to the server; null gives back the proxy's sendDataPair.
    void setTransport(Transport transport);

    // Handlers of the remote calls (a reply or fault of a call made before the
    // identity changed is dropped).
    void onSendCommandResult(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial, quint64 generation);
    void onSendCommandError(quint64 generation);
    void onReceiveCommandResult(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial, quint64 generation);
    void onReceiveCommandError(quint64 generation);

Q_SIGNALS:
    // The pool was saved after a change.
    void poolChanged();
    // A sending call was answered, or failed: its missions have their new
    // states.
    void sendAnswered();

private:
    bool isValidToSend(const Mission &mission, bool force, qint64 now) const;
    void checkMissionsAndSendIfNeeded(bool force);
    void startReceive(ReceiveCallback callback);
    void finishReceive(bool answered);
    // Returns whether the reply asked for a resend (or was no answer at all).
    bool processServeurResponse(const amf::Ptr<Serveur_Reponse> &reply, quint64 serial);
    void missionPoolPrepareToResend();
    void deleteObsoleteMissions();
    void backOff();
    MissionPtr takeOrCreate(int key);
    bool hasWorkLeft() const;
    quint64 signature() const;
    void saveIfChanged();

    FlashageConfiguration *m_configuration;
    Transport m_transport;
    QTimer m_periodicTimer;
    MissionsBuffer m_missionsBuffer;
    QString m_owner;
    QSet<const Mission *> m_held; // their holders keep them alive

    QStringList m_recids; // _missionsRecidArray
    bool m_receiving = false; // _pendingRequestMissionsColis
    bool m_receiveAgain = false;
    qsizetype m_receiveSent = 0;
    ReceiveCallback m_receiveCallback; // _callbackFunction
    int m_recidSeq = -1; // _RecidSeq

    bool m_sending = false;
    qint64 m_lastSendMs = 0;
    qint64 m_sendBlockedUntilMs = 0;
    int m_failures = 0;

    quint64 m_serial = 0; // validations and calls, in order
    quint64 m_generation = 0; // one per identity
    bool m_dirty = false;
    quint64 m_savedSignature = 0;
};
