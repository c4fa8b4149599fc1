/*
 * Exercises the sort screen with real taps and checks what ends up in the context's suiviFiltres
 * map. A test opens the view for a fixture list, taps parts of its rows, then leaves by OK, cancel
 * or back. The map is keyed by program and model, and stored turns one of its values into short
 * strings that can be compared.
 */
#include "platform/amf/Ptr.h"
#include "views/SortView.h"

#include "ScreensFixture.h"
#include "SortFixtures.h"
#include "views/SortChoice.h"
#include "views/lists/SortList.h"
#include "views/models/SortModel.h"
#include "views/renderers/SortViewItemRenderer.h"

#include <QPushButton>

namespace {

using screens::ScreenTest;

class SortViewTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        ctx->suiviFiltres.clear();
        ScreenTest::TearDown();
    }

    // Gives null, with a recorded failure, when the active view is no SortView, so callers assert
    // on the result before using it.
    SortView *open(const amf::Ptr<Serveur_Suivi_Content> &suivi)
    {
        nav->pushView<SortView>(SortView::request(suivi));
        QCoreApplication::processEvents();
        auto *view = qobject_cast<SortView *>(active());
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Taps a part of the row that shows the column nom.
    void tap(SortView *view, const QString &nom, SortViewItemRenderer::Part part)
    {
        // The row is looked up afresh for each tap, because checking a column or moving it changes
        // its place in the list. A failed assertion below leaves only this helper, not the calling
        // test.
        const auto entries = view->entries()->entries();
        int row = -1;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).nom == nom)
                row = i;
        }
        ASSERT_GE(row, 0) << nom.toStdString();
        SortList *list = view->list();
        const QRect rect = list->visualRect(view->entries()->index(row));
        const auto g = SortViewItemRenderer::geometry(rect);
        const QRect target = part == SortViewItemRenderer::Part::Check     ? g.check
                             : part == SortViewItemRenderer::Part::ArrowUp ? g.arrowUp
                             : part == SortViewItemRenderer::Part::ArrowDown ? g.arrowDown
                                                                             : g.label;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, target.center());
        QCoreApplication::processEvents();
    }

    // Writes each entry as name, mark and order: a checked COL3 of first priority reads
    // "COL3:x:0", an unchecked COL2 reads "COL2:-:0".
    QStringList stored(const QString &key)
    {
        QStringList out;
        for (const SortColumnEntry &e : SortChoice::fromStored(ctx->suiviFiltres.value(key)))
            out.append(QStringLiteral("%1:%2:%3").arg(e.nom, e.checked ? "x" : "-").arg(e.order));
        return out;
    }
};

TEST_F(SortViewTest, OkStoresTheWholeChoiceInScreenOrderAndLeaves)
{
    SortView *view = open(sortfixtures::suivi());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title(), QStringLiteral("Tris"));
    tap(view, "COL3", SortViewItemRenderer::Part::Check);
    tap(view, "COL1", SortViewItemRenderer::Part::Label); // the caption toggles too
    saveScreenshot(QStringLiteral("sort-view.png"));

    // The view may be deleted once it is left. The guard turns null in that case, whereas a plain
    // pointer would dangle and could even equal the address of a newer view.
    QPointer<SortView> guard(view);
    view->okButton()->click();
    WAIT_UNTIL(active() != guard.data());
    // Priority follows the order of the taps: COL3 was checked first and gets 0, COL1 gets 1. The
    // unchecked columns are stored as well, with order 0 and sorted by name as text.
    EXPECT_EQ(stored("clt_sv.w_MOB"), (QStringList{"COL3:x:0", "COL1:x:1", "COL10:-:0", "COL2:-:0"}));
}

TEST_F(SortViewTest, CancelAndBackKeepTheStoredChoice)
{
    const QList<SortColumnEntry> before{{"Ville", "COL2", true, 0}};
    ctx->suiviFiltres.insert("clt_sv.w_MOB", SortChoice::toStored(before));
    for (bool back : {false, true}) {
        SortView *view = open(sortfixtures::suivi());
        ASSERT_TRUE(view);
        // COL2 is checked in the stored choice, so this tap unchecks it, and the next one checks
        // COL10. The edited choice thus differs from the stored one in two places when the view is
        // left.
        tap(view, "COL2", SortViewItemRenderer::Part::Check);
        tap(view, "COL10", SortViewItemRenderer::Part::Check);
        QPointer<SortView> guard(view);
        (back ? view->backButton() : view->cancelButton())->click();
        WAIT_UNTIL(active() != guard.data());
        EXPECT_EQ(SortChoice::fromStored(ctx->suiviFiltres.value("clt_sv.w_MOB")), before);
    }
}

TEST_F(SortViewTest, OpensOnTheStoredChoiceOfItsOwnModel)
{
    // Two models of the same program each have a choice. Opening the list for TAB must show COL10
    // on top, and saving it must leave the MOB entry untouched.
    ctx->suiviFiltres.insert("clt_sv.w_MOB", SortChoice::toStored({{"Commune", "COL2", true, 0}}));
    ctx->suiviFiltres.insert("clt_sv.w_TAB", SortChoice::toStored({{"CA", "COL10", true, 0}}));
    SortView *view = open(sortfixtures::suivi(QStringLiteral("TAB")));
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->entries()->entries().isEmpty());
    EXPECT_EQ(view->entries()->entries().first().nom, QStringLiteral("COL10"));
    EXPECT_EQ(view->entries()->nbFilter(), 1);

    // An arrow tapped on the screen moves the priority.
    tap(view, "COL1", SortViewItemRenderer::Part::Check);
    // COL1 joined as second behind COL10; the arrow swaps them, so COL1 gets order 0 and COL10
    // order 1.
    tap(view, "COL1", SortViewItemRenderer::Part::ArrowUp);
    view->okButton()->click();
    // The key already held a choice before OK, so its mere presence proves nothing. The wait looks
    // for COL1 in first place, which only the new choice has.
    WAIT_UNTIL(!ctx->suiviFiltres.value("clt_sv.w_TAB").isNullish()
               && stored("clt_sv.w_TAB").value(0) == QStringLiteral("COL1:x:0"));
    EXPECT_EQ(stored("clt_sv.w_TAB").mid(0, 2), (QStringList{"COL1:x:0", "COL10:x:1"}));
    EXPECT_EQ(stored("clt_sv.w_MOB"), (QStringList{"COL2:x:0"}));
}

TEST_F(SortViewTest, ChoiceSurvivesLogoutAndLoginOfTheSameClient)
{
    ctx->suiviFiltres.insert("clt_sv.w_MOB", SortChoice::toStored({{"Code", "COL3", true, 0}}));
    ctx->saveConfigOnDevice();
    // Emptying the map between saving and loading ensures that the choice found afterwards was
    // read back from the device configuration.
    ctx->suiviFiltres.clear();
    ctx->loadConfigOnDevice();
    EXPECT_EQ(stored("clt_sv.w_MOB"), (QStringList{"COL3:x:0"}));
}

} // namespace
