/*
 * Turns the text of a time field into hour and minute and back. read() is strict and refuses the
 * whole text for one bad part, while start() is lenient and replaces each bad part by 0 on its
 * own.
 */
#include "TimeText.h"

#include <QStringList>

namespace {

// One or two digits as a number, else -1: "7" gives 7, while "007" and " 7" give -1.
int number(QStringView part)
{
    if (part.isEmpty() || part.size() > 2)
        return -1;
    int v = 0;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// The whole number of the part's leading digits (spaces before them
// skipped), or -1 without any.
int leadingNumber(QStringView part)
{
    part = part.trimmed();
    int v = -1;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // The cap keeps a long run of digits from overflowing and still lies outside both valid
        // ranges: "12345" stops at 1000, so start() gives 0.
        v = qMin(qMax(v, 0) * 10 + (c.unicode() - '0'), 1000);
    }
    return v;
}

} // namespace

std::optional<TimeText::Time> TimeText::read(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const int hour = number(parts.at(0));
    const int minute = number(parts.at(1));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    if (parts.size() == 3) {
        // Seconds are checked, then dropped: "08:30:75" is refused, "08:30:15" reads as 8 and 30.
        const int second = number(parts.at(2));
        if (second < 0 || second > 59)
            return std::nullopt;
    }
    return Time{hour, minute};
}

TimeText::Time TimeText::start(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(':'));
    const int hour = leadingNumber(parts.value(0));
    const int minute = parts.size() > 1 ? leadingNumber(parts.at(1)) : -1;
    return Time{hour >= 0 && hour <= 23 ? hour : 0, minute >= 0 && minute <= 59 ? minute : 0};
}

QString TimeText::write(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}
