/*
 * Holds one parcel's data, stamps or clears its scan, and copies it out for storage, XML and
 * hashing. The scan event and its code are kept apart: Scan() changes the event alone, and
 * PrepareSerialisation() then writes the event's code, so it has to run before toStored(), toXml()
 * or contentHash() for them to show the latest scan. Reading goes the other way, from the code to
 * the event. The operations that change the parcel raise one revision counter.
 */
#include "Colis.h"

#include "MissionEnvironment.h"
#include "MissionRecord.h"

#include "platform/amf/Object.h"
#include "platform/amf/Record.h"
#include "services/utilities/XMLTools.h"

#include <QHashFunctions>

#include <cmath>
#include <limits>

namespace {

// Sets a parcel that never had a position apart from the 0, 0 that Scan() writes when it unscans.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// QString's == takes null and "" as equal, so the null flags are compared too; replacing "" by
// null then counts as a change.
bool sameText(const QString &a, const QString &b)
{
    return a == b && a.isNull() == b.isNull();
}

// The stored form: a plain record of the parcel's fields, sealed, so that a
// pool of many parcels writes the field names once.
class StoredColis : public amf::RecordOf<StoredColis>
{
public:
    std::int32_t CleColis = 0;
    double CleMission = -1;
    QString CodeColis;
    QString CodeRegroupement;
    QString CodeAnomalie;
    QString Commentaire;
    QString DateFlashage;
    double GPSLatitude = 0;
    double GPSLongitude = 0;

    static const amf::FieldTable &table()
    {
        // Built once, on the first call. A further field needs its entry here, its copy in
        // toStored() and its place in contentHash().
        static const amf::FieldTable fields{
            amf::field("CleColis", &StoredColis::CleColis),
            amf::field("CleMission", &StoredColis::CleMission),
            amf::field("CodeColis", &StoredColis::CodeColis),
            amf::field("CodeRegroupement", &StoredColis::CodeRegroupement),
            amf::field("CodeAnomalie", &StoredColis::CodeAnomalie),
            amf::field("Commentaire", &StoredColis::Commentaire),
            amf::field("DateFlashage", &StoredColis::DateFlashage),
            amf::field("GPSLatitude", &StoredColis::GPSLatitude),
            amf::field("GPSLongitude", &StoredColis::GPSLongitude),
        };
        return fields;
    }
};

} // namespace

Colis::Colis(double missionKey)
    : CleMission(missionKey)
    , GPSLatitude(kNoValue)
    , GPSLongitude(kNoValue)
{
}

void Colis::setCodeColis(const QString &code)
{
    if (sameText(code, m_codeColis))
        return;
    m_codeColis = code;
    // Raised before the signal, so that a slot that reads revision() already gets the new count.
    ++m_revision;
    Q_EMIT CodeColisChanged();
}

void Colis::setCodeRegroupement(const QString &code)
{
    if (sameText(code, m_codeRegroupement))
        return;
    m_codeRegroupement = code;
    ++m_revision;
    Q_EMIT CodeRegroupementChanged();
}

void Colis::setCodeAnomalie(const QString &code)
{
    if (sameText(code, m_codeAnomalie))
        return;
    m_codeAnomalie = code;
    ++m_revision;
    Q_EMIT CodeAnomalieChanged();
}

// CodeAnomalie() still gives the previous code after this call, until PrepareSerialisation() runs.
void Colis::Scan(const AnomaliePtr &event, const QString &comment)
{
    ++m_revision;
    m_anomalie = event;
    if (event) {
        DateFlashage = MissionEnvironment::formatDate(MissionEnvironment::now());
        Commentaire = comment;
        const auto [latitude, longitude] = MissionEnvironment::position();
        GPSLatitude = latitude;
        GPSLongitude = longitude;
    } else {
        // An unscanned parcel does not return to its first contents: the comment is now null
        // instead of "" and the position 0, 0 instead of NaN, and contentHash() tells these apart.
        DateFlashage = QString();
        Commentaire = QString();
        GPSLatitude = 0;
        GPSLongitude = 0;
    }
}

void Colis::PrepareSerialisation()
{
    // No event, or an event with a null code, gives "". Going through the setter means that a
    // second call in a row changes no revision.
    setCodeAnomalie(m_anomalie ? (m_anomalie->Code.isNull() ? QStringLiteral("") : m_anomalie->Code)
                               : QStringLiteral(""));
}

void Colis::readColisFromObject(const amf::Value &record)
{
    ++m_revision;
    const auto m = [&record](const char *name) { return MissionRecord::member(record, QLatin1String(name)); };
    // The record's CleMission is not read; the parcel keeps the mission key given to its
    // constructor.
    CleColis = MissionRecord::integer(m("CleColis")).value_or(0);
    setCodeColis(MissionRecord::text(m("CodeColis"), true));
    setCodeAnomalie(MissionRecord::text(m("CodeAnomalie"), true));
    setCodeRegroupement(MissionRecord::text(m("CodeRegroupement"), true));
    Commentaire = MissionRecord::text(m("Commentaire"), true);
    GPSLatitude = MissionRecord::number(m("GPSLatitude"));
    GPSLongitude = MissionRecord::number(m("GPSLongitude"));
    DateFlashage = MissionRecord::text(m("DateFlashage"), true);

    m_anomalie.reset();
    // This test relies on sameText(): with a plain == a null code would not replace the initial
    // "", and an unscanned parcel would go on to receive an event.
    if (m_codeAnomalie.isNull())
        return;
    const QList<AnomaliePtr> events = MissionEnvironment::anomalies();
    for (const AnomaliePtr &event : events) {
        if (event && event->Code == m_codeAnomalie)
            m_anomalie = event;
    }
    if (!m_anomalie)
        m_anomalie = std::make_shared<Anomalie>(m_codeAnomalie, m_codeAnomalie);
}

QString Colis::FormattedDateFlashage() const
{
    return DateFlashage.isNull() ? QStringLiteral("") : DateFlashage;
}

amf::Value Colis::toStored() const
{
    // The event itself is not stored, only its code, from which readColisFromObject() finds it
    // again.
    auto o = amf::make<StoredColis>();
    o->CleColis = CleColis;
    o->CleMission = CleMission;
    o->CodeColis = m_codeColis;
    o->CodeRegroupement = m_codeRegroupement;
    o->CodeAnomalie = m_codeAnomalie;
    o->Commentaire = Commentaire;
    o->DateFlashage = DateFlashage;
    o->GPSLatitude = GPSLatitude;
    o->GPSLongitude = GPSLongitude;
    return amf::Value(amf::ObjectPtr(o));
}

QString Colis::toXml() const
{
    return XMLTools::toXMLString(XMLTools::objectToXML(toStored(), QStringLiteral("Colis")));
}

size_t Colis::contentHash(size_t seed) const
{
    // NaN compares unequal to itself; its hash must not.
    const auto number = [](double d) { return std::isnan(d) ? size_t(0x7ff8) : qHash(d); };
    // The null flags are mixed in because null and "" hash alike as texts.
    return qHashMulti(seed, CleColis, number(CleMission), m_codeColis, m_codeColis.isNull(), m_codeRegroupement,
                      m_codeRegroupement.isNull(), m_codeAnomalie, m_codeAnomalie.isNull(), Commentaire,
                      Commentaire.isNull(), DateFlashage, DateFlashage.isNull(), number(GPSLatitude),
                      number(GPSLongitude));
}
