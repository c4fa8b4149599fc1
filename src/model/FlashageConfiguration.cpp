/*
 * Turns the decoded configuration element into typed settings and a list of scan events. Small
 * helpers first bring each loosely typed value to a text, a whole number, a Boolean or a list, and
 * LoadObjectConfiguration() applies them to the object. It treats missing values in two ways: the
 * texts and the visibility code are overwritten with null or 0, while the switches and the two
 * delays keep what they held. Loading over an earlier configuration therefore merges with it in
 * part.
 */
#include "FlashageConfiguration.h"

#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The number 0 and the Boolean false are values, not empty ones, and so is a text of blanks: " "
// for a switch turns it off instead of leaving it as it was.
bool isEmptyValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    if (v.typeId() == QMetaType::QVariantMap)
        return v.toMap().isEmpty(); // an element without content
    return false;
}

// The element's text as received; none for an absent or empty element.
QString text(const QVariant &v)
{
    if (isEmptyValue(v))
        return QString();
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return QString(); // a nested element or a list is no text
    }
}

// The whole part of a number, or of a text that reads as one.
std::optional<qint64> wholeNumber(const QVariant &v, bool allowHex = false)
{
    double d = std::numeric_limits<double>::quiet_NaN();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        d = v.toDouble();
        break;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        if (allowHex && (s.startsWith(QLatin1String("0x")) || s.startsWith(QLatin1String("0X")))) {
            const qulonglong h = s.mid(2).toULongLong(&ok, 16);
            // The mask keeps the low 32 bits, so "0x1FF336699" gives 0xFF336699. This branch
            // returns before the range check below, and the mask is what holds its result in
            // range.
            if (ok)
                return qint64(h & 0xFFFFFFFFu);
            return std::nullopt;
        }
        d = s.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    // Texts such as "inf" and "nan" can parse as doubles, and converting them to an integer would
    // be undefined.
    if (!std::isfinite(d))
        return std::nullopt;
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    d = std::trunc(d);
    // The range runs from the smallest int to the largest unsigned int, so that 32-bit colours
    // pass as well as signed numbers.
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<uint>::max()))
        return std::nullopt;
    return qint64(d);
}

std::optional<int> toInt(const QVariant &v)
{
    const auto n = wholeNumber(v);
    // Only the upper end needs a test here, as wholeNumber() already refuses what lies below the
    // int range.
    if (!n || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

// "true" in any letter case is on; every other text is off.
bool toBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Texts are kept out of the numeric rule: the number 1 is on, but the text "1" is off. A
    // number is cut first, so 0.5 is off.
    if (const auto n = wholeNumber(v); n && v.typeId() != QMetaType::QString)
        return *n != 0;
    return text(v).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A repeated element decodes as a list, a single one as the value alone.
QVariantList items(const QVariant &v)
{
    if (v.typeId() == QMetaType::QVariantList)
        return v.toList();
    // An empty element gives no item, where wrapping it would give one blank event.
    if (isEmptyValue(v))
        return {};
    return {v};
}

} // namespace

FlashageConfiguration::FlashageConfiguration(QObject *parent)
    : QObject(parent)
{
}

void FlashageConfiguration::setLibelle(const QString &libelle)
{
    if (libelle == m_libelle && libelle.isNull() == m_libelle.isNull())
        return;
    m_libelle = libelle;
    Q_EMIT LibelleChanged();
}

void FlashageConfiguration::LoadObjectConfiguration(const QVariant &record)
{
    // Cleared before the switch is examined, so that events neither outlive a switch-off nor pile
    // up over repeated loads.
    AnomalieList.clear();
    const QVariantMap m = record.toMap();

    // Without a value the previous switch stands, which on a new object means off.
    if (const QVariant actif = m.value(QStringLiteral("Actif")); !isEmptyValue(actif))
        Actif = toBool(actif);
    if (!Actif)
        return;

    setLibelle(text(m.value(QStringLiteral("Libelle"))));
    SendMode = text(m.value(QStringLiteral("SendMode")));
    ReceiveMode = text(m.value(QStringLiteral("ReceiveMode")));
    AttachedSuivi = text(m.value(QStringLiteral("AttachedSuivi")));
    ConditionVisibiliteCode = toInt(m.value(QStringLiteral("ConditionVisibiliteCode"))).value_or(0);

    // A value that is present but unreadable, such as "abc", also leaves the delay as it was.
    if (const QVariant v = m.value(QStringLiteral("DelayMinutesBeforeSending")); !isEmptyValue(v)) {
        if (const auto n = toInt(v))
            DelayBeforeSending = *n;
    }
    if (const QVariant v = m.value(QStringLiteral("HideMissionAScanner")); !isEmptyValue(v))
        HideMissionAScanner = toBool(v);
    if (const QVariant v = m.value(QStringLiteral("DelayDistanceBeforeSending")); !isEmptyValue(v)) {
        if (const auto n = toInt(v))
            DelayDistanceBeforeSending = *n;
    }

    const QVariantMap anomalies = m.value(QStringLiteral("Anomalies")).toMap();
    for (const QVariant &item : items(anomalies.value(QStringLiteral("Anomalie")))) {
        const QVariantMap a = item.toMap();
        const auto color = wholeNumber(a.value(QStringLiteral("Color")), true);
        // A missing, unreadable or negative colour becomes 0, and "0xFF8000" becomes 16744448. The
        // order of the list matters: where two events share a code, Colis takes the later one when
        // it reads a parcel.
        AnomalieList.append(std::make_shared<Anomalie>(text(a.value(QStringLiteral("Code"))),
                                                       text(a.value(QStringLiteral("Libelle"))),
                                                       color && *color >= 0 ? uint(*color) : 0u));
    }
}
