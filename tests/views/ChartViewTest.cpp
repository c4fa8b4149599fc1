/*
 * Serves a chart definition and its data from a test server, opens the column chart screen on them
 * and checks what it drew. The helper openWith registers both answers, opens the view and waits
 * until it has settled, so the tests can read categories, bar sets and title straight away. Tables
 * of cases cover sorting, failed answers and incomplete items, with a new view for each case.
 */
#include "views/ChartView.h"

#include "StatsFixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>

namespace {

using stats::StatsScreenTest;

class ChartViewTest : public StatsScreenTest
{
protected:
    void SetUp() override
    {
        StatsScreenTest::SetUp();
        ctx->skprog = QStringLiteral("DREMO_S");
    }

    // Both answers must be registered before the view opens. The view's argument ties in with the
    // paths: M and 03/2026 correspond to /Stats/2026/M3/, and clients is both the data file's name
    // and the dataSource a pod needs for the chart to fill. The status applies to the data answer
    // alone, so a test can make the data fail while the definition still loads.
    ChartView *openWith(const QByteArray &pod, const QByteArray &data, int status = 200)
    {
        server.set("/Stats/2026/M3/pods.xml", "<pods><view>" + pod + "</view></pods>");
        server.set("/Stats/2026/M3/clients.xml", data, status);
        auto *view = open<ChartView>(QStringLiteral("M,03/2026,clients,Clients/utilisateurs"));
        settle(view);
        return view;
    }

    static QStringList categories(ChartView *view) { return view->categoryAxis()->categories(); }
    static QList<qreal> values(QBarSet *set)
    {
        QList<qreal> out;
        for (int i = 0; i < set->count(); ++i)
            out << set->at(i);
        return out;
    }
};

// Items without a type or with type chart are kept and the others dropped, which leaves a and b.
// The second series reads u through valueField2. As there is no valueField3, the search for
// further series stops there and valueField4 is never reached, hence two sets with 1, 2 and 5, 6.
TEST_F(ChartViewTest, KeepsColumnItemsAndAddsSeriesUpToTheFirstGap)
{
    ChartView *view = openWith("<pod dataSource='clients' valueName='Connexions' valueField2='u' valueName2='Utilisateurs'"
                               " valueField4='w' valueName4='jamais'/>",
                               "<items>"
                               "<item mdata='a' value='1' u='5'/>"
                               "<item mdata='pie' value='9' type='pie'/>"
                               "<item mdata='other' value='9' type='x'/>"
                               "<item mdata='b' value='2' u='6' type='chart'/>"
                               "</items>");
    EXPECT_EQ(categories(view), (QStringList{"a", "b"}));
    const QList<QBarSet *> sets = view->barSets();
    // A fatal check, because the lines below index the list at 0 and 1.
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets.at(0)->objectName(), "colSer1");
    EXPECT_EQ(sets.at(0)->label(), "Connexions");
    EXPECT_EQ(values(sets.at(0)), (QList<qreal>{1, 2}));
    EXPECT_EQ(sets.at(1)->objectName(), "colSer2");
    EXPECT_EQ(sets.at(1)->label(), "Utilisateurs");
    EXPECT_EQ(sets.at(1)->property("styleName").toString(), "columnSeries");
    EXPECT_EQ(values(sets.at(1)), (QList<qreal>{5, 6}));
    EXPECT_TRUE(view->columnChart()->legend()->isVisible());
    EXPECT_EQ(view->titreStat()->text(), "M-03/2026");
    EXPECT_FALSE(ctx->isWaitPopupShown());
}

TEST_F(ChartViewTest, OrdersAsTheDefinitionSays)
{
    struct Case
    {
        const char *name;
        QByteArray pod;
        QByteArray items;
        QStringList order;
    };
    // The values are chosen so that a wrong comparison shows. Text order puts 10 before 2 and 9.
    // The date field compares as numbers: 99 comes before 1000000000000, whereas text order would
    // put it last. With the Date format, 31/01/26 precedes 01/02/26, which plain text would
    // reverse. Items with a missing or unreadable date go to the end in the answer's order, none
    // before bad.
    const Case cases[] = {
        {"answer's order", "<pod dataSource='clients'/>",
         "<items><item mdata='9' value='1'/><item mdata='10' value='1'/></items>", {"9", "10"}},
        {"as text", "<pod dataSource='clients' sortField='mdata'/>",
         "<items><item mdata='9' value='1'/><item mdata='10' value='1'/><item mdata='2' value='1'/></items>",
         {"10", "2", "9"}},
        {"by time", "<pod dataSource='clients' sortField='date'/>",
         "<items><item mdata='late' date='1772668800000' value='1'/><item mdata='early' date='99' value='1'/>"
         "<item mdata='mid' date='1000000000000' value='1'/></items>",
         {"early", "mid", "late"}},
        {"by date", "<pod dataSource='clients' sortField='jour' sortFormat='Date'/>",
         "<items><item mdata='none' value='1'/><item mdata='5 mars' jour='05/03/26' value='1'/>"
         "<item mdata='1 fev' jour='01/02/26' value='1'/><item mdata='31 janv' jour='31/01/26' value='1'/>"
         "<item mdata='bad' jour='hier' value='1'/><item mdata='28 fev' jour='28/02/26' value='1'/></items>",
         {"31 janv", "1 fev", "28 fev", "5 mars", "none", "bad"}},
    };
    for (const Case &c : cases) {
        ChartView *view = openWith(c.pod, c.items);
        EXPECT_EQ(categories(view), c.order) << c.name;
        nav->popView();
    }
    // An invalid date ranks after a valid one from either side, and two invalid dates are equal.
    // The comparison therefore stays symmetric, which sorting depends on.
    EXPECT_EQ(ChartView::compareValues(QDate(), QDate()), 0);
    EXPECT_EQ(ChartView::compareValues(QDate(), QDate(2026, 1, 1)), 1);
    EXPECT_EQ(ChartView::compareValues(QDate(2026, 1, 1), QDate()), -1);
    EXPECT_EQ(ChartView::compareValues(QDate(2026, 1, 1), QDate(2026, 1, 1)), 0);
    EXPECT_EQ(ChartView::readDate(QStringLiteral("29/02/26")), QDate()); // no such day
}

// The pod names another data source, so the served item is not drawn. This does not count as a
// failure: the title carries no fault text and the wait popup is closed.
TEST_F(ChartViewTest, WithoutDefinitionTheChartStaysEmpty)
{
    ChartView *view = openWith("<pod dataSource='autre'/>", "<items><item mdata='a' value='1'/></items>");
    EXPECT_TRUE(view->barSets().isEmpty());
    EXPECT_EQ(view->titreStat()->text(), "M-03/2026");
    EXPECT_FALSE(ctx->isWaitPopupShown());
}

TEST_F(ChartViewTest, DataFailureIsAppendedToTheTitleLine)
{
    struct Case { const char *name; QByteArray body; int status; };
    // Each case fails for one reason only. The first body is well formed, so the status alone
    // decides; the second never closes its items element. In the third, 1,5 is not a number
    // because of its comma and b has no value, so no item is left, which counts as a data failure
    // too.
    const Case cases[] = {
        {"500", "<items/>", 500},
        {"not XML", "<items><item value='1'/>", 200},
        {"no value left", "<items><item mdata='a' value='1,5'/><item mdata='b'/></items>", 200},
    };
    for (const Case &c : cases) {
        ChartView *view = openWith("<pod dataSource='clients'/>", c.body, c.status);
        // Full equality shows that the fault text follows the period and does not replace it.
        EXPECT_EQ(view->titreStat()->text(), QStringLiteral("M-03/2026") + ZunoView::FAULT_DATA) << c.name;
        EXPECT_TRUE(view->barSets().isEmpty()) << c.name;
        EXPECT_FALSE(ctx->isWaitPopupShown()) << c.name;
        nav->popView();
    }
}

// Each item keeps its own column under its own label, whatever it lacks; an
// item that cannot be drawn is left out and the others stay in step.
TEST_F(ChartViewTest, EveryValueStandsUnderItsOwnLabel)
{
    struct Case
    {
        const char *name;
        QByteArray pod;
        QByteArray items;
        QStringList labels;
        QList<QList<qreal>> values; // per series
    };
    const QByteArray one = "<pod dataSource='clients'/>";
    const QByteArray two = "<pod dataSource='clients' valueField2='u'/>";
    // A missing category gives an empty label, and the column stays. Qt's category axis holds a
    // label only once, so repeats get a counter of their own per label: blank, blank, a, a, blank
    // become "", " (2)", "a", "a (2)", " (3)". An unusable main value, inf included, removes the
    // item. So does an unreadable further value, from both series, while an absent further value
    // counts as 0.
    const Case cases[] = {
        {"category missing first", one,
         "<items><item value='10'/><item mdata='b' value='2'/><item mdata='c' value='9'/>"
         "<item mdata='d' value='12'/></items>",
         {"", "b", "c", "d"}, {{10, 2, 9, 12}}},
        {"category missing in the middle", one,
         "<items><item mdata='a' value='10'/><item value='2'/><item mdata='c' value='9'/>"
         "<item mdata='d' value='12'/></items>",
         {"a", "", "c", "d"}, {{10, 2, 9, 12}}},
        {"category missing last", one,
         "<items><item mdata='a' value='10'/><item mdata='b' value='2'/><item mdata='c' value='9'/>"
         "<item value='12'/></items>",
         {"a", "b", "c", ""}, {{10, 2, 9, 12}}},
        {"repeated and empty categories", one,
         "<items><item value='1'/><item mdata='' value='2'/><item mdata='a' value='3'/>"
         "<item mdata='a' value='4'/><item value='5'/></items>",
         {"", " (2)", "a", "a (2)", " (3)"}, {{1, 2, 3, 4, 5}}},
        {"value not a number", one,
         "<items><item mdata='a' value='1'/><item mdata='b' value='1,5'/><item mdata='c' value='inf'/>"
         "<item mdata='d' value='3'/></items>",
         {"a", "d"}, {{1, 3}}},
        {"value missing", one, "<items><item mdata='a'/><item mdata='b' value='2'/></items>", {"b"}, {{2}}},
        {"further series not a number", two,
         "<items><item mdata='a' value='1' u='x'/><item mdata='b' value='2' u='5'/></items>",
         {"b"}, {{2}, {5}}},
        {"further series missing reads 0", two,
         "<items><item mdata='a' value='1'/><item mdata='b' value='2' u='5'/></items>",
         {"a", "b"}, {{1, 2}, {0, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChartView *view = openWith(c.pod, c.items);
        EXPECT_EQ(categories(view), c.labels);
        const QList<QBarSet *> sets = view->barSets();
        // Stops before the loop, which uses one index for both lists.
        ASSERT_EQ(sets.size(), c.values.size());
        for (qsizetype s = 0; s < sets.size(); ++s)
            EXPECT_EQ(values(sets.at(s)), c.values.at(s)) << "series " << s + 1;
        // Left-out items must be missing from the view's own list as well, so that it matches the
        // columns one to one.
        EXPECT_EQ(view->statList().size(), c.labels.size());
        EXPECT_EQ(view->titreStat()->text(), "M-03/2026");
        nav->popView();
    }
}

} // namespace
