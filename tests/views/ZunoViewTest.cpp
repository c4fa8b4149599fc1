/*
 * Drives PieChartView and ChartView through their base ZunoView against a test HTTP server that
 * records the targets it is asked for. A comma-separated request string opens a screen, which asks
 * for pods.xml first and goes on to the chart data once the definitions have been read. Answers
 * are registered before open, because opening starts the first request; settle comes before the
 * checks on the final state. The tests share the fixture's ctx, nav, window and server, and some
 * settings are static, so the loops set them again on each pass.
 */
#include "views/ZunoView.h"

#include "StatsFixture.h"
#include "frontal/model/AMFProxy.h"
#include "views/ChartView.h"
#include "views/PieChartView.h"

#include <QPieSeries>
#include <QPushButton>
#include <QUrlQuery>

namespace {

using stats::StatsScreenTest;

// Three near matches for the source os on 5 March 2026: the dated name without extension, the
// dated name with it, and the bare name. Only the pod 'last' equals the data file's full name, and
// it alone names a valueField.
const QByteArray kDefinitions = "<pods><view>"
                                "<pod id='first' dataSource='20260305_os'/>"
                                "<pod id='last' dataSource='20260305_os.xml' valueField='n'/>"
                                "<pod id='plain' dataSource='os'/>"
                                "</view></pods>";
// The numbers stand in n, the attribute that the pod 'last' names as its valueField; the data
// written inside the tests use value.
const QByteArray kPie = "<items><item mdata='A' n='1'/><item mdata='B' n='3'/></items>";

// Adds a default program code to the stats fixture. A test that needs the other form of address
// overwrites it before open.
class ZunoViewTest : public StatsScreenTest
{
protected:
    void SetUp() override
    {
        // The base must run first, since ctx is used right after it.
        StatsScreenTest::SetUp();
        // With this code the data come from dated folders under /Stats; with ABC, as in a later
        // test, they come from stat.aspx with a query.
        ctx->skprog = QStringLiteral("DREMO_S");
    }
};

TEST_F(ZunoViewTest, SaasDayAsksDefinitionsThenDataOfItsFolder)
{
    // The day 05/03/2026 becomes the folders 2026/M3/J5 without leading zeros, while the file name
    // keeps them: 20260305_os.xml.
    server.set("/Stats/2026/M3/J5/pods.xml", kDefinitions);
    server.set("/Stats/2026/M3/J5/20260305_os.xml", kPie);
    auto *view = open<PieChartView>(QStringLiteral("J,05/03/2026,os,Syst\u00e8me d'exploitation"));
    EXPECT_EQ(view->title(), QStringLiteral("Syst\u00e8me d'exploitation"));
    // Has to be checked before settle, while the answers are still awaited.
    EXPECT_TRUE(ctx->isWaitPopupShown());
    settle(view);
    ASSERT_EQ(server.targets.size(), 2);
    EXPECT_EQ(server.targets.at(0), "/Stats/2026/M3/J5/pods.xml");
    EXPECT_EQ(server.targets.at(1), "/Stats/2026/M3/J5/20260305_os.xml");
    EXPECT_EQ(view->PodPropertie().attribute(QStringLiteral("id")), "last");
    EXPECT_EQ(view->properties.size(), 1);
    EXPECT_EQ(view->statSelection(), "20260305_os.xml");
    EXPECT_EQ(view->urlOrigin, server.root() + "Stats/");
    EXPECT_EQ(view->podOrigin, "pods.xml");
    EXPECT_EQ(view->indexView, 0);
    // Kind and period joined by a dash. The readable fourth field of the request goes to title()
    // instead.
    EXPECT_EQ(view->titre, "J-05/03/2026");
    EXPECT_EQ(view->statList().size(), 2);
}

TEST_F(ZunoViewTest, OtherFormSendsTheClientNumberAsOneValue)
{
    ctx->skprog = QStringLiteral("ABC");
    // Put into the query unescaped, this number would end at 42 and add a parameter x of its own.
    ctx->numclient = QStringLiteral("42&x=1");
    // The matching pod stands in the third of four views, so indexView, counted from zero, must be
    // 2.
    server.set("/Stats/clients/pods.xml", "<pods><view/><view/><view><pod id='m' dataSource='facturation'/></view>"
                                          "<view/></pods>");
    // Registered by path alone, although the recorded target carries the query too.
    server.set("/stat.aspx", "<items><item mdata='a' value='1'/></items>");
    auto *view = open<ChartView>(QStringLiteral("M,03/2026,facturation,Facturation"));
    settle(view);
    ASSERT_EQ(server.targets.size(), 2);
    // The period 03/2026 is turned round to 2026/03, and the number 42&x=1 travels as 42%26x%3D1.
    EXPECT_EQ(server.targets.at(1), "/stat.aspx?method=get&xml=metiersV2_2026&version=v94&num=42%26x%3D1&dateStat=2026/03");
    EXPECT_EQ(view->indexView, 2);
    EXPECT_EQ(view->PodPropertie().attribute(QStringLiteral("id")), "m");
    EXPECT_EQ(view->urlOrigin, view->dataUrl().toString(QUrl::FullyEncoded));
    EXPECT_EQ(QUrlQuery(view->dataUrl()).queryItemValue(QStringLiteral("num"), QUrl::FullyDecoded), "42&x=1");
}

TEST_F(ZunoViewTest, NoMatchingDefinitionStillAsksForTheData)
{
    server.set("/Stats/2026/S5/pods.xml", "<pods><view><pod dataSource='other'/></view></pods>");
    // No pod supplies a valueField here, so the items carry their numbers in value.
    server.set("/Stats/2026/S5/os.xml", "<items><item mdata='A' value='1'/><item mdata='B' value='3'/></items>");
    auto *view = open<PieChartView>(QStringLiteral("S,5/2026,os,OS"));
    settle(view);
    ASSERT_EQ(server.targets.size(), 2);
    EXPECT_TRUE(view->PodPropertie().isNull());
    // The pie needs no definition.
    EXPECT_EQ(view->pieSeries()->count(), 2);
}

// Definitions that fail in each way: the fault text, no data request and
// no wait indicator, on both chart screens.
TEST_F(ZunoViewTest, DefinitionsFailureAsksNoData)
{
    struct Case
    {
        const char *name;
        int status;
        QByteArray body;
        bool refused;
    };
    // The 500 case has a well-formed body, so only its status can make it fail; the second case
    // has a good status, so only its unclosed markup can.
    const Case cases[] = {
        {"500", 500, "<pods/>", false},
        {"not XML", 200, "<html><body>erreur", false},
        {"refused", 200, "", true},
    };
    for (const Case &c : cases) {
        for (int screen = 0; screen < 2; ++screen) {
            server.targets.clear();
            server.set("/Stats/2026/M3/pods.xml", c.body, c.status);
            server.set("/Stats/2026/M3/os.xml", kPie);
            // The base address is static, so each pass sets it before open; otherwise the refused
            // address would still hold in the pass that follows.
            ZunoView::setBaseAddress(c.refused ? StatHttpServer::refusedRoot() : server.root());
            // The two screen classes have no common pointer type for the conditional operator, so
            // one side is cast to ZunoView and the other converts to it.
            ZunoView *view = screen == 0 ? static_cast<ZunoView *>(open<PieChartView>(QStringLiteral("M,03/2026,os,OS")))
                                         : open<ChartView>(QStringLiteral("M,03/2026,os,OS"));
            settle(view);
            // Leaves time for a data request sent by mistake to reach the server before the
            // targets are counted.
            QTest::qWait(50);
            EXPECT_TRUE(view->titreStat()->text().endsWith(ZunoView::FAULT_PODS)) << c.name << screen;
            EXPECT_EQ(view->titreStat()->text(), QStringLiteral("M-03/2026Souci de Pods. ")) << c.name << screen;
            // One target for the definitions in the first two cases, none when the connection is
            // refused, as nothing then reaches this server.
            EXPECT_LE(server.targets.size(), 1) << c.name << screen;
            EXPECT_FALSE(ctx->isWaitPopupShown()) << c.name;
            nav->popView();
        }
    }
}

TEST_F(ZunoViewTest, GesturesMoveScaleAndReset)
{
    // Set before open; the test without touch makes no such call and expects STATE_UNSUPPORTED.
    ChartGestures::setSupported(true);
    server.set("/Stats/2026/pods.xml", "<pods/>");
    auto *view = open<PieChartView>(QStringLiteral("A,2026,os,OS"));
    settle(view);
    EXPECT_EQ(view->currentState(), ZunoView::STATE_NORMAL);
    const QPointF start = view->statPosition();
    view->onPan(QPointF(10, -4));
    EXPECT_EQ(view->statPosition(), start + QPointF(10, -4));
    view->onZoom(1.3, 0.7);
    // A zoom counts for a third of its change: 1 - (1 - 1.3) / 3 = 1.1, and 0.7 gives 0.9 in the
    // same way.
    EXPECT_DOUBLE_EQ(view->statScaleX(), 1.1);
    EXPECT_DOUBLE_EQ(view->statScaleY(), 0.9);
    EXPECT_EQ(view->stat()->pos(), (start + QPointF(10, -4)).toPoint());
    // Also puts the chart back to its start, which the touch sequence below takes as its baseline.
    view->onTwoFingerTap();
    EXPECT_EQ(view->statPosition(), start);
    EXPECT_EQ(view->statScaleX(), 1);
    EXPECT_EQ(view->statScaleY(), 1);

    // Two fingers over the chart: one pan of their middle's move, once.
    QPointingDevice *touch = QTest::createTouchDevice();
    QWidget *w = window.get();
    const QPoint c = view->stat()->mapTo(w, view->stat()->rect().center());
    // Each sequence object sends its event when the statement ends, so both fingers arrive in one
    // touch event. They begin 80 pixels apart.
    QTest::touchEvent(w, touch).press(0, c - QPoint(40, 0), w).press(1, c + QPoint(40, 0), w);
    QTest::touchEvent(w, touch).move(0, c - QPoint(30, 20), w).move(1, c + QPoint(50, 20), w);
    QTest::touchEvent(w, touch).release(0, c - QPoint(30, 20), w).release(1, c + QPoint(50, 20), w);
    QCoreApplication::processEvents();
    // The fingers move by (10, -20) and (10, 20), so their middle moves by (10, 0).
    EXPECT_EQ(view->statPosition(), start + QPointF(10, 0));
    // The distance grows from 80 to the length of (80, 40), about 89.4. The ratio 1.118 adds a
    // third of 0.118, giving a scale of about 1.039.
    EXPECT_DOUBLE_EQ(view->statScaleX(), 1 - (1 - QLineF(c - QPoint(30, 20), c + QPoint(50, 20)).length() / 80) / 3);

    // Laid and lifted at once: back to the start.
    QTest::touchEvent(w, touch).press(0, c - QPoint(40, 0), w).press(1, c + QPoint(40, 0), w);
    // No move lies between press and release. The chart still stands shifted and scaled from the
    // gesture before, so a return to the start can be told from no effect.
    QTest::touchEvent(w, touch).release(0, c - QPoint(40, 0), w).release(1, c + QPoint(40, 0), w);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->statPosition(), start);
    EXPECT_EQ(view->statScaleX(), 1);
}

TEST_F(ZunoViewTest, WithoutTouchTheScreenIsUnsupported)
{
    server.set("/Stats/2026/pods.xml", "<pods/>");
    auto *view = open<ChartView>(QStringLiteral("A,2026,os,OS"));
    settle(view);
    EXPECT_EQ(view->currentState(), ZunoView::STATE_UNSUPPORTED);
    EXPECT_TRUE(view->note()->isVisible());
    EXPECT_EQ(view->note()->objectName(), "noteUnsupported");
}

TEST_F(ZunoViewTest, ARequestThatIsNotAChartRequestAsksNothing)
{
    // Three fields instead of four: the readable title is absent.
    auto *view = open<PieChartView>(QStringLiteral("J,05/03/2026,os"));
    QTest::qWait(50);
    EXPECT_FALSE(ctx->isWaitPopupShown());
    EXPECT_TRUE(server.targets.isEmpty());
    EXPECT_EQ(view->title(), "Graphique");
}

// A service that takes the request and never answers, or an answer that
// declares more than the readers take (dropped as it starts, without waiting
// for its end): each request ends in its failure path, on both chart screens.
TEST_F(ZunoViewTest, ASilentOrOversizedAnswerEndsInTheFailurePath)
{
    enum Fault { Silent, Oversized };
    struct Case
    {
        const char *name;
        Fault fault;
        QByteArray path;
        QString title;
    };
    // The two data cases need good definitions, since without them the data would not be asked for
    // at all.
    const Case cases[] = {
        {"silent definitions", Silent, "/Stats/2026/M3/pods.xml", QStringLiteral("M-03/2026") + ZunoView::FAULT_PODS},
        {"silent data", Silent, "/Stats/2026/M3/os.xml", QStringLiteral("M-03/2026") + ZunoView::FAULT_DATA},
        {"oversized definitions", Oversized, "/Stats/2026/M3/pods.xml",
         QStringLiteral("M-03/2026") + ZunoView::FAULT_PODS},
        {"oversized data", Oversized, "/Stats/2026/M3/os.xml", QStringLiteral("M-03/2026") + ZunoView::FAULT_DATA},
    };
    server.set("/Stats/2026/M3/pods.xml", "<pods><view><pod dataSource='os'/></view></pods>");
    server.set("/Stats/2026/M3/os.xml", kPie);
    for (const Case &c : cases) {
        // An oversized answer must end by its drop, long before any time-out.
        AMFProxy::instance()->setTimeoutMs(c.fault == Silent ? 300 : 60000);
        for (int screen = 0; screen < 2; ++screen) {
            SCOPED_TRACE(std::string(c.name) + (screen == 0 ? " pie" : " columns"));
            // Forget the path of the pass before, so that just one of the two answers fails at a
            // time.
            server.silent.clear();
            server.oversized.clear();
            if (c.fault == Silent)
                server.setSilent(c.path);
            else
                server.setOversized(c.path);
            ZunoView *view = screen == 0 ? static_cast<ZunoView *>(open<PieChartView>(QStringLiteral("M,03/2026,os,OS")))
                                         : open<ChartView>(QStringLiteral("M,03/2026,os,OS"));
            EXPECT_TRUE(ctx->isWaitPopupShown());
            settle(view);
            EXPECT_EQ(view->titreStat()->text(), c.title);
            nav->popView();
        }
    }
}

// Retour is tapped where it shows while the wait indicator is up: the
// screen goes, and the answer that comes later changes nothing.
TEST_F(ZunoViewTest, RetourLeavesDuringTheWait)
{
    const int depth = nav->length();
    server.set("/Stats/2026/M3/pods.xml", "<pods><view><pod dataSource='os'/></view></pods>");
    server.set("/Stats/2026/M3/os.xml", kPie);
    for (const QByteArray &silent : {QByteArray("/Stats/2026/M3/pods.xml"), QByteArray("/Stats/2026/M3/os.xml")}) {
        SCOPED_TRACE(silent.toStdString());
        server.targets.clear();
        server.setSilent(silent);
        // A guarded pointer, because the screen is deleted during the test and the null check
        // below relies on it.
        QPointer<ZunoView> view = open<PieChartView>(QStringLiteral("M,03/2026,os,OS"));
        // Wait until the server really holds the request open, or the tap could come before there
        // is an answer to be late.
        WAIT_UNTIL(server.held.size() == 1);
        ASSERT_TRUE(ctx->isWaitPopupShown());
        QPushButton *back = view->backButton();
        ASSERT_TRUE(back->isVisible());
        const QPoint at = back->mapTo(window.get(), back->rect().center());
        // Sent to the native window at the button's place and not to the button itself, so a wait
        // indicator covering it would take the click and fail the test.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        WAIT_UNTIL(nav->length() == depth);
        EXPECT_FALSE(ctx->isWaitPopupShown());
        QPointer<ui::View> below = active();

        // Another screen's wait: the late answer leaves it alone.
        ctx->waitPopup(below, true);
        server.release();
        QTest::qWait(100);
        // Carries out deletions still queued, so that the null check sees the real end of the
        // screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view.isNull());
        EXPECT_EQ(active(), below.data());
        EXPECT_TRUE(ctx->isWaitPopupShown());
        // Silent definitions stop after one request; silent data come second, after definitions
        // that were answered.
        EXPECT_EQ(server.targets.size(), silent.endsWith("pods.xml") ? 1 : 2);
        // Take down the wait raised by hand, so that the next pass starts without one.
        ctx->waitPopup(below, false);
    }
}

} // namespace
