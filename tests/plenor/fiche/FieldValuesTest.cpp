// The text rules of the value fields: choice lists, colours, dates and times.
#include "plenor/fiche/ChoiceList.h"
#include "plenor/fiche/ColorValue.h"
#include "plenor/fiche/DateText.h"
#include "plenor/fiche/TimeText.h"
#include "plenor/fiche/formatters/ZunoTimeFormatter.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ctime>

using Choice = ChoiceList::Choice;

TEST(ChoiceListTest, ReadsPairsAndLeavesAnOddLastPartOut)
{
    struct Case
    {
        const char *text;
        bool hasChoices;
        bool odd;
        QList<Choice> pairs;
    };
    // Parts are taken two by two. "A,1,B,2,C" has five, so it gives (A,1) and (B,2) and leaves C.
    // Empty text counts as one part, hence odd and without choices. "A," has two parts, the second
    // empty, which still makes a pair, and ",," has three empty ones: one empty pair and an odd
    // rest.
    const Case cases[] = {
        {"A,1,B,2,C", true, true, {{"A", "1"}, {"B", "2"}}},
        {"Un,a,Deux,b", true, false, {{"Un", "a"}, {"Deux", "b"}}},
        {"seul", false, true, {}},
        {"", false, true, {}},
        {"A,", true, false, {{"A", ""}}},
        {",,", true, true, {{"", ""}}},
    };
    for (const Case &c : cases) {
        const ChoiceList list = ChoiceList::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(list.hasChoices(), c.hasChoices) << c.text;
        EXPECT_EQ(list.isOdd(), c.odd) << c.text;
        EXPECT_EQ(list.pairs(), c.pairs) << c.text;
    }
}

TEST(ColorValueTest, ReadsDecimalOrHexadecimalAndFallsBackToBlack)
{
    struct Case
    {
        const char *text;
        quint32 colour;
    };
    // A number outside 32 bits wraps instead of failing: -1 gives 0xFFFFFFFF, 4294967296 gives 0
    // and 4294967297 gives 1. A fraction is cut, so 12.9 gives 12. Spaces around the number are
    // ignored, and text that is no finite number gives black.
    const Case cases[] = {
        {"16711680", 0xFF0000u},
        {"65280", 0x00FF00u},
        {"0xFF", 255u},
        {"0X00ff00", 0x00FF00u},
        {"", 0u},
        {"abc", 0u},
        {"0x", 0u},
        {"0xZZ", 0u},
        {" 255 ", 255u},
        {"12.9", 12u},
        {"-1", 0xFFFFFFFFu},
        {"4294967296", 0u},
        {"4294967297", 1u},
        {"inf", 0u},
        {"nan", 0u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorValue::fromText(QString::fromUtf8(c.text)), c.colour) << c.text;
}

TEST(ColorValueTest, SplitsAndComposesChannels)
{
    const quint32 c = ColorValue::compose(18, 52, 86);
    // Red is the high byte and blue the low one: 18 * 65536 + 52 * 256 + 86 = 1193046.
    EXPECT_EQ(c, 18u * 65536u + 52u * 256u + 86u);
    EXPECT_EQ(ColorValue::red(c), 18u);
    EXPECT_EQ(ColorValue::green(c), 52u);
    EXPECT_EQ(ColorValue::blue(c), 86u);
    EXPECT_EQ(ColorValue::toText(ColorValue::compose(0, 255, 0)), QStringLiteral("65280"));
    EXPECT_EQ(ColorValue::toColor(16711680u), QColor(Qt::red));
    // Bits above the colour's 24 do not change what is shown.
    EXPECT_EQ(ColorValue::toColor(0xFF00FF00u), QColor(Qt::green));
}

TEST(DateTextTest, ReadsByPositionOnly)
{
    struct Case
    {
        const char *text;
        QDate date; // invalid: does not read
    };
    // Day, month and year sit at characters 0, 3 and 6, with two, two and four digits. "1/1/2024"
    // fails because its day would be "1/", and "2024-01-01" because its month would be "4-". Year
    // 0 fails too, as QDate has no such year.
    const Case cases[] = {
        {"31/12/2023", QDate(2023, 12, 31)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"01-03-2024", QDate(2024, 3, 1)},      // the separators are not read
        {"05/06/2024 08:30", QDate(2024, 6, 5)}, // nor what follows the year
        {"29/02/2023", QDate()},
        {"32/01/2024", QDate()},
        {"01/13/2024", QDate()},
        {"1/1/2024", QDate()},
        {"01/01/202", QDate()},
        {"01/01", QDate()},
        {"", QDate()},
        {"2024-01-01", QDate()},
        {"aa/bb/cccc", QDate()},
        {"01/01/0000", QDate()},
    };
    for (const Case &c : cases) {
        const std::optional<QDate> d = DateText::read(QString::fromUtf8(c.text));
        EXPECT_EQ(d.has_value(), c.date.isValid()) << c.text;
        // An EXPECT lets the test go on after a failure, so the optional is tested again before it
        // is dereferenced.
        if (d && c.date.isValid()) {
            EXPECT_EQ(*d, c.date) << c.text;
        }
    }
    EXPECT_EQ(DateText::write(QDate(2024, 1, 1)), QStringLiteral("01/01/2024"));
    // The year is padded to four digits. read() wants all four, so an unpadded 987 could not be
    // read back.
    EXPECT_EQ(DateText::write(QDate(987, 7, 9)), QStringLiteral("09/07/0987"));
}

TEST(DateTextTest, StepsOneCalendarDay)
{
    struct Case
    {
        const char *from;
        int days;
        const char *to;
    };
    // Steps cross month, year and leap day: the day before 01/03 is 29/02 in 2024 and 28/02 in
    // 2023. Text that is no date, "31/02/2024" included, comes back exactly as it was given.
    const Case cases[] = {
        {"31/12/2023", 1, "01/01/2024"},
        {"01/01/2024", -1, "31/12/2023"},
        {"01/03/2024", -1, "29/02/2024"},
        {"01/03/2023", -1, "28/02/2023"},
        {"28/02/2024", 1, "29/02/2024"},
        {"30/04/2024", 1, "01/05/2024"},
        {"", 1, ""},
        {"demain", 1, "demain"},
        {"31/02/2024", 1, "31/02/2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateText::step(QString::fromUtf8(c.from), c.days), QString::fromUtf8(c.to)) << c.from << " " << c.days;
}

namespace {

// Sets TZ for the test and puts back what was there.
class ZoneGuard
{
public:
    // The initialisers run before the body, so both members hold the state from before qputenv().
    // m_had is needed because qgetenv() alone cannot tell an unset variable from an empty one.
    explicit ZoneGuard(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it last read, so without this call later tests would still
        // run in the test's zone.
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Every date from 01/01/2023 to 31/12/2025, counted by months and days.
QStringList calendar()
{
    QStringList all;
    // QDate only supplies the length of each month here. The dates themselves are counted without
    // DateText, so the list can serve as the expected result: 365 + 366 + 365 = 1096 entries.
    for (int y = 2023; y <= 2025; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1, n = QDate(y, m, 1).daysInMonth(); d <= n; ++d)
                all << QString::asprintf("%02d/%02d/%04d", d, m, y);
    return all;
}

} // namespace

// In Paris a day lasts 23 or 25 hours when the clocks change. A step made by adding 24 hours to
// midnight of 29/10/2023 would land at 23:00 on the same date, and the walk would repeat it.
TEST(DateTextTest, ThreeYearWalksVisitEveryDateOnceAcrossDaylightSaving)
{
    ZoneGuard paris("Europe/Paris");
    const QStringList all = calendar();

    QStringList forward{all.first()};
    // The loop is bounded by the count, not by reaching the last date, so a step that got stuck
    // would still end and show up in the comparison.
    while (forward.size() < all.size())
        forward << DateText::step(forward.last(), 1);
    EXPECT_EQ(forward, all);

    QStringList backward{all.last()};
    while (backward.size() < all.size())
        backward << DateText::step(backward.last(), -1);
    // The walk ran from the last date to the first, so it is turned round to compare with the
    // calendar's order.
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, all);

    // The nights the clocks change are there once each.
    for (const char *day : {"26/03/2023", "29/10/2023", "31/03/2024", "27/10/2024"})
        EXPECT_EQ(forward.count(QString::fromLatin1(day)), 1) << day;
}

TEST(TimeTextTest, ReadsHourAndMinuteAroundTheColon)
{
    struct Case
    {
        const char *text;
        bool reads;
        int hour;
        int minute;
    };
    // Each part has one or two digits, so "7:5" reads and "007:05" does not. Seconds may follow
    // and are dropped from the result, but they still have to be valid: "12:30:15" gives 12:30
    // while "07:05:99" fails. A fourth part also makes the text fail.
    const Case cases[] = {
        {"07:05", true, 7, 5},
        {"7:5", true, 7, 5},
        {"23:59", true, 23, 59},
        {"00:00", true, 0, 0},
        {"12:30:15", true, 12, 30},
        {"24:00", false, 0, 0},
        {"12:60", false, 0, 0},
        {"0705", false, 0, 0},
        {"07:", false, 0, 0},
        {":05", false, 0, 0},
        {"", false, 0, 0},
        {"ab:cd", false, 0, 0},
        {"007:05", false, 0, 0},
        {"07:05:99", false, 0, 0},
        {"1:2:3:4", false, 0, 0},
    };
    for (const Case &c : cases) {
        const std::optional<TimeText::Time> t = TimeText::read(QString::fromUtf8(c.text));
        EXPECT_EQ(t.has_value(), c.reads) << c.text;
        if (t && c.reads) {
            EXPECT_EQ(*t, (TimeText::Time{c.hour, c.minute})) << c.text;
        }
    }
    EXPECT_EQ(TimeText::write(7, 5), QStringLiteral("07:05"));
    EXPECT_EQ(TimeText::write(23, 10), QStringLiteral("23:10"));
}

TEST(ZunoTimeFormatterTest, PutsTheColonWhereTheFormatHasIt)
{
    struct Case
    {
        const char *format;
        const char *text;
        const char *shown;
    };
    // The colon goes in at its index in the format: 2 for "HH:MM", 1 for "H:MM". One already there
    // is not doubled, and empty text stays empty. The formatter does not ask whether the result is
    // a time, so "7" becomes "7:"; the time field's own test expects that text to stay "7".
    const Case cases[] = {
        {"HH:MM", "0705", "07:05"},
        {"HH:MM", "07:05", "07:05"},
        {"HH:MM", "", ""},
        {"H:MM", "705", "7:05"},
        {"HHMM", "0705", "0705"},
        {"", "0705", "0705"},
        {"HH:MM", "7", "7:"},
    };
    for (const Case &c : cases) {
        ZunoTimeFormatter f;
        f.setFormat(QString::fromUtf8(c.format));
        EXPECT_EQ(f.filterText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.format << " " << c.text;
    }
}
