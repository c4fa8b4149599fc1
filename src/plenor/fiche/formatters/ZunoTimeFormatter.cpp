/*
 * Places the missing colon purely by position, without checking that a time results.
 */
#include "ZunoTimeFormatter.h"

QString ZunoTimeFormatter::filterText(const QString &text) const
{
    if (text.isEmpty() || text.contains(QLatin1Char(':')))
        return text;
    const qsizetype at = m_format.indexOf(QLatin1Char(':'));
    if (at < 0)
        return text;
    // A text shorter than that position gets the colon at its end: "7" with "HH:MM" gives "7:".
    return text.left(at) + QLatin1Char(':') + text.mid(at);
}
