#pragma once

#include "model/Anomalie.h"
#include "model/Mission.h"
#include "platform/amf/Value.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class MissionPoolManager;
class ScanColisDraft;

// The scan screen's model: the mission being scanned (the pool's own object
// for a row's mission, a new one of key -1 for a free scan), the copy that
// Cancel goes back to, the selected scan event and erase mode.
//
// While the model lives, the pool does not send its mission. Every processed
// code is written to the scan's draft before the call returns; a model made
// for a key whose draft is there takes the scans back from it. Validation,
// Cancel and Leave (the Back key) end the scan and drop the draft; a model
// that goes without ending its scan (the app is closing) keeps it.
class ScanColisViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool EraseMode READ EraseMode WRITE setEraseMode NOTIFY EraseModeChanged)
public:
    static inline const QString COMMENT = QStringLiteral("Commentaire");

    // pool: the session's pool when null.
    explicit ScanColisViewModel(int key = -1, MissionPoolManager *pool = nullptr, QObject *parent = nullptr);
    ~ScanColisViewModel() override;

    // Chooses the mission of the key (the last of the pool's with it, else a
    // new one outside the pool) and takes the copy.
    void InitSelectedMission(int key = -1);

    // Applies one code: erases it in erase mode, else scans it with the
    // selected event and the comment "Commentaire". True when a parcel took it.
    bool ValidateBarCode(const QString &code);
    // Hands the mission to the pool (validation) and ends the scan.
    void SaveMission();
    void ResetAll();
    // Puts the mission back as it was when the screen opened and ends the scan.
    void Cancel();
    // The Back key: ends the scan, the mission keeping what was scanned. A
    // mission validated earlier whose scans changed here is no longer
    // validated, so that scans nobody validated never go out as validated.
    void Leave();

    MissionPtr _CurrentMission() const { return m_mission; }
    // The stored form of the mission as it was when the screen opened.
    amf::Value bufferMission() const { return m_buffer; }

    bool ScanLibre = false;
    // One of the configured events (shared: an event list replaced at login
    // leaves it whole).
    AnomaliePtr SelectedAnomalie;

    bool EraseMode() const { return m_eraseMode; }
    void setEraseMode(bool on);

    int NbScannedColis() const { return m_mission ? m_mission->NbScannedColis() : 0; }
    int NbColisTotal() const { return m_mission ? int(m_mission->ColisList().size()) : 0; }
    const QList<ColisPtr> &ColisList() const;

    // The scans were taken back from a draft left by an unfinished scan.
    bool restoredFromDraft() const { return m_restored; }
    bool isFinished() const { return m_finished; }
    bool isInPool() const;

Q_SIGNALS:
    void EraseModeChanged(bool on);

private:
    void writeDraft();
    void finish();

    MissionPoolManager *m_pool;
    MissionPtr m_mission;
    amf::Value m_buffer;
    std::unique_ptr<ScanColisDraft> m_draft;
    bool m_copyWritten = false;
    bool m_eraseMode = false;
    bool m_restored = false;
    bool m_finished = false;
};

using ScanColisViewModelPtr = std::shared_ptr<ScanColisViewModel>;
Q_DECLARE_METATYPE(ScanColisViewModelPtr)
