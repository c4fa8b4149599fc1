/*
 * Splits the text at its commas and pairs the parts in order.
 */
#include "ChoiceList.h"

#include <QStringList>

ChoiceList ChoiceList::parse(const QString &text)
{
    ChoiceList list;
    const QStringList parts = text.split(QLatin1Char(','));
    list.m_partCount = int(parts.size());
    list.m_pairs.reserve(parts.size() / 2);
    // Stops before a part without a partner: "A,1,B" gives one pair and a count of 3.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        list.m_pairs.append({parts.at(i), parts.at(i + 1)});
    return list;
}
