// The sample user filters, switches request and model, sorts the customers
// and searches the staff on the development server.

#include "DevServerRoadFixture.h"
#include "SampleCompany.h"
#include "SampleLists.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "frontal/CarouselEntry.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"
#include "views/MenuView.h"
#include "views/SortView.h"
#include "views/SuiviView.h"
#include "views/components/TraitementListEntries.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/SortModel.h"
#include "views/models/SuiviFilterModel.h"
#include "views/models/SuiviModel.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each step fetches the list again through shownList(), because changing the request, the model or
// the order may put another view on top.
class ListToolsRoadTest : public devserver::ListRoadTest
{
protected:
    // Shortens the call that picks an entry by its label in the popup opened just before.
    static void choose(const QString &label) { listpopup::choose(label); }
};

TEST_F(ListToolsRoadTest, CustomersAndStaff)
{
    CarouselEntry tile;
    tile.type = QStringLiteral("clients");
    tile.prog = QStringLiteral("clt_sv");
    tile.mod = QStringLiteral("MOB");
    // The tile is built by hand and launched directly, without looking for it among the home
    // tiles.
    home()->launchMenu(tile);
    SuiviView *customers = shownList([](SuiviView *l) { return l->model()->rowCount() == SampleLists::CUSTOMERS; });
    ASSERT_TRUE(customers);

    // Filter on the device.
    customers->magnifierButton()->click();
    QTest::keyClicks(customers->searchTextInput(), QStringLiteral("lyon"));
    // shownModel() holds the filtered rows and model() all those received. The count is read
    // without waiting, since this filter works on the device and needs no answer.
    const int lyon = customers->shownModel()->rowCount();
    // Both bounds matter: no row at all, or all of them, would not prove that the text was used.
    EXPECT_GT(lyon, 0);
    EXPECT_LT(lyon, SampleLists::CUSTOMERS);

    // Another saved request, then another display model.
    customers->menuRequ()->trigger();
    choose(QStringLiteral("Clients \u00e0 relancer"));
    // Fewer rows than the whole set tells the new request's answer from the list shown before.
    customers = shownList([](SuiviView *l) { return l->model()->rowCount() < SampleLists::CUSTOMERS; });
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->suiviConfig->sParametres, QStringLiteral("2"));
    // The display model changes the columns and not the request, so the same number of rows is
    // expected after the switch.
    const int callBack = customers->model()->rowCount();
    customers->menuMdl()->trigger();
    choose(QStringLiteral("Liste compacte"));
    // The row count cannot reveal this switch, so the wait looks at the model code of the list.
    customers = shownList([](SuiviView *l) { return l->sMod == QStringLiteral("CPT"); });
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->model()->rowCount(), callBack);

    // Sorted by town.
    customers->menuFilt()->trigger();
    auto *sort = qobject_cast<SortView *>(nav()->activeView());
    ASSERT_TRUE(sort);
    const QList<SortColumnEntry> entries = sort->entries()->entries();
    // Stays at -1 when no column bears the label, and the check below then stops the test before
    // that index is used.
    int town = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).libelle == QStringLiteral("Ville"))
            town = i;
    ASSERT_GE(town, 0);
    sort->entries()->setChecked(town, true);
    sort->okButton()->click();
    // Any list is accepted here, since neither the count nor the model changes with the order; the
    // order itself is checked below.
    customers = shownList([](SuiviView *) { return true; });
    ASSERT_TRUE(customers);
    // The town's cell is looked up in the structure of the current model, because the compact
    // model may place it elsewhere than the first one.
    int townCell = -1;
    QStringList shown;
    const auto structure = customers->suiviContent->Modele()->structure;
    for (int i = 0; i < structure->dense.size(); ++i)
        if (structure->dense.at(i).as<Serveur_Suivi_Structure>()->libelle == QStringLiteral("Ville"))
            townCell = i;
    ASSERT_GE(townCell, 0);
    for (const SuiviRow &r : customers->shownRows())
        shown.append(r.cell(townCell));
    // The shown towns must equal their own sorted copy: "GRENOBLE", "LYON", "PARIS" passes, while
    // "LYON", "GRENOBLE" would not. The comparison goes by character codes and not by language
    // rules.
    QStringList sorted = shown;
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shown, sorted);
    nav()->popView();
    // The home view must be back before the menu is pushed over it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home() != nullptr; }));

    // The staff, restricted on the server from the menu.
    MenuEntry staff;
    staff.mentitre = QStringLiteral("Salari\u00e9s");
    staff.mentype = QStringLiteral("LST");
    staff.menprog = QStringLiteral("salaries_sv.w");
    nav()->pushView<MenuView>();
    qobject_cast<MenuView *>(nav()->activeView())->onItemClick(staff);
    SuiviView *list = shownList([](SuiviView *l) { return l->model()->rowCount() > 0; });
    ASSERT_TRUE(list);
    // The unrestricted count is the reference for both checks below: unchanged after typing,
    // smaller after the search.
    const int all = list->model()->rowCount();
    list->magnifierButton()->click();
    QTest::keyClicks(list->searchTextInput(), QStringLiteral("julien"));
    // Unlike the customers, this list does not filter while the user types; the text takes effect
    // with the search button.
    EXPECT_EQ(list->shownModel()->rowCount(), all);
    list->searchButton()->click();
    // The count is captured by value, and a smaller one marks the arrival of the restricted
    // answer.
    list = shownList([all](SuiviView *l) { return l->model()->rowCount() < all; });
    ASSERT_TRUE(list);
    // The typed text must have gone into the request's configuration, which shows that the
    // restriction was asked of the server.
    EXPECT_EQ(list->suiviConfig->restrict, QStringLiteral("julien"));
}

} // namespace
