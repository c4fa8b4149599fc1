/*
 * Packs a mission's parcels and scan position into one byte array and rebuilds them from it. The
 * bytes carry no field names, so encode() and apply() must write and read the same fields in the
 * same order and widths. apply() decodes everything first, then builds a stored-form record that
 * the mission reads back. Two stores, opened at first use, keep the scan state and the opening
 * copy apart, and load() counts a draft as present only when the scan state is there.
 */
#include "ScanColisDraft.h"

#include "frontal/MobileSharedObject.h"
#include "model/Mission.h"
#include "model/MissionRecord.h"
#include "platform/amf/Object.h"
#include "platform/amf/Value.h"
#include "platform/store/LocalStore.h"

#include <QtEndian>

#include <cstring>

namespace {

const QString kKey = QStringLiteral("Mission");
const QString kScans = QStringLiteral("Scans");
// Written little-endian, so the bytes start 31 44 43 53.
constexpr quint32 kMagic = 0x53434431; // "SCD1"

// A null text becomes a Value made without content, so that an absent field is not turned into an
// explicit string.
amf::Value text(const QString &s)
{
    return s.isNull() ? amf::Value() : amf::Value(s);
}

} // namespace

// The layout: little-endian numbers; a text is its UTF-8 length (-1 for
// none) and bytes.
namespace {

class Writer
{
public:
    explicit Writer(QByteArray &bytes) : m_bytes(bytes) { }
    // The argument's type fixes the width written, hence the qint32 casts at the calls: a bare
    // size() could take 8 bytes where apply() reads 4.
    template<class T>
    void number(T v)
    {
        v = qToLittleEndian(v);
        m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
    void text(const QString &s)
    {
        // Keeps null apart from an empty text, whose length is 0.
        if (s.isNull()) {
            number(qint32(-1));
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        number(qint32(utf8.size()));
        m_bytes.append(utf8);
    }

private:
    QByteArray &m_bytes;
};

// Failure is sticky: after one read past the end, later reads give zero or null, so a caller can
// read a group of fields and test ok() once.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) { }
    bool ok() const { return m_ok; }
    template<class T>
    T number()
    {
        T v{};
        if (!take(sizeof v))
            return v;
        // take() has already moved m_at past the number, hence the subtraction. memcpy is used
        // because a number that follows a text may start at an unaligned offset.
        memcpy(&v, m_bytes.constData() + m_at - sizeof v, sizeof v);
        return qFromLittleEndian(v);
    }
    QString text()
    {
        const qint32 n = number<qint32>();
        if (!m_ok || n < 0)
            return QString();
        if (!take(qsizetype(n)))
            return QString();
        return QString::fromUtf8(m_bytes.constData() + m_at - n, n);
    }

private:
    bool take(qsizetype n)
    {
        // Compares with what is left rather than adding to m_at, so a huge length cannot overflow.
        // With 10 bytes and m_at at 8, asking for 4 fails (4 > 2) and m_at stays at 8.
        if (!m_ok || n > m_bytes.size() - m_at) {
            m_ok = false;
            return false;
        }
        m_at += n;
        return true;
    }
    // A reference, not a copy: the array must outlive the reader.
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

QByteArray ScanColisDraft::encode(const Mission &mission)
{
    QByteArray bytes;
    // The fixed part takes 28 bytes (4 + 4 + 8 + 8 + 4) and each parcel 40 plus its texts, so 80
    // leaves room for about 40 bytes of text.
    bytes.reserve(mission.ColisList().size() * 80 + 32);
    Writer out(bytes);
    out.number(kMagic);
    out.number(qint32(mission.CleMission));
    out.number(mission.GPSLat);
    out.number(mission.GPSLon);
    out.number(qint32(mission.ColisList().size()));
    for (const ColisPtr &c : mission.ColisList()) {
        const AnomaliePtr event = c->AnomalieEvt();
        out.number(qint32(c->CleColis));
        out.text(c->CodeColis());
        out.text(c->CodeRegroupement());
        // Only the event's code is kept; a parcel without an event gets a null text.
        out.text(event ? event->Code : QString());
        out.text(c->Commentaire);
        out.text(c->DateFlashage);
        out.number(c->GPSLatitude);
        out.number(c->GPSLongitude);
    }
    return bytes;
}

bool ScanColisDraft::apply(const QByteArray &scans, Mission &mission)
{
    Reader in(scans);
    const quint32 magic = in.number<quint32>();
    in.number<qint32>(); // the key
    const double lat = in.number<double>();
    const double lon = in.number<double>();
    const qint32 count = in.number<qint32>();
    if (!in.ok() || magic != kMagic || count < 0)
        return false;
    // Parcels gather here while the mission is still untouched, so truncated bytes or too large a
    // count can return false without half-changing it.
    auto parcels = amf::make<amf::Array>();
    for (qint32 i = 0; i < count; ++i) {
        const qint32 cle = in.number<qint32>();
        const QString code = in.text();
        const QString group = in.text();
        const QString event = in.text();
        const QString comment = in.text();
        const QString date = in.text();
        const double plat = in.number<double>();
        const double plon = in.number<double>();
        if (!in.ok())
            return false;
        auto record = amf::make<amf::GenericObject>();
        record->setExtraMember(QStringLiteral("CleColis"), amf::Value(int(cle)));
        record->setExtraMember(QStringLiteral("CleMission"), amf::Value(double(mission.CleMission)));
        record->setExtraMember(QStringLiteral("CodeColis"), text(code));
        record->setExtraMember(QStringLiteral("CodeRegroupement"), text(group));
        record->setExtraMember(QStringLiteral("CodeAnomalie"), text(event));
        record->setExtraMember(QStringLiteral("Commentaire"), text(comment));
        record->setExtraMember(QStringLiteral("DateFlashage"), text(date));
        record->setExtraMember(QStringLiteral("GPSLatitude"), amf::Value(plat));
        record->setExtraMember(QStringLiteral("GPSLongitude"), amf::Value(plon));
        parcels->dense.append(amf::Value(amf::ObjectPtr(record)));
    }
    // The mission's own fields stay; its parcels and position are the draft's.
    mission.prepareSerialisation();
    const amf::Value stored = mission.toStored();
    auto record = amf::make<amf::GenericObject>();
    // The mission is read back from this record alone, so a stored member missing from this list
    // does not reach it.
    for (const char *name : {"CleMission", "CleVoyage", "NomTier", "Adresse1", "Adresse2", "CodePostal", "Ville",
                             "Pays", "TypeMission", "DateSent", "DateMissionSentTime", "DateMissionProcessedTime",
                             "IsSent", "IsProcessed", "State", "DoneDate", "Tentatives"}) {
        const QString n = QString::fromLatin1(name);
        record->setExtraMember(n, MissionRecord::member(stored, n));
    }
    record->setExtraMember(QStringLiteral("GPSLat"), amf::Value(lat));
    record->setExtraMember(QStringLiteral("GPSLon"), amf::Value(lon));
    record->setExtraMember(QStringLiteral("ColisArray"), amf::Value(parcels));
    mission.ReadMissionFromObject(amf::Value(amf::ObjectPtr(record)));
    return true;
}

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

// The name is worked out at the first call only; later calls return the same store, whatever
// identity() gives by then.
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
    const amf::Value scans = draft->value(kScans);
    if (!scans.isByteArray())
        return std::nullopt;
    return Content{scans.toByteArray(), copyStore()->value(kKey)};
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

// Encodes the whole scan state each time, so the draft does not depend on earlier writes.
bool ScanColisDraft::write(const Mission &mission)
{
    store::LocalStore *s = draftStore();
    s->setValue(kScans, amf::Value(encode(mission)));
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
