/*
 * Checks SampleStats against the code that consumes it: StatRequest builds the addresses,
 * SampleStats answers them, and StatDefinitions and StatDataItem must be able to read the answers.
 * Chart files are asked for by path through stats(), and the other form's data page by query
 * through statPage(). Today's date is passed in with each call, so results don't depend on the
 * clock.
 */
#include "SampleStats.h"

#include "services/pods/StatDataItem.h"
#include "services/pods/StatDefinitions.h"
#include "services/pods/StatRequest.h"

#include <gtest/gtest.h>

namespace {

// Late in the year, so that the periods tried below, up to 28/12/2026, are already past.
const QDate kToday(2026, 12, 29);

// The SaaS form's pages, from the chart requests the dashboard builds.
TEST(SampleStatsTest, EveryStatisticOfTheListHasDefinitionAndDataOverTheYear)
{
    const char *keys[] = {"airflex", "os", "resolution", "plagehoraire", "clients", "navigateur", "metiers"};
    const QString periods[] = {QStringLiteral("J,28/12/2026"), QStringLiteral("J,01/01/2026"),
                               QStringLiteral("S,52/2026"), QStringLiteral("M,03/2026"), QStringLiteral("A,2026")};
    // Five periods by seven keys, 35 requests, each taken from text to definition to data.
    for (const QString &period : periods) {
        for (const char *key : keys) {
            QString k = QString::fromLatin1(key);
            // The split by hours is asked for single days only. For a week, month or year it is
            // replaced by the split by days: plagehoraire with "S,52/2026" becomes
            // "S,52/2026,jours,x".
            if (k == QLatin1String("plagehoraire") && !period.startsWith(QLatin1Char('J')))
                k = QStringLiteral("jours");
            const auto r = StatRequest::parse(period + QLatin1Char(',') + k + QStringLiteral(",x"));
            ASSERT_TRUE(r);
            const QString base = QStringLiteral("http://h/");
            // The first seven characters of the address's path are dropped, as stats() expects
            // paths that begin at the year, such as 2026/M3/J5/pods.xml.
            const QString defsPath = r->definitionsAddress(base, StatRequest::SKPROG_SAAS).path().mid(7);
            const auto defs = SampleStats::stats(defsPath, kToday);
            ASSERT_TRUE(defs) << defsPath.toStdString();
            const auto d = StatDefinitions::parse(*defs);
            ASSERT_TRUE(d);
            // The definitions must contain the key the request looks for, or the chart would have
            // data and no description.
            EXPECT_FALSE(d->choose(0, r->definitionKey(StatRequest::SKPROG_SAAS)).isNull())
                << period.toStdString() << key;
            const QString dataPath = r->dataAddress(base, StatRequest::SKPROG_SAAS, {}, {}).path().mid(7);
            const auto data = SampleStats::stats(dataPath, kToday);
            ASSERT_TRUE(data) << dataPath.toStdString();
            const auto items = StatDataItem::read(*data);
            ASSERT_TRUE(items);
            EXPECT_FALSE(items->isEmpty()) << dataPath.toStdString();
        }
    }
    // Outside the year, nothing.
    EXPECT_FALSE(SampleStats::stats(QStringLiteral("2024/M3/J5/pods.xml"), kToday));
    // A January 2027 file lies after kToday, so there is nothing to give.
    EXPECT_FALSE(SampleStats::stats(QStringLiteral("2027/M1/J5/20270105_os.xml"), kToday));
    // This day is within the year, but the name lacks the date that leads the one above
    // (20270105_os.xml), so it is not found.
    EXPECT_FALSE(SampleStats::stats(QStringLiteral("2026/M3/J5/os.xml"), kToday));
}

TEST(SampleStatsTest, TheOtherFormAnswersItsDataPage)
{
    const auto defs = SampleStats::stats(QStringLiteral("clients/pods.xml"), kToday);
    ASSERT_TRUE(defs);
    const auto d = StatDefinitions::parse(*defs);
    ASSERT_TRUE(d);
    // Four views, so the index 3 used next is the last valid one.
    EXPECT_EQ(d->views().size(), 4);
    EXPECT_FALSE(d->choose(3, QStringLiteral("actifs.xml")).isNull());
    EXPECT_TRUE(SampleStats::stats(QStringLiteral("clients/podsEnCours.xml"), kToday));

    const auto r = StatRequest::parse(QStringLiteral("M,03/2026,actifs,Actifs"));
    const QUrl url = r->dataAddress(QStringLiteral("http://h/"), QStringLiteral("ABC"), QStringLiteral("v94"),
                                    QStringLiteral("DEMO"));
    // This page is chosen by its query parameters, so just the query of the built address is
    // passed on.
    const auto data = SampleStats::statPage(QUrlQuery(url), kToday);
    ASSERT_TRUE(data);
    EXPECT_TRUE(StatDataItem::read(*data));
    const auto enCours = StatRequest::parse(QStringLiteral("E,10/2026,factnoned,x"));
    EXPECT_TRUE(SampleStats::statPage(
        QUrlQuery(enCours->dataAddress(QStringLiteral("http://h/"), QStringLiteral("ABC"), QStringLiteral("v94"),
                                       QStringLiteral("DEMO"))),
        kToday));
}

} // namespace

namespace {

// Weeks as the app writes them: ISO number, calendar year of the date.
TEST(SampleStatsTest, WeeksAroundTheNewYear)
{
    const QDate today(2026, 1, 10);
    struct Case { const char *week; const char *firstDay; };
    // 29/12/2025 is the Monday of ISO week 1 of 2026. Its December days are written 2025/S1 and
    // its January days 2026/S1, so both names must lead to the same week. 2025/S52 is the week
    // before, starting on the 22nd.
    for (const Case &c : {Case{"2025/S1", "29/12/25"}, Case{"2026/S1", "29/12/25"}, Case{"2025/S52", "22/12/25"},
                          Case{"2026/S2", "05/01/26"}}) {
        const auto data = SampleStats::stats(QString::fromLatin1(c.week) + QStringLiteral("/jours.xml"), today);
        ASSERT_TRUE(data) << c.week;
        const auto items = StatDataItem::read(*data);
        ASSERT_TRUE(items && items->size() == 7) << c.week;
        EXPECT_EQ(items->last().value(u"mdata"), c.firstDay) << c.week; // newest first
    }
    // ISO years have at most 53 weeks, so week 54 gets no answer.
    EXPECT_FALSE(SampleStats::stats(QStringLiteral("2026/S54/jours.xml"), today));
}

} // namespace
