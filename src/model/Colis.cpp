#include "Colis.h"

#include "MissionEnvironment.h"
#include "MissionRecord.h"

#include "platform/amf/Object.h"
#include "services/utilities/XMLTools.h"

#include <limits>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

bool sameText(const QString &a, const QString &b)
{
    return a == b && a.isNull() == b.isNull();
}

amf::Value textValue(const QString &s)
{
    return s.isNull() ? amf::Value::null() : amf::Value(s);
}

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
        DateFlashage = QString();
        Commentaire = QString();
        GPSLatitude = 0;
        GPSLongitude = 0;
    }
}

void Colis::PrepareSerialisation()
{
    setCodeAnomalie(m_anomalie ? (m_anomalie->Code.isNull() ? QStringLiteral("") : m_anomalie->Code)
                               : QStringLiteral(""));
}

void Colis::readColisFromObject(const amf::Value &record)
{
    ++m_revision;
    const auto m = [&record](const char *name) { return MissionRecord::member(record, QLatin1String(name)); };
    CleColis = MissionRecord::integer(m("CleColis")).value_or(0);
    setCodeColis(MissionRecord::text(m("CodeColis"), true));
    setCodeAnomalie(MissionRecord::text(m("CodeAnomalie"), true));
    setCodeRegroupement(MissionRecord::text(m("CodeRegroupement"), true));
    Commentaire = MissionRecord::text(m("Commentaire"), true);
    GPSLatitude = MissionRecord::number(m("GPSLatitude"));
    GPSLongitude = MissionRecord::number(m("GPSLongitude"));
    DateFlashage = MissionRecord::text(m("DateFlashage"), true);

    m_anomalie.reset();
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
    auto o = std::make_shared<amf::GenericObject>();
    o->dynamic = true;
    o->extraMembers.reserve(9);
    o->extraMembers.append({QStringLiteral("CleColis"), amf::Value(CleColis)});
    o->extraMembers.append({QStringLiteral("CleMission"), amf::Value(CleMission)});
    o->extraMembers.append({QStringLiteral("CodeColis"), textValue(m_codeColis)});
    o->extraMembers.append({QStringLiteral("CodeRegroupement"), textValue(m_codeRegroupement)});
    o->extraMembers.append({QStringLiteral("CodeAnomalie"), textValue(m_codeAnomalie)});
    o->extraMembers.append({QStringLiteral("Commentaire"), textValue(Commentaire)});
    o->extraMembers.append({QStringLiteral("DateFlashage"), textValue(DateFlashage)});
    o->extraMembers.append({QStringLiteral("GPSLatitude"), amf::Value(GPSLatitude)});
    o->extraMembers.append({QStringLiteral("GPSLongitude"), amf::Value(GPSLongitude)});
    return amf::Value(amf::ObjectPtr(o));
}

QString Colis::toXml() const
{
    return XMLTools::toXMLString(XMLTools::objectToXML(toStored(), QStringLiteral("Colis")));
}
