#pragma once

#include <QDateTime>
#include <QString>

// The periods of the statistics dashboard: their values, codes, texts and
// steps from a reference date (local time).
class StatPeriod
{
public:
    static inline const QString JOUR = QStringLiteral("jour");
    static inline const QString SEMAINE = QStringLiteral("semaine");
    static inline const QString MOIS = QStringLiteral("mois");
    static inline const QString ANNEE = QStringLiteral("annee");

    // "J", "S", "M", "A"; a null text for another value.
    static QString code(const QString &periode);

    // DD/MM/YYYY, W/YYYY (ISO week, calendar year of the date), MM/YYYY or
    // YYYY; a null text for another value.
    static QString text(const QString &periode, const QDate &reference);

    // ISO 8601 week number, 1 to 53.
    static int isoWeek(const QDate &date);

    // One period back (steps < 0) or forward. Days and weeks step by
    // calendar days; months land in the neighbouring month (the day kept, or
    // the month's last); years keep month and day, 29 February giving 1 March.
    static QDateTime step(const QString &periode, const QDateTime &reference, int steps);

    // The day before now, at the same time of day.
    static QDateTime yesterday(const QDateTime &now);

    StatPeriod() = delete;
};
