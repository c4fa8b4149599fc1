/*
 * Opens the list popup over the fixture's screen and checks its title, its place, its height and
 * what it reports when a row is clicked. The popups are created with new and never deleted here:
 * closing one schedules its deletion, which flushDeletes() carries out, and QPointer shows that it
 * happened. Tests that change the screen densities rely on TearDown() to put them back. The last
 * test drives the entry model alone, under Qt's model tester.
 */
#include "views/components/TraitementList.h"

#include "platform/ui/ScreenDensity.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ScreenFixture.h"
#include "views/components/TraitementListModel.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QToolButton>

namespace {

// The position can be read back from each field: entry 2 has label "Traitement 2", type "trt2" and
// recid "102".
QList<TraitementEntry> entries(int n)
{
    QList<TraitementEntry> list;
    for (int i = 0; i < n; ++i) {
        TraitementEntry e;
        e.label = QStringLiteral("Traitement %1").arg(i);
        e.icon = Ressources::icon_trt;
        e.type = QStringLiteral("trt%1").arg(i);
        e.recid = QString::number(100 + i);
        list.append(e);
    }
    return list;
}

class TraitementListTest : public ScreenFixture
{
protected:
    void TearDown() override
    {
        // The densities are shared by the whole process, so a test that leaves 160/320 behind
        // would halve the heights of the popups opened after it.
        ui::ScreenDensity::setDensities(160, 160);
        ScreenFixture::TearDown();
    }
    // Sends a real mouse click to the viewport, which is the widget that receives the mouse in a
    // Qt item view, at the centre of the row.
    void clickRow(TraitementList *list, int row)
    {
        const QRect r = list->liste()->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->liste()->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(TraitementListTest, ShowsItsTitleAndEntriesAsTheModalManagedPopup)
{
    auto *plain = new TraitementList;
    plain->show(screen(), {});
    EXPECT_EQ(plain->title(), QStringLiteral("Traitements"));
    EXPECT_EQ(plain->findChild<QLabel *>(QStringLiteral("titleDisplay"))->text(), QStringLiteral("Traitements"));
    EXPECT_EQ(plain->model()->rowCount(), 0);
    EXPECT_TRUE(plain->isVisible());

    auto *named = new TraitementList;
    named->show(screen(), entries(3), QStringLiteral("Fonctions"));
    EXPECT_EQ(named->title(), QStringLiteral("Fonctions"));
    EXPECT_EQ(ZunoPopupManager::currentPopup(), named);
    EXPECT_TRUE(layer()->isModal(named));
    EXPECT_FALSE(plain->isVisible()); // one managed popup at a time
    EXPECT_EQ(named->model()->entry(2).type, QStringLiteral("trt2"));
    EXPECT_EQ(named->width(), TraitementList::WIDTH);
    // The screen's centre is translated into the window's coordinates before it is compared with
    // the popup's geometry.
    const QPoint centre = screen()->mapTo(&window, screen()->rect().center());
    EXPECT_NEAR(named->geometry().center().y(), centre.y(), 2);
}

TEST_F(TraitementListTest, ChoosingTheThirdRowClosesThenReportsItOnce)
{
    QPointer<TraitementList> list = new TraitementList;
    list->show(screen(), entries(5), QStringLiteral("Fonctions"));
    QList<std::pair<QString, int>> chosen;
    bool offScreenWhenReported = false;
    QObject::connect(list, &TraitementList::itemClick, &window, [&](const TraitementEntry &item, int index) {
        chosen.append({item.recid, index});
        // Records the state at the moment of the signal. The popup must already be closed, so that
        // a handler can open another one without the two meeting.
        offScreenWhenReported = !list->isVisible() && ZunoPopupManager::currentPopup() == nullptr;
    });
    clickRow(list, 2);
    // The popup is closed but not yet deleted, so this click still reaches a live object. It must
    // not add a second report.
    clickRow(list, 3);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), std::make_pair(QStringLiteral("102"), 2));
    EXPECT_TRUE(offScreenWhenReported);
    flushDeletes();
    EXPECT_TRUE(list.isNull());
}

TEST_F(TraitementListTest, TheClosePictureAndBackReportNothing)
{
    int reports = 0;
    QPointer<TraitementList> closed = new TraitementList;
    closed->show(screen(), entries(2));
    QObject::connect(closed, &TraitementList::itemClick, &window, [&] { ++reports; });
    closed->closeButton()->click();
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);

    QPointer<TraitementList> backed = new TraitementList;
    backed->show(screen(), entries(2));
    QObject::connect(backed, &TraitementList::itemClick, &window, [&] { ++reports; });
    window.dispatchKey(Qt::Key_Back);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);

    // Deletion runs before the count is read, so a signal sent while the popups are destroyed
    // would be caught too.
    flushDeletes();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(backed.isNull());
}

TEST_F(TraitementListTest, HeightIsBoundByTheWindowAndTheDensities)
{
    window.resize(480, 1000);
    // A window 1000 high allows 800 at equal densities. With 160 against 320 the limit is halved
    // to 400.
    const struct
    {
        double applicationDpi, runtimeDpi;
        int maxHeight;
    } cases[] = {{160, 160, 800}, {160, 320, 400}};
    for (const auto &c : cases) {
        ui::ScreenDensity::setDensities(c.applicationDpi, c.runtimeDpi);
        auto *many = new TraitementList;
        // Forty entries overflow both limits, so the height has to stop exactly at the maximum.
        many->show(screen(), entries(40));
        EXPECT_EQ(many->maximumHeight(), c.maxHeight);
        EXPECT_EQ(many->height(), c.maxHeight);

        auto *few = new TraitementList;
        few->show(screen(), entries(2));
        EXPECT_LT(few->height(), c.maxHeight);
        EXPECT_GE(few->height(), few->minimumHeight());
        // The bound is 60 + 2 * 56 = 172, below both limits: a short list is sized by its content
        // and not stretched to the maximum.
        EXPECT_GE(few->height(), 60 + 2 * 56);
    }
}

TEST(TraitementListModelTest, ServesItsEntriesToViews)
{
    TraitementListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<TraitementEntry> list = entries(3);
    list[1].bold = true;
    list[2].icon = {};
    model.setEntries(list);
    // Going from three entries to one and back makes the tester check both a shrinking and a
    // growing list.
    model.setEntries(entries(1));
    model.setEntries(list);

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Traitement 0"));
    EXPECT_TRUE(model.index(1, 0).data(TraitementListModel::BoldRole).toBool());
    EXPECT_FALSE(model.index(0, 0).data(TraitementListModel::BoldRole).toBool());
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).isNull());
    // An entry without an icon gives an invalid value, not an empty icon.
    EXPECT_FALSE(model.index(2, 0).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(model.index(1, 0).data(TraitementListModel::EntryRole).value<TraitementEntry>().recid,
              QStringLiteral("101"));
    // A row past the end returns a default entry instead of reading outside the list.
    EXPECT_EQ(model.entry(7).label, QString());
}
