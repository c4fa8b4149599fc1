#include "ScanColisDraft.h"

#include "frontal/MobileSharedObject.h"
#include "platform/store/LocalStore.h"

namespace {

const QString kKey = QStringLiteral("Mission");

} // namespace

ScanColisDraft::ScanColisDraft(int key)
    : m_key(key)
{
}

QString ScanColisDraft::draftStoreName() const
{
    return identity() + QStringLiteral("ScanDraft") + QString::number(m_key);
}

QString ScanColisDraft::copyStoreName() const
{
    return identity() + QStringLiteral("ScanCopy") + QString::number(m_key);
}

store::LocalStore *ScanColisDraft::draftStore()
{
    if (!m_draft)
        m_draft = MobileSharedObject::getLocal(draftStoreName());
    return m_draft;
}

store::LocalStore *ScanColisDraft::copyStore()
{
    if (!m_copy)
        m_copy = MobileSharedObject::getLocal(copyStoreName());
    return m_copy;
}

std::optional<ScanColisDraft::Content> ScanColisDraft::load()
{
    store::LocalStore *draft = draftStore();
    const amf::Value mission = draft->value(kKey);
    if (mission.isUndefined() || mission.isNull())
        return std::nullopt;
    return Content{mission, copyStore()->value(kKey)};
}

bool ScanColisDraft::writeCopy(const amf::Value &copy)
{
    store::LocalStore *s = copyStore();
    s->setValue(kKey, copy);
    if (s->flush())
        return true;
    qWarning("Scan draft: %s could not be written: %s", qUtf8Printable(s->name()), qUtf8Printable(s->errorString()));
    return false;
}

bool ScanColisDraft::write(const amf::Value &mission)
{
    store::LocalStore *s = draftStore();
    s->setValue(kKey, mission);
    if (s->flush())
        return true;
    qWarning("Scan draft: %s could not be written: %s", qUtf8Printable(s->name()), qUtf8Printable(s->errorString()));
    return false;
}

void ScanColisDraft::remove()
{
    // The draft first: a copy without a draft is never read.
    if (!draftStore()->clear())
        qWarning("Scan draft: %s could not be removed", qUtf8Printable(draftStoreName()));
    copyStore()->clear();
}
