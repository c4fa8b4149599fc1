#include "ScanColisViewModel.h"

#include "ScanColisDraft.h"

#include "TrelmoMobiliteContext.h"
#include "model/MissionPoolManager.h"

ScanColisViewModel::ScanColisViewModel(int key, MissionPoolManager *pool, QObject *parent)
    : QObject(parent)
    , m_pool(pool ? pool : TrelmoMobiliteContext::instance()->MissionsPool)
{
    InitSelectedMission(key);
}

ScanColisViewModel::~ScanColisViewModel()
{
    // Not ended: the draft stays for the next opening.
    if (m_pool && m_mission)
        m_pool->releaseMission(m_mission);
}

void ScanColisViewModel::InitSelectedMission(int key)
{
    if (m_pool && m_mission)
        m_pool->releaseMission(m_mission);
    m_mission.reset();
    ScanLibre = key == -1;
    if (!ScanLibre && m_pool) {
        for (const MissionPtr &m : std::as_const(m_pool->MissionsPool)) {
            if (m->CleMission == key)
                m_mission = m;
        }
    }
    if (!m_mission)
        m_mission = std::make_shared<Mission>(key);

    m_draft = std::make_unique<ScanColisDraft>(key);
    m_restored = false;
    m_copyWritten = false;
    m_finished = false;
    m_mission->prepareSerialisation();
    m_buffer = m_mission->toStored();
    const auto left = m_draft->load();
    if (left && ScanColisDraft::apply(left->scans, *m_mission)) {
        // An earlier scan of this key did not end: its copy stays what Cancel
        // goes back to, its scans come back.
        if (!left->copy.isNullish())
            m_buffer = left->copy;
        else
            m_draft->writeCopy(m_buffer);
        m_mission->touch();
        m_restored = true;
    } else {
        // Written now, so that a code costs only its scan state.
        m_draft->writeCopy(m_buffer);
    }
    m_copyWritten = true;
    if (m_pool)
        m_pool->holdMission(m_mission);
}

const QList<ColisPtr> &ScanColisViewModel::ColisList() const
{
    return m_mission->ColisList();
}

bool ScanColisViewModel::isInPool() const
{
    return m_pool && m_pool->MissionsPool.contains(m_mission);
}

void ScanColisViewModel::setEraseMode(bool on)
{
    if (m_eraseMode == on)
        return;
    m_eraseMode = on;
    Q_EMIT EraseModeChanged(on);
}

bool ScanColisViewModel::ValidateBarCode(const QString &code)
{
    const bool taken = m_eraseMode ? m_mission->PoserAnomalie(code)
                                   : m_mission->PoserAnomalie(code, SelectedAnomalie, COMMENT);
    if (taken)
        writeDraft();
    return taken;
}

void ScanColisViewModel::ResetAll()
{
    m_mission->ResetColis();
    writeDraft();
}

void ScanColisViewModel::writeDraft()
{
    if (m_finished)
        return;
    if (!m_copyWritten)
        m_copyWritten = m_draft->writeCopy(m_buffer);
    m_draft->write(*m_mission);
}

void ScanColisViewModel::finish()
{
    m_finished = true;
    if (m_pool)
        m_pool->releaseMission(m_mission);
    m_draft->remove();
}

void ScanColisViewModel::SaveMission()
{
    if (m_finished)
        return;
    // Validated first, so that the pool's store holds it before the draft goes.
    if (m_pool) {
        m_pool->releaseMission(m_mission);
        m_pool->AddMission(m_mission);
    }
    finish();
}

void ScanColisViewModel::Cancel()
{
    if (m_finished)
        return;
    m_mission->ReadMissionFromObject(m_buffer);
    m_mission->touch();
    if (isInPool())
        m_pool->Save();
    finish();
}

void ScanColisViewModel::Leave()
{
    if (m_finished)
        return;
    // Left without validation: what was scanned stays in the mission, and an
    // earlier validation stands, so the mission goes out with it.
    if (isInPool())
        m_pool->Save();
    finish();
}
