/*
 * Checks the texts, codes and date arithmetic of the statistics periods: day, week, month and
 * year. Most cases step a date and then turn the result into its text or compare its calendar
 * date, because what matters is which period is reached, not how many hours were added. Paris time
 * is used where a day lasts 23 or 25 hours.
 */
#include "services/pods/StatPeriod.h"

#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

TEST(StatPeriodTest, WeekTextIsTheIsoWeekWithTheCalendarYear)
{
    struct Case { QDate date; const char *text; };
    // The week number follows ISO while the year is the date's own. Monday 29 December 2025 lies
    // in ISO week 1 of 2026 but reads 1/2025, and 1 January 2027 lies in week 53 of 2026 but reads
    // 53/2027. Weeks below 10 get no leading zero.
    const Case cases[] = {
        {d(2026, 3, 5), "10/2026"},
        {d(2026, 1, 1), "1/2026"},
        {d(2025, 12, 29), "1/2025"},
        {d(2027, 1, 1), "53/2027"},
        {d(2021, 1, 3), "53/2021"},
        {d(2026, 1, 29), "5/2026"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatPeriod::text(StatPeriod::SEMAINE, c.date), c.text) << c.date.toString().toStdString();
}

TEST(StatPeriodTest, TextsOfEachPeriod)
{
    EXPECT_EQ(StatPeriod::text(StatPeriod::JOUR, d(2026, 3, 5)), "05/03/2026");
    EXPECT_EQ(StatPeriod::text(StatPeriod::MOIS, d(2026, 3, 5)), "03/2026");
    EXPECT_EQ(StatPeriod::text(StatPeriod::ANNEE, d(2026, 3, 5)), "2026");
    // An unknown period gives a null string, not just an empty one.
    EXPECT_TRUE(StatPeriod::text(QStringLiteral("heure"), d(2026, 3, 5)).isNull());
    EXPECT_EQ(StatPeriod::code(StatPeriod::JOUR), "J");
    EXPECT_EQ(StatPeriod::code(StatPeriod::SEMAINE), "S");
    EXPECT_EQ(StatPeriod::code(StatPeriod::MOIS), "M");
    EXPECT_EQ(StatPeriod::code(StatPeriod::ANNEE), "A");
}

TEST(StatPeriodTest, MonthAndYearStepsLandInTheNeighbouringPeriod)
{
    const QDateTime jan31(d(2026, 1, 31), QTime(12, 0));
    // February has no 31st. If the surplus days ran over into March, the step would skip February
    // altogether, so the month reached is what is compared.
    const QDateTime feb = StatPeriod::step(StatPeriod::MOIS, jan31, 1);
    EXPECT_EQ(StatPeriod::text(StatPeriod::MOIS, feb.date()), "02/2026");
    EXPECT_EQ(StatPeriod::text(StatPeriod::MOIS, StatPeriod::step(StatPeriod::MOIS, feb, 1).date()), "03/2026");
    EXPECT_EQ(StatPeriod::text(StatPeriod::MOIS, StatPeriod::step(StatPeriod::MOIS, jan31, -1).date()), "12/2025");

    const QDateTime leap(d(2024, 2, 29), QTime(9, 0));
    // 29 February goes to 1 March in a common year, unlike QDate::addYears, which would give 28
    // February. Four years on, the leap day exists again and is kept.
    EXPECT_EQ(StatPeriod::step(StatPeriod::ANNEE, leap, 1).date(), d(2025, 3, 1));
    EXPECT_EQ(StatPeriod::step(StatPeriod::ANNEE, leap, 4).date(), d(2028, 2, 29));
    EXPECT_EQ(StatPeriod::step(StatPeriod::ANNEE, QDateTime(d(2026, 3, 5), QTime(1, 0)), -1).date(), d(2025, 3, 5));
    EXPECT_EQ(StatPeriod::step(StatPeriod::SEMAINE, QDateTime(d(2026, 3, 5), QTime(1, 0)), -1).date(), d(2026, 2, 26));
}

// Stepping by days across both daylight-saving nights of Paris, from the
// times of day that those nights skip or repeat.
TEST(StatPeriodTest, DayWalkAcrossDaylightSavingShowsEveryDateOnce)
{
    const QTimeZone paris("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    for (const QTime &time : {QTime(0, 30), QTime(2, 30), QTime(23, 30)}) {
        // The clocks change on 29 March and 25 October 2026, both inside the ten days walked.
        // Adding 24 hours would fail here: 23:30 on 28 March would become 00:30 on 30 March, and
        // 00:30 on 25 October would become 23:30 on the same day.
        for (const QDate &start : {d(2026, 3, 25), d(2026, 10, 21)}) {
            QDateTime at(start, time, paris);
            QList<QString> forward;
            for (int i = 0; i < 10; ++i) {
                forward.append(StatPeriod::text(StatPeriod::JOUR, at.date()));
                at = StatPeriod::step(StatPeriod::JOUR, at, 1);
            }
            QList<QString> expected;
            for (int i = 0; i < 10; ++i)
                expected.append(StatPeriod::text(StatPeriod::JOUR, start.addDays(i)));
            EXPECT_EQ(forward, expected) << time.toString().toStdString();
            // And back again.
            for (int i = 9; i >= 0; --i) {
                // The forward loop steps once more after its last text, so the walk back starts
                // ten days after the start and its first step lands on day 9.
                at = StatPeriod::step(StatPeriod::JOUR, at, -1);
                EXPECT_EQ(at.date(), start.addDays(i));
            }
        }
    }
}

TEST(StatPeriodTest, YesterdayIsThePreviousCalendarDay)
{
    // Taking off 24 hours would not do in the spring case below: from 00:30 on 30 March it would
    // lead to 23:30 on 28 March.
    EXPECT_EQ(StatPeriod::yesterday(QDateTime(d(2026, 1, 1), QTime(0, 30))).date(), d(2025, 12, 31));
    const QTimeZone paris("Europe/Paris");
    // The day after the spring night has 23 hours: still the day before.
    EXPECT_EQ(StatPeriod::yesterday(QDateTime(d(2026, 3, 30), QTime(0, 30), paris)).date(), d(2026, 3, 29));
    EXPECT_EQ(StatPeriod::yesterday(QDateTime(d(2026, 10, 26), QTime(23, 30), paris)).date(), d(2026, 10, 25));
}

} // namespace
