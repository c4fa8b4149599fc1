/*
 * Drives the statistics screens through the real window against a development server started for
 * the test. The fixture starts the server, points the views' shared base address at it and then
 * opens the window, and undoes this after closing the window. The test logs in, finds the
 * statistics tile by its type, and opens a pie chart and a column chart from the dashboard by
 * clicking their rows. Views are pushed at once but their data comes later, so each view is cast
 * directly and its content is then waited for.
 */
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "frontal/RemoteClassRegistry.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "views/AccueilView.h"
#include "views/ChartView.h"
#include "views/LoginView.h"
#include "views/PieChartView.h"
#include "views/StatistiquesView.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/CarouselModel.h"
#include "views/models/ChartItemModel.h"
#include "views/lists/StatList.h"
#include "valueObjects/ChartItem.h"

#include <QApplication>
#include <QBarSet>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The sample user's road to the statistics: login, the "Statistiques" tile,
// the dashboard of the SaaS form and both kinds of chart, all on the
// development server.
class DevServerStatsTest : public devserver::SkinnedRoadTest
{
protected:
    // The order matters: root is known once the server runs, and the base address must be set
    // before the window creates views that may use it.
    void SetUp() override
    {
        startServer();
        ASSERT_FALSE(HasFatalFailure());
        // Where a development launch mode points the statistics.
        ZunoView::setBaseAddress(root + QLatin1Char('/'));
        openWindow();
    }

    // The base address is static and would reach the tests that follow, so it is emptied, and the
    // platform goes back to its default root, after the window is closed.
    void TearDown() override
    {
        closeWindow();
        ZunoView::setBaseAddress({});
        ctx->platForm = Platform(Platform::defaultRoot());
    }


    // Finds the row by its label and clicks the centre of its rectangle. visualRect() gives
    // viewport coordinates, which is why the viewport and not the list receives the click. An
    // unknown label adds a failure that does not stop the test; the caller's check of the active
    // view does.
    void openStat(StatistiquesView *view, const QString &label)
    {
        for (int row = 0; row < view->statModel()->rowCount(); ++row) {
            if (view->statModel()->itemAt(row)->mdata() == label) {
                QTest::mouseClick(view->stat()->viewport(), Qt::LeftButton, {},
                                  view->stat()->visualRect(view->statModel()->index(row)).center());
                return;
            }
        }
        ADD_FAILURE() << label.toStdString();
    }
};

TEST_F(DevServerStatsTest, TheStatisticsTileShowsBothKindsOfChart)
{
    auto *login = qobject_cast<LoginView *>(active());
    ASSERT_TRUE(login);
    login->login()->setText("demo");
    login->pwd()->setText("demo");
    login->societe()->setText("DEMO");
    login->connectButton()->click();
    AccueilView *home = nullptr;
    // The lambda refreshes home at each poll, so once the wait succeeds it points to the home view
    // whose tiles are loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        home = qobject_cast<AccueilView *>(active());
        return home && home->tiles()->rowCount() > 0;
    }, 10000));
    QString statsTile;
    // The tile is found by its type and opened by its key, so the test does not rely on its
    // position among the tiles.
    for (auto it = home->dicoMenu().cbegin(); it != home->dicoMenu().cend(); ++it) {
        if (it->type == QLatin1String("stats"))
            statsTile = it.key();
    }
    ASSERT_FALSE(statsTile.isEmpty());
    home->onClickGrp(statsTile);

    auto *dashboard = qobject_cast<StatistiquesView *>(active());
    ASSERT_TRUE(dashboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dashboard->statModel()->rowCount() == 7; }));
    openStat(dashboard, QStringLiteral("Navigateurs"));
    auto *pie = qobject_cast<PieChartView *>(active());
    ASSERT_TRUE(pie);
    // The four slices show that the data has been received and drawn; the wait popup must be gone
    // by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pie->pieSeries()->count() == 4; }));
    EXPECT_FALSE(ctx->isWaitPopupShown());
    window->navigator()->popView();

    // Read again from the navigator, which also checks that closing the chart leads back to the
    // dashboard.
    dashboard = qobject_cast<StatistiquesView *>(active());
    ASSERT_TRUE(dashboard);
    dashboard->selectPeriode(QStringLiteral("mois"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dashboard->statModel()->rowCount() == 7; }));
    openStat(dashboard, QStringLiteral("M\u00e9tiers"));
    auto *columns = qobject_cast<ChartView *>(active());
    ASSERT_TRUE(columns);
    ASSERT_TRUE(QTest::qWaitFor([&] { return columns->barSets().size() == 3; }));
    // A failed load would put the fault text in the title, so the title is checked besides the
    // three bar sets.
    EXPECT_FALSE(columns->titreStat()->text().contains(ZunoView::FAULT_DATA));
    EXPECT_FALSE(ctx->isWaitPopupShown());
}

} // namespace
