#pragma once

#include "Colis.h"

#include "platform/amf/Value.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// One step of a driver's trip (loading, unloading, start or end of tour ...)
// with its customer, address and parcels, its state on the way to the server
// and the rules that move it between states.
class Mission : public QObject
{
    Q_OBJECT
public:
    static inline const QString STATE_UNTREATED = QStringLiteral("missionStateUntreated");
    static inline const QString STATE_PENDING = QStringLiteral("missionStatePending");
    static inline const QString STATE_SENT = QStringLiteral("missionStateSent");
    static inline const QString STATE_DONE = QStringLiteral("missionStateDone");
    static inline const QString STATE_ERROR = QStringLiteral("missionStateError");

    explicit Mission(int key = -1);

    // The record id of the list row the mission belongs to; negative for a
    // free scan (-1 until the pool gives it its key at validation).
    int CleMission;
    // The parcels as last prepared for storing or sending.
    QList<ColisPtr> ColisArray;
    int CleVoyage = 0;
    QString NomTier;
    QString Adresse1;
    QString Adresse2;
    QString CodePostal;
    QString Ville;
    QString Pays;
    QString TypeMission;
    QString DateSent; // "DD/MM/YYYY JJ:NN" of the last sending
    double DateMissionSentTime; // ms since the epoch; NaN: never sent
    double DateMissionProcessedTime; // ms since the epoch; NaN: never validated
    bool IsSent = false;
    bool IsProcessed = false;
    QString State;
    QDateTime DoneDate; // invalid: none
    int Tentatives = 0; // sendings since the last validation
    double GPSLat = 0; // place of the last scanned parcel
    double GPSLon = 0;

    const QList<ColisPtr> &ColisList() const { return m_colis; }
    int NbScannedColis() const;
    QString LabelState() const;

    // Scans with the event, or without one unscans, the parcels that the code
    // designates (grouping code or barcode). In a free scan a new code with an
    // event adds a parcel, and a barcode without an event removes its parcel.
    // True when a parcel was designated or added.
    bool PoserAnomalie(const QString &code, const AnomaliePtr &event = {}, const QString &comment = QString());

    void prepareSerialisation();
    void ResetColis();
    void setCleMission(int key);
    // Appends the parcel unless one with its barcode is already there.
    void UpdateColis(const ColisPtr &colis);
    // From a decoded "Mission" element or a stored mission.
    void UpdateMissionFromObject(const amf::Value &record);
    // Rebuilds the mission from its stored form.
    void ReadMissionFromObject(const amf::Value &record);
    // "OK", "PENDING", "RESEND", "SENT", "ERROR"; any other text, "" included,
    // gives STATE_UNTREATED. A null keyword derives the state from the flags.
    void ManageState(const QString &keyword = QString());

    // The stored form (after prepareSerialisation()): an anonymous object with
    // the mission's fields, its parcels' stored forms under ColisArray.
    amf::Value toStored() const;

    // A fingerprint of the stored form: equal for equal contents (parcels in
    // the list included), whatever wrote the fields.
    size_t contentHash() const;

    // Counts every change made through the mission's operations and those of
    // its parcels.
    quint64 revision() const;
    void touch() { ++m_revision; }

    // Kept by the pool for this run: the serial of the last validation and of
    // the last sending call that carried the mission.
    quint64 validationSerial = 0;
    quint64 sentSerial = 0;

private:
    void applyState(const QString &keyword);
    void retireColis();

    QList<ColisPtr> m_colis;
    quint64 m_revision = 0;
};

using MissionPtr = std::shared_ptr<Mission>;
