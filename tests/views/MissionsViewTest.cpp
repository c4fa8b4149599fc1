// The missions screen: its rows, the hide option, pull-down refresh, the send
// and delete buttons, over the session's pool.
#include "views/MissionsView.h"

#include "ScanScreensFixture.h"
#include "platform/ui/ScrollIndicator.h"
#include "support/FingerPull.h"
#include "services/utilities/RessourcesCSS.h"
#include "views/ScreenTargets.h"
#include "views/lists/MissionsList.h"
#include "views/models/MissionsModel.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QScrollBar>

namespace {

using screens::ScanScreenTest;

// Adds to the scan fixture a way to open the screen under a model tester, and helpers to read rows
// and to move a finger over the list. Tests fill the pool and set the configuration before calling
// open().
class MissionsViewTest : public ScanScreenTest
{
protected:
    MissionsView *open()
    {
        ScreenTargets::push(nav, ScreenTargets::MissionsView);
        auto *view = qobject_cast<MissionsView *>(active());
        EXPECT_TRUE(view);
        // Without the right view there is no model to watch, so no tester is made. Opening the
        // screen a second time replaces the tester of the first.
        if (view)
            tester = std::make_unique<QAbstractItemModelTester>(view->model(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
        return view;
    }

    // A validated free scan: F2 scanned, then erased (a free scan drops it).
    MissionPtr validatedFreeScan()
    {
        // One scan remains after the erasure, so the row of this mission reads "1 / 1" and its key
        // "Libre".
        auto m = std::make_shared<Mission>();
        m->PoserAnomalie(QStringLiteral("F1"), ok);
        m->PoserAnomalie(QStringLiteral("F2"), ok);
        m->PoserAnomalie(QStringLiteral("F2"));
        pool->AddMission(m);
        return m;
    }

    static QVariant at(MissionsView *view, int row, int role) { return view->model()->index(row).data(role); }

    // The keys come in row order, so comparing with a list checks the order of the missions as
    // well as which ones are shown.
    QStringList keys(MissionsView *view) const
    {
        QStringList out;
        for (int i = 0; i < view->model()->rowCount(); ++i)
            out << at(view, i, MissionsModel::KeyTextRole).toString();
        return out;
    }

    static void pull(MissionsList *list, double share) { fingerpull::pull(list, share); }

    // A finger dragged on the list, as the window receives it.
    static void drag(MissionsList *list, QPoint from, QPoint to)
    {
        // Positions are given in the viewport but the events go to the native window, so both ends
        // are converted to window coordinates first.
        QWindow *window = list->window()->windowHandle();
        const QPoint start = list->viewport()->mapTo(list->window(), from);
        const QPoint end = list->viewport()->mapTo(list->window(), to);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        // The finger moves in four equal steps, the last one ending exactly on the target: 200
        // pixels give 50, 100, 150 and 200. Events are processed after each, so the list reacts to
        // the movement and not just to its end.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(window, start + (end - start) * step / 4);
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        QCoreApplication::processEvents();
    }

    // Kept as a member so that the model stays under watch after open() has returned, through all
    // later refreshes.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(MissionsViewTest, RowsShowTheMissionsOfThePool)
{
    const MissionPtr libre = validatedFreeScan();
    const MissionPtr row = received(501, {"A1", "A2", "A3"});
    row->Tentatives = 2;
    row->DateSent = QStringLiteral("05/03/2026 10:15");
    row->ManageState(QStringLiteral("ERROR"));
    // One attempt here and two on the other mission cover the singular and the plural label. Zero
    // also takes the singular, as the last check shows.
    libre->Tentatives = 1;

    MissionsView *view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title(), "Communication");
    // Rows follow the order in which missions entered the pool, so the free scan is row 0 and
    // mission 501 is row 1.
    ASSERT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(at(view, 0, MissionsModel::KeyTextRole).toString(), "Libre");
    EXPECT_EQ(at(view, 0, MissionsModel::TripTextRole).toString(), "Libre");
    EXPECT_EQ(at(view, 0, MissionsModel::AttemptsRole).toString(), "1 tentative");
    EXPECT_EQ(at(view, 0, MissionsModel::CountsRole).toString(), "1 / 1");
    EXPECT_EQ(at(view, 0, MissionsModel::StateLabelRole).toString(), "En attente d'envoi");
    EXPECT_EQ(at(view, 0, MissionsModel::DateSentRole).toString(), "");

    EXPECT_EQ(at(view, 1, MissionsModel::KeyTextRole).toString(), "501");
    EXPECT_EQ(at(view, 1, MissionsModel::TripTextRole).toString(), "Voyage 12");
    EXPECT_EQ(at(view, 1, MissionsModel::AttemptsRole).toString(), "2 tentatives");
    // None of the three parcels has been scanned, hence 0 of 3.
    EXPECT_EQ(at(view, 1, MissionsModel::CountsRole).toString(), "0 / 3");
    EXPECT_EQ(at(view, 1, MissionsModel::StateLabelRole).toString(), "Reçu par le TMS. Note!");
    EXPECT_EQ(at(view, 1, MissionsModel::BackgroundRole).value<QColor>(),
              QColor::fromRgb(Ressources::css()->BackgroungColor(Mission::STATE_ERROR)));
    // Equality with the style's colour would also hold if that colour were white, so this makes
    // sure an error row really stands out.
    EXPECT_NE(at(view, 1, MissionsModel::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(at(view, 1, MissionsModel::CustomerRole).toString(), "Transports Martin");
    EXPECT_EQ(at(view, 1, MissionsModel::AddressRole).toString(), "12 rue des Docks 69007 Lyon");
    EXPECT_EQ(at(view, 1, MissionsModel::DateSentRole).toString(), "05/03/2026 10:15");

    EXPECT_EQ(MissionsModel::attemptsText(0), "0 tentative");
}

TEST_F(MissionsViewTest, HideOptionLeavesOutMissionsNotValidated)
{
    config->HideMissionAScanner = true;
    received(501, {"A1"});
    const MissionPtr done = received(502, {"B1"});
    // Mission 502 is already in the pool. Adding it again gives no second row, as the key list
    // below shows it once.
    pool->AddMission(done);
    done->ManageState(QStringLiteral("OK"));
    validatedFreeScan();
    MissionsView *view = open();
    EXPECT_TRUE(view->hideOption());
    EXPECT_EQ(keys(view), (QStringList{"502", "Libre"}));

    // The option is changed between two openings, and the second screen lists mission 501 again.
    nav->popView();
    config->HideMissionAScanner = false;
    EXPECT_EQ(keys(open()), (QStringList{"501", "502", "Libre"}));
}

TEST_F(MissionsViewTest, DeleteLeavesTheRowsUntilTheScreenIsOpenedAgain)
{
    received(501, {"A1"});
    validatedFreeScan();
    MissionsView *view = open();
    view->DeleteButton()->click();
    // The pool loses mission 501 at the click, while the open screen keeps listing it.
    EXPECT_EQ(pool->MissionsPool.size(), 1);
    EXPECT_EQ(keys(view), (QStringList{"501", "Libre"}));
    pull(view->MissionsListView(), 0.5);
    EXPECT_EQ(keys(view), (QStringList{"501", "Libre"})) << "a refresh keeps the screen's copy";

    view->backButton()->click();
    EXPECT_NE(active(), view);
    // A newly opened screen takes its rows from the pool again, so only the mission that was kept
    // appears.
    EXPECT_EQ(keys(open()), QStringList{"Libre"});
}

TEST_F(MissionsViewTest, SendGoesAtOnceAndTheRowsShowTheAnswer)
{
    // The server answers when the test says.
    QList<AMFProxy::ReponseCallback> answers;
    // The transport stores each callback instead of calling it, so the test can look at the time
    // between sending and answer.
    pool->setTransport([&](const QList<amf::Ptr<Pair>> &pairs, const QString &, AMFProxy::ReponseCallback onResult,
                           AMFProxy::FaultHandler) {
        sent.append(int(pairs.size()));
        answers.append(onResult);
    });
    const MissionPtr m = validatedFreeScan();
    MissionsView *view = open();
    ASSERT_EQ(at(view, 0, MissionsModel::StateLabelRole).toString(), "En attente d'envoi");
    int resets = 0;
    // Connected after the screen is open, so the filling of the model at opening is not counted.
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    view->ManagePoolButton()->click();
    ASSERT_EQ(sent, QList<int>{1});
    // The mission changes state as soon as it is sent, but the model is reset only when the answer
    // arrives. Until then the row keeps its old label.
    EXPECT_EQ(m->State, Mission::STATE_SENT);
    EXPECT_EQ(resets, 0) << "the rows wait for the answer";

    auto confirm = RemoteObjectFactory::serveur_reponse();
    auto pair = RemoteObjectFactory::pair();
    pair->type = QStringLiteral("MissionCallback");
    // The answer names its mission by key, written as text, and the value "OK" moves that mission
    // to the received state.
    pair->cle = QString::number(m->CleMission);
    pair->valeur = QStringLiteral("OK");
    confirm->pairs = amf::makeList({amf::Value(pair)});
    ASSERT_EQ(answers.size(), 1);
    answers.takeFirst()(confirm);
    EXPECT_EQ(resets, 1) << "the answer is drawn without a pull";
    EXPECT_EQ(at(view, 0, MissionsModel::StateLabelRole).toString(), "Reçu par le TMS");
    EXPECT_EQ(at(view, 0, MissionsModel::AttemptsRole).toString(), "1 tentative");

    pull(view->MissionsListView(), 0.2);
    EXPECT_EQ(resets, 1) << "a pull of less than a quarter changes nothing";
    // Pulls of 0.2 and 0.3 lie on either side of the limit of a quarter, so the counter goes from
    // 1 to 2 only with the second.
    pull(view->MissionsListView(), 0.3);
    EXPECT_EQ(resets, 2);

    // The pull of 0.6 is well over the limit, so only the disabled state can be what prevents the
    // refresh.
    view->MissionsListView()->setEnabled(false);
    pull(view->MissionsListView(), 0.6);
    EXPECT_EQ(resets, 2) << "a disabled list is not refreshed";
}

TEST_F(MissionsViewTest, TheRowsFollowADragAndOnlyADragFromTheTopRefreshes)
{
    for (int i = 0; i < 30; ++i)
        received(600 + i, {"A1"});
    MissionsView *view = open();
    ASSERT_TRUE(view);
    MissionsList *list = view->MissionsListView();
    QScrollBar *bar = list->verticalScrollBar();
    // The list must be able to scroll by at least the half height dragged below. With a smaller
    // maximum the bar would stop early and the expected value would not be reached.
    WAIT_UNTIL(bar->maximum() > list->viewport()->height() / 2);
    // The scroll bar is hidden but still holds the position, so the test can read it. A separate
    // indicator is attached to the list.
    EXPECT_FALSE(bar->isVisible());
    ASSERT_NE(ui::ScrollIndicator::of(list), nullptr);
    int resets = 0;
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    const int h = list->viewport()->height();
    const QPoint low(list->viewport()->width() / 2, h - 10);
    drag(list, low, low - QPoint(0, h / 2));
    // The rows move as far as the finger: in a viewport 400 pixels high, dragging up by 200 sets
    // the bar to 200.
    EXPECT_EQ(bar->value(), h / 2);
    // Back down while scrolled: the rows come back, nothing is refreshed.
    drag(list, low - QPoint(0, h / 2), low);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(resets, 0);
}

// Shows four situations at once: a free scan waiting to be sent, a mission in error, one received,
// and one of type "DECHGT" not yet scanned.
TEST_F(MissionsViewTest, Screenshot)
{
    validatedFreeScan();
    const MissionPtr error = received(501, {"A1", "A2"});
    pool->AddMission(error);
    error->ManageState(QStringLiteral("ERROR"));
    error->Tentatives = 2;
    error->DateSent = QStringLiteral("05/03/2026 10:15");
    const MissionPtr done = received(502, {"B1"});
    done->PoserAnomalie(QStringLiteral("B1"), ok);
    pool->AddMission(done);
    done->ManageState(QStringLiteral("OK"));
    done->Tentatives = 1;
    received(503, {"C1", "C2", "C3"})->TypeMission = QStringLiteral("DECHGT");
    MissionsView *view = open();
    ASSERT_TRUE(view);
    saveScreenshot(QStringLiteral("missions_view.png"));
    EXPECT_TRUE(shows(QStringLiteral("Communication")));
    // One row for each mission, although 501 and 502 were passed to the pool a second time.
    EXPECT_EQ(view->model()->rowCount(), 4);
}

} // namespace
