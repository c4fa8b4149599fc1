/*
 * Parses comma-separated shortcuts into a key/value map and reads numbers back from it. Successive
 * texts merge into the same map, so a repeated key takes its latest value.
 */
#include "plenor/fiche/ZunoPictureOptions.h"

#include <QStringList>

bool ZunoPictureOptions::parse(const QString &shortcuts)
{
    if (shortcuts.isEmpty())
        return false;
    const QStringList entries = shortcuts.split(QLatin1Char(','));
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const QString key = parts.first().toLower();
        // "nbmax:3,notifempty" stores the text "3" under nbmax and the bool true under notifempty.
        if (parts.size() == 2)
            m_values.insert(key, parts.at(1));
        else
            m_values.insert(key, true);
    }
    return true;
}

int ZunoPictureOptions::number(const QVariant &value)
{
    // A bare key holds a bool, whose text "true" would fail toInt() and give 0; handled here, a
    // bare "join" gives 1.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

int ZunoPictureOptions::idNumber(const QString &id)
{
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int ZunoPictureOptions::link(const QString &id) const
{
    const auto join = m_values.constFind(JOIN);
    return join != m_values.constEnd() ? number(*join) : idNumber(id);
}

int ZunoPictureOptions::nbMax() const
{
    const auto max = m_values.constFind(NBMAX);
    if (max == m_values.constEnd())
        return 1;
    return qMax(1, number(*max));
}
