// What the README promises of the development server, walked with clicks
// and typed text: the invoices tile, the history child list, the menu's new
// order form and the staff search from the home tile.
#include "DevServerRoadFixture.h"
#include "SampleEntryForms.h"

#include "components/MessageBox.h"
#include "frontal/CarouselEntry.h"
#include "frontal/MenuEntry.h"
#include "frontal/TrelmoTextInput.h"
#include "platform/ui/Navigator.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "services/utilities/ZunoPopupManager.h"
#include "support/Screenshot.h"
#include "views/AccueilView.h"
#include "views/FicheView.h"
#include "views/MenuView.h"
#include "views/SuiviView.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"
#include "views/lists/MenuList.h"
#include "views/lists/SuiviList.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"
#include "views/models/MenuModel.h"
#include "views/models/SuiviModel.h"

#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Helpers that find entries by their visible label and click where they are drawn, as a user
// would. Those that can fail fatally return void, and callers wrap them in
// ASSERT_NO_FATAL_FAILURE, since a fatal failure leaves the helper but not the test that called
// it.
class SamplePromisesRoadTest : public devserver::ListRoadTest
{
protected:
    void TearDown() override
    {
        // Boxes still open are disposed of while the base fixture is in place, before its own
        // tear-down.
        disposeBoxes();
        devserver::ListRoadTest::TearDown();
    }

    // A tap on the entry of that label in the list popup on show.
    static void tapPopupEntry(const QString &label)
    {
        TraitementList *popup = nullptr;
        // The pointer is assigned inside the condition, so each try looks at the popup current at
        // that moment. The cast gives null for a popup of another kind, and the wait goes on.
        WAIT_FOR((popup = qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup())) && popup->isVisible());
        for (int i = 0; i < popup->model()->rowCount(); ++i) {
            const QModelIndex index = popup->model()->index(i, 0);
            if (index.data().toString() == label) {
                // visualRect is in the viewport's coordinates, so the click must go to the
                // viewport and not to the list itself.
                click(popup->liste()->viewport(), popup->liste()->visualRect(index).center());
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    void tapMenuEntry(MenuView *menu, const QString &title)
    {
        // Entries are matched by title and not by position, so the menu can be reordered without
        // breaking the test; the first match is tapped.
        for (int i = 0; i < menu->entries()->rowCount(); ++i) {
            const QModelIndex index = menu->entries()->index(i);
            if (index.data(MenuModel::EntryRole).value<MenuEntry>().mentitre == title) {
                click(menu->menList()->viewport(), menu->menList()->visualRect(index).center());
                return;
            }
        }
        FAIL() << "no menu entry " << title.toStdString();
    }

    // Waits for a list that is on top, has finished loading and has rows. A list that is
    // legitimately empty would time out. Pass the current list as other when a child is about to
    // open over it: without that, the parent meets the conditions at once and would be returned in
    // its place.
    SuiviView *listOnShow(SuiviView *other = nullptr)
    {
        SuiviView *list = nullptr;
        const bool shown = waitFor([&] {
            list = top<SuiviView>();
            return list && list != other && !list->isWaiting() && list->model()->rowCount() > 0;
        });
        // Handles events still queued before the caller works out where to click.
        QCoreApplication::processEvents();
        // On a timeout list may still point to some screen that isn't ready, so null is returned
        // instead.
        return shown ? list : nullptr;
    }

    void saveScreenshot(const QString &name) { screenshot::save(*window, screenshot::outputDir(QString()), name); }

    // The names of the staff list's rows on show.
    static QStringList names(SuiviView *list)
    {
        // Cell 1 holds the name; the rows keep the order in which they are shown.
        QStringList out;
        for (const SuiviRow &row : list->shownRows())
            out << row.cell(1);
        return out;
    }
};

// Two roads in one: the invoices from their tile, then a customer's history, reached through the
// popup that a tap on the first row opens.
TEST_F(SamplePromisesRoadTest, InvoicesTileAndTheHistoryChildList)
{
    ASSERT_TRUE(tapTile(QStringLiteral("Factures")));
    SuiviView *invoices = listOnShow();
    ASSERT_TRUE(invoices);
    EXPECT_EQ(invoices->title(), QStringLiteral("Factures"));
    EXPECT_EQ(invoices->model()->rowCount(), 60);
    click(invoices->backButton());
    // The next tile can be tapped only once the home screen is back.
    WAIT_FOR(home());

    ASSERT_TRUE(tapTile(QStringLiteral("Clients")));
    SuiviView *customers = listOnShow();
    ASSERT_TRUE(customers);
    SuiviList *rows = customers->list();
    click(rows->viewport(), rows->visualRect(rows->model()->index(0, 0)).center());
    ASSERT_NO_FATAL_FAILURE(tapPopupEntry(QStringLiteral("Historique des ordres")));
    // The customers' list is excluded, as it is still a loaded list until the history covers it.
    SuiviView *history = listOnShow(customers);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->model()->rowCount(), 8);
    saveScreenshot(QStringLiteral("road-history.png"));
}

// Goes from the menu to the form and back, then looks at the order counted by the sample company
// and at the message announcing it.
TEST_F(SamplePromisesRoadTest, MenuNewOrderOpensItsFormAndMakesTheOrder)
{
    ASSERT_TRUE(tapTile(QStringLiteral("Menu")));
    MenuView *menu = nullptr;
    WAIT_FOR((menu = top<MenuView>()) && menu->entries()->rowCount() > 0);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(tapMenuEntry(menu, QStringLiteral("Nouvel ordre")));
    FicheView *fiche = nullptr;
    WAIT_FOR((fiche = top<FicheView>()) && fiche->ficheContent());
    EXPECT_EQ(fiche->title(), QStringLiteral("Nouvel ordre"));
    // With no box open at this point, the one waited for at the end must come from making the
    // order.
    EXPECT_TRUE(boxes().isEmpty());
    saveScreenshot(QStringLiteral("road-new-order.png"));

    // Typed in lower case on purpose: the message must show DUPONT SA, LYON and GRENOBLE, so the
    // server has to recognise the names and not echo the text.
    const std::pair<const char *, const char *> typed[] = {
        {"CLIENT", "dupont sa"}, {"ENLEV", "lyon"}, {"LIVR", "grenoble"}, {"COLIS", "3"}};
    for (const auto &[id, text] : typed) {
        auto *field = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QString::fromLatin1(id)));
        ASSERT_TRUE(field) << id;
        // The click comes first so that the field is entered as a user enters it, before the keys
        // are sent.
        click(field->textInput());
        QTest::keyClicks(field->textInput(), QString::fromLatin1(text));
    }
    // The form names its own OK component through idOk(), so the test doesn't fix that name.
    click(qobject_cast<QPushButton *>(fiche->component(fiche->idOk())->widget()));
    // Compared with the earlier pointer: the form must close onto the menu it was opened from, not
    // onto a new one.
    WAIT_FOR(top<MenuView>() == menu);
    EXPECT_EQ(company.entryForms().ordersMade(), 1);
    MessageBox *made = nullptr;
    // isEmpty() is tested first because last() must not be called on an empty list; the && keeps
    // that order.
    WAIT_FOR(!boxes().isEmpty() && (made = boxes().last()));
    EXPECT_EQ(made->title(), QStringLiteral("Nouvel ordre"));
    EXPECT_EQ(made->message(), QStringLiteral("Ordre OT26101 cr\u00e9\u00e9 pour DUPONT SA : LYON \u2192 GRENOBLE."));
}

// The staff tile's search button opens the search form; what it finds is
// what the menu's staff list finds with the same text.
TEST_F(SamplePromisesRoadTest, StaffTileSearchesLikeTheMenusStaffList)
{
    ASSERT_TRUE(tapTile(QStringLiteral("Salari\u00e9s")));
    SuiviView *fromTile = listOnShow();
    ASSERT_TRUE(fromTile);
    // The full count, 24, is the mark against which both searches below are seen to have taken
    // effect.
    EXPECT_EQ(fromTile->model()->rowCount(), 24);
    // The magnifier comes first, then the search button, which on this list opens a form. The
    // menu's list uses the same two buttons but takes the text in its own field.
    click(fromTile->magnifierButton());
    click(fromTile->searchButton());
    FicheView *search = nullptr;
    WAIT_FOR((search = top<FicheView>()) && search->ficheContent());
    EXPECT_EQ(search->title(), QStringLiteral("Rechercher un salari\u00e9"));
    auto *name = dynamic_cast<ZunoTextBoxIOS *>(search->component(QStringLiteral("NOM")));
    ASSERT_TRUE(name);
    click(name->textInput());
    QTest::keyClicks(name->textInput(), QStringLiteral("julien"));
    click(qobject_cast<QPushButton *>(search->component(search->idOk())->widget()));
    // The same list must return to the top with its new rows. The count is part of the wait
    // because the old 24 rows could still be there when the form closes.
    WAIT_FOR(top<SuiviView>() == fromTile && !fromTile->isWaiting() && fromTile->model()->rowCount() < 24);
    const QStringList found = names(fromTile);
    EXPECT_EQ(found.size(), 3);
    click(fromTile->backButton());
    WAIT_FOR(home());

    ASSERT_TRUE(tapTile(QStringLiteral("Menu")));
    MenuView *menu = nullptr;
    WAIT_FOR((menu = top<MenuView>()) && menu->entries()->rowCount() > 0);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(tapMenuEntry(menu, QStringLiteral("Salari\u00e9s")));
    SuiviView *fromMenu = listOnShow();
    ASSERT_TRUE(fromMenu);
    click(fromMenu->magnifierButton());
    // Here the text is typed in the list itself, with no form between.
    QTest::keyClicks(fromMenu->searchTextInput(), QStringLiteral("julien"));
    click(fromMenu->searchButton());
    WAIT_FOR(fromMenu->shownRows().size() < 24 && !fromMenu->isWaiting());
    // List equality covers order too, so both ways must give the same three names in the same
    // sequence.
    EXPECT_EQ(names(fromMenu), found);
}

} // namespace
