/*
 * Opens lists in the three ways a user can: from a home tile, as the child of a row and from a
 * menu entry. The entries are built by hand and launched on the view that handles them, then
 * shownList() waits for a list with the expected number of rows. Views pile up on the navigator,
 * so the test pops back to the home view before it goes on with the menu.
 */
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"
#include "SampleLists.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "frontal/CarouselEntry.h"
#include "frontal/RemoteClassRegistry.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"
#include "views/MenuView.h"
#include "views/SuiviView.h"
#include "views/components/TraitementListEntries.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/SuiviModel.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The sample user walks from the home tiles and the menu to the lists of the
// development server.
class ListsRoadTest : public devserver::ListRoadTest {};

TEST_F(ListsRoadTest, TilesMenuAndChildList)
{
    CarouselEntry tile;
    tile.type = QStringLiteral("clients");
    tile.prog = QStringLiteral("clt_sv");
    tile.mod = QStringLiteral("MOB");
    home()->launchMenu(tile);
    SuiviView *customers = shownList(SampleLists::CUSTOMERS);
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->title(), QStringLiteral("Clients"));

    // A customer's history opens as a child list.
    customers->onItemClick(0);
    // choose() can fail fatally in its own body, which would not stop this test; the macro does,
    // before a child list that was not asked for is awaited.
    ASSERT_NO_FATAL_FAILURE(listpopup::choose(QStringLiteral("Historique des ordres")));
    SuiviView *child = shownList(8);
    ASSERT_TRUE(child);
    // Parent and child are of the same type, so the pointer shows that a second list was opened
    // over the first.
    EXPECT_NE(child, customers);
    EXPECT_TRUE(child->title().startsWith(QStringLiteral("Historique du client")));
    nav()->popView();
    // The same customers list must be back and no longer waiting before it is popped in its turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nav()->activeView() == customers && !customers->isWaiting(); }));
    nav()->popView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home() != nullptr; }));

    // The menu's invoice list (kind LSTFOR) and the notifications tile.
    MenuEntry invoices;
    invoices.mentitre = QStringLiteral("Factures");
    invoices.mentype = QStringLiteral("LSTFOR");
    // For this kind of entry the program field holds three parts separated by bars, where the tile
    // above has separate fields.
    invoices.menprog = QStringLiteral("FACT|fa_sv|TOUTES");
    nav()->pushView<MenuView>();
    qobject_cast<MenuView *>(nav()->activeView())->onItemClick(invoices);
    SuiviView *list = shownList(60);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("Factures"));
}

} // namespace
