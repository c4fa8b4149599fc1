/*
 * Turns a period name and a date into the dashboard's short code, its display text or a
 * neighbouring date. The functions share no state: each compares the name with the four constants
 * in turn, and a name that matches none gives a null text or, in the stepping, the reference
 * unchanged. Date moves go through onDay(), so the time of day and the time zone of the reference
 * carry over.
 */
#include "StatPeriod.h"

namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString fourDigits(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The same time of day on another day; a time that the day skips (a
// daylight-saving night) moves forward as the time zone says.
QDateTime onDay(const QDateTime &reference, const QDate &day)
{
    QDateTime moved = reference;
    moved.setDate(day);
    return moved;
}

} // namespace

QString StatPeriod::code(const QString &periode)
{
    if (periode == JOUR)
        return QStringLiteral("J");
    if (periode == SEMAINE)
        return QStringLiteral("S");
    if (periode == MOIS)
        return QStringLiteral("M");
    if (periode == ANNEE)
        return QStringLiteral("A");
    return {};
}

QString StatPeriod::text(const QString &periode, const QDate &d)
{
    if (!d.isValid())
        return {};
    if (periode == JOUR)
        return twoDigits(d.day()) + QLatin1Char('/') + twoDigits(d.month()) + QLatin1Char('/') + fourDigits(d.year());
    if (periode == SEMAINE)
        return QString::number(isoWeek(d)) + QLatin1Char('/') + fourDigits(d.year());
    if (periode == MOIS)
        return twoDigits(d.month()) + QLatin1Char('/') + fourDigits(d.year());
    if (periode == ANNEE)
        return fourDigits(d.year());
    return {};
}

int StatPeriod::isoWeek(const QDate &date)
{
    // Gives 0 for an invalid date; text() has turned those away before it asks.
    return date.weekNumber();
}

QDateTime StatPeriod::step(const QString &periode, const QDateTime &reference, int steps)
{
    const QDate d = reference.date();
    if (periode == JOUR)
        return onDay(reference, d.addDays(steps));
    // Widened before the multiplication, so a large step count cannot overflow an int.
    if (periode == SEMAINE)
        return onDay(reference, d.addDays(7 * qint64(steps)));
    if (periode == MOIS)
        return onDay(reference, d.addMonths(steps)); // the month's last day when the day is missing
    if (periode == ANNEE) {
        const int year = d.year() + steps;
        // QDate(2023, 2, 29) would be invalid, so one year back from 29 February 2024 gives 1
        // March 2023, while four years back keeps 29 February 2020.
        if (d.month() == 2 && d.day() == 29 && !QDate::isLeapYear(year))
            return onDay(reference, QDate(year, 3, 1));
        return onDay(reference, QDate(year, d.month(), d.day()));
    }
    return reference;
}

QDateTime StatPeriod::yesterday(const QDateTime &now)
{
    return onDay(now, now.date().addDays(-1));
}
