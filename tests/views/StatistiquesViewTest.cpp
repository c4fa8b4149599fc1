/*
 * Follows the statistics dashboard from the home tile to the charts and back. The tests check the
 * items listed for a program key, the period texts and arrows, the request string handed to a
 * chart, and the selection that outlives the dashboard while a chart covers it. Rows and chart
 * data arrive asynchronously, so the tests wait for them before tapping or counting. The expected
 * dates depend on the view's clock, a static setting shared by all dashboards.
 */
#include "views/StatistiquesView.h"

#include "DevServer.h"
#include "SampleCompany.h"
#include "StatsFixture.h"
#include "frontal/RemoteClassRegistry.h"
#include "valueObjects/ChartItem.h"
#include "views/AccueilView.h"
#include "views/ChartView.h"
#include "views/PieChartView.h"
#include "views/ScreenTargets.h"
#include "views/lists/StatList.h"
#include "views/models/ChartItemModel.h"

#include <QAbstractItemModelTester>
#include <QBarSet>
#include <QButtonGroup>
#include <QPieSeries>
#include <QToolButton>

namespace {

using stats::StatsScreenTest;

class StatistiquesViewTest : public StatsScreenTest
{
protected:
    // Returns once the list has rows, waiting up to three seconds. When another view is active it
    // records a failure and returns null.
    StatistiquesView *openDashboard()
    {
        ScreenTargets::push(nav, ScreenTargets::StatistiquesView);
        auto *view = qobject_cast<StatistiquesView *>(active());
        EXPECT_TRUE(view);
        if (view) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->statModel()->rowCount() > 0; }, 3000));
        }
        return view;
    }

    // Taps the row whose label is given.
    void tap(StatistiquesView *view, const QString &label)
    {
        // Pending events run first so that the list is laid out before the row's rectangle is
        // asked for.
        QCoreApplication::processEvents();
        for (int row = 0; row < view->statModel()->rowCount(); ++row) {
            if (view->statModel()->itemAt(row)->mdata() == label) {
                StatList *list = view->stat();
                const QRect r = list->visualRect(view->statModel()->index(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << label.toStdString();
    }
};

TEST_F(StatistiquesViewTest, TheHomeTileOpensTheDashboardOfTheProgramKey)
{
    struct Case { const char *skprog; int rows; const char *first; };
    for (const Case &c : {Case{"DREMO_S", 7, "Bureau / navigateur"}, Case{"ABC", 11, "Actifs"}}) {
        // The program key is set before the dashboard is made, since it decides which items the
        // dashboard lists: 7 for DREMO_S, 11 for ABC.
        ctx->skprog = QString::fromLatin1(c.skprog);
        nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
        auto *home = qobject_cast<AccueilView *>(active());
        ASSERT_TRUE(home);
        CarouselEntry tile;
        tile.type = QStringLiteral("stats");
        home->launchMenu(tile);
        auto *view = qobject_cast<StatistiquesView *>(active());
        ASSERT_TRUE(view) << c.skprog;
        EXPECT_EQ(view->title(), "Statistiques");
        // Attached before the wait for the rows, so it can also watch the model while it fills. In
        // fatal mode a broken model rule aborts the test run.
        QAbstractItemModelTester tester(view->statModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        WAIT_UNTIL(view->statModel()->rowCount() == c.rows);
        EXPECT_EQ(view->statModel()->index(0).data().toString(), c.first);
        // A day back from the clock, by day.
        EXPECT_EQ(view->periodeValue(), "jour");
        EXPECT_EQ(view->selection()->text(), "05/03/2026");
        nav->popToFirstView();
    }
}

TEST_F(StatistiquesViewTest, PeriodTextsAndArrows)
{
    // Half past midnight on New Year's Day puts the starting date, one day back, in the previous
    // year. The clock must be set before the view opens.
    StatistiquesView::setClock([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 30)); });
    StatistiquesView *view = openDashboard();
    EXPECT_EQ(view->selection()->text(), "31/12/2025");
    view->selectPeriode(QStringLiteral("annee"));
    EXPECT_EQ(view->selection()->text(), "2025");
    view->selectPeriode(QStringLiteral("semaine"));
    EXPECT_EQ(view->selection()->text(), "1/2025"); // ISO week 1 of 2026
    // One step back in weeks moves the date from 31/12/2025 to 24/12/2025, which lies in ISO week
    // 52.
    view->imageL()->click();
    EXPECT_EQ(view->selection()->text(), "52/2025");
    view->selectPeriode(QStringLiteral("mois"));
    EXPECT_EQ(view->selection()->text(), "12/2025"); // the period does not move the date
    // One month on from 24/12/2025 is 24/01/2026. The day is not visible in the month text but is
    // kept, as the switch to "jour" then shows.
    view->imageR()->click();
    EXPECT_EQ(view->selection()->text(), "01/2026");
    view->selectPeriode(QStringLiteral("jour"));
    EXPECT_EQ(view->selection()->text(), "24/01/2026");
    view->imageR()->click();
    EXPECT_EQ(view->selection()->text(), "25/01/2026");
}

TEST_F(StatistiquesViewTest, ChartRequestsOfThePeriod)
{
    ChartItem hourly, encours, plain;
    hourly.setMdata(QStringLiteral("Utilisation horaire"));
    hourly.setValue(QStringLiteral("plagehoraire"));
    encours.setMdata(QStringLiteral("Ordres non planifi\u00e9s"));
    encours.setValue(QStringLiteral("ordrenonplan"));
    encours.setType(QStringLiteral("encours"));
    plain.setMdata(QStringLiteral("Syst\u00e8me d'exploitation"));
    plain.setValue(QStringLiteral("os"));
    // A request joins four fields with commas: a letter, the period text, the item's value and its
    // label. The letter is J, S, M or A for day, week, month or year, but E for an item of type
    // "encours" whatever the period. Hourly usage keeps its own value and label for a single day
    // only; over a longer period it becomes "jours" with the daily label.
    struct Case { ChartItem *item; const char *periode; const char *text; const char *request; };
    const Case cases[] = {
        {&hourly, "jour", "05/03/2026", "J,05/03/2026,plagehoraire,Utilisation horaire"},
        {&hourly, "semaine", "10/2026", "S,10/2026,jours,Utilisation journali\u00e8re"},
        {&hourly, "mois", "03/2026", "M,03/2026,jours,Utilisation journali\u00e8re"},
        {&hourly, "annee", "2026", "A,2026,jours,Utilisation journali\u00e8re"},
        {&encours, "semaine", "10/2026", "E,10/2026,ordrenonplan,Ordres non planifi\u00e9s"},
        {&encours, "jour", "05/03/2026", "E,05/03/2026,ordrenonplan,Ordres non planifi\u00e9s"},
        {&plain, "jour", "05/03/2026", "J,05/03/2026,os,Syst\u00e8me d'exploitation"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StatistiquesView::chartRequest(*c.item, QString::fromLatin1(c.periode), QString::fromLatin1(c.text)),
                  QString::fromUtf8(c.request));
    }
}

// Opening a chart saves the selection; the dashboard made again when the
// chart is popped shows it and steps on from the saved date.
TEST_F(StatistiquesViewTest, TheSelectionComesBackAfterAChart)
{
    ctx->skprog = QStringLiteral("DREMO_S");
    StatistiquesView *view = openDashboard();
    view->selectPeriode(QStringLiteral("mois"));
    EXPECT_EQ(view->selection()->text(), "03/2026");
    // The dashboard is deleted while the chart covers it, so view must not be used after the tap.
    // The guard makes that deletion observable.
    const QPointer<StatistiquesView> first(view);
    tap(view, QStringLiteral("Utilisation horaire"));
    WAIT_UNTIL(first.isNull()); // disposed of while covered
    auto *chart = qobject_cast<ChartView *>(active());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->data().toString(), QStringLiteral("M,03/2026,jours,Utilisation journali\u00e8re"));
    EXPECT_EQ(chart->title(), QStringLiteral("Utilisation journali\u00e8re"));
    // The chart's loading has to end before it is popped, or its wait popup could still be up when
    // the dashboard returns.
    WAIT_UNTIL(!ctx->isWaitPopupShown());

    nav->popView();
    // This is a new object, so the month and the date it shows can only come from the saved
    // selection.
    auto *again = qobject_cast<StatistiquesView *>(active());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->periodeValue(), "mois");
    EXPECT_EQ(again->selection()->text(), "03/2026");
    WAIT_UNTIL(again->statModel()->rowCount() == 7);
    // The step leads from March to April, which shows that the restored dashboard works from the
    // saved date and not just from its text.
    again->imageR()->click();
    EXPECT_EQ(again->selection()->text(), "04/2026");
    // The saved date moved with it.
    const auto saved = again->data().value<std::shared_ptr<StatSelection>>();
    ASSERT_TRUE(saved && saved->dateReference);
    EXPECT_EQ(saved->dateReference->date().month(), 4);

    // The operating system item opens a pie, while hourly usage opened a ChartView. Its request
    // already carries the month reached by the arrow.
    tap(again, QStringLiteral("Syst\u00e8me d'exploitation"));
    auto *pie = qobject_cast<PieChartView *>(active());
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->data().toString(), QStringLiteral("M,04/2026,os,Syst\u00e8me d'exploitation"));
    WAIT_UNTIL(!ctx->isWaitPopupShown());
}

// Pictures of the three screens, on the development server's statistics.
TEST_F(StatistiquesViewTest, Screenshots)
{
    // Replaces the clock that the fixed dates of the other tests rest on, so no date is checked
    // here.
    StatistiquesView::setClock({});
    SampleCompany company;
    // The server holds a pointer to the company, which is declared first and therefore destroyed
    // last.
    DevServer devServer(&company, &RemoteClassRegistry::instance());
    // Port 0 lets the system pick a free port; the number returned goes into the base address,
    // which must be set before a screen sends requests. A returned 0 means that listening failed.
    const quint16 port = devServer.listen(0);
    ASSERT_NE(port, 0);
    ZunoView::setBaseAddress(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    ctx->skprog = QStringLiteral("DREMO_S");

    StatistiquesView *view = openDashboard();
    saveScreenshot(QStringLiteral("stats-dashboard.png"));

    tap(view, QStringLiteral("Syst\u00e8me d'exploitation"));
    auto *pie = qobject_cast<PieChartView *>(active());
    ASSERT_TRUE(pie);
    WAIT_UNTIL(pie->pieSeries()->count() == 5);
    // The slices exist by now; the short pause leaves time for them to be painted before the
    // picture is taken.
    QTest::qWait(100);
    saveScreenshot(QStringLiteral("stats-pie.png"));
    nav->popView();

    // The dashboard has to be fetched again, because the earlier pointer may refer to a view
    // disposed of under the pie.
    view = qobject_cast<StatistiquesView *>(active());
    ASSERT_TRUE(view);
    view->selectPeriode(QStringLiteral("semaine"));
    WAIT_UNTIL(view->statModel()->rowCount() == 7);
    tap(view, QStringLiteral("Utilisation horaire"));
    auto *chart = qobject_cast<ChartView *>(active());
    ASSERT_TRUE(chart);
    WAIT_UNTIL(chart->barSets().size() == 2);
    // Over a week the hourly item is charted by day, hence seven values in the set.
    EXPECT_EQ(chart->barSets().first()->count(), 7);
    QTest::qWait(100);
    saveScreenshot(QStringLiteral("stats-columns.png"));
}

} // namespace
