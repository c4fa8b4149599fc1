#pragma once

#include <QString>
#include <QStringList>

// The positions of a field's extended properties ("M,O,prog|label,...").
class ZunoExtendedProperties
{
public:
    // Position `index` of the text split at ","; "" beyond the end.
    static QString position(const QStringList &positions, int index)
    {
        return index < positions.size() ? positions.at(index) : QString(QLatin1String(""));
    }

    // Some position is exactly "O" and the first such is not the first
    // position: the mandatory flag of rich texts, pictures and signatures.
    static bool isMandatoryByLaterO(const QString &extended)
    {
        if (extended.isNull())
            return false;
        const qsizetype first = extended.split(QLatin1Char(',')).indexOf(QStringLiteral("O"));
        return first > 0;
    }

    ZunoExtendedProperties() = delete;
};
