// The road of a user who changes a customer on the development server: the
// customer opened from the list, refused once with the server's message,
// saved the next time and handed back to the list changed; its contacts
// opened as a child form and its payer chosen in a lookup list.
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "components/MessageBox.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "plenor/fiche/ZunoButton.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "views/AccueilView.h"
#include "views/FicheReturnObject.h"
#include "views/FicheView.h"
#include "views/LoginView.h"
#include "views/SuiviView.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/SuiviModel.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test begins with logIn() and then openCustomers(); the list and the forms opened from it
// need the session that the login gives.
class DevServerSavingTest : public devserver::LoginRoadTest
{
protected:
    // The message boxes are disposed while the window still exists, then the window is closed, and
    // the session is reset last, once no view is left to use it.
    void TearDown() override
    {
        disposeBoxes();
        closeWindow();
        fixture::resetSession();
    }

    // The window as a picture in the test output folder.
    void saveScreenshot(const QString &name)
    {
        // An unset variable and an empty one both read as an empty string, so both lead to the
        // temporary folder.
        QString folder = qEnvironmentVariable("TRELMO_TEST_OUTPUT");
        if (folder.isEmpty())
            folder = QDir::tempPath();
        // Saving a picture does not create folders. mkpath() makes the missing ones and succeeds
        // when the folder is already there.
        QDir().mkpath(folder);
        // Pending layout and paint events run first, so that the picture shows the current state
        // of the window.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
    }
    template<class T>
    T *active() const
    {
        // Null when the view on top is of another type, which lets the waits use it as a condition
        // while the navigator is still changing views.
        return qobject_cast<T *>(nav()->activeView());
    }
    static ZunoTextBoxIOS *textBox(FicheView *fiche, const char *id)
    {
        // Null when the form has no such component or when it is of another kind.
        return dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QString::fromLatin1(id)));
    }

    void logIn()
    {
        fillLogin(QStringLiteral("Demo"), QStringLiteral("demo"), QStringLiteral("demo"));
        // A fatal failure inside fillLogin() leaves that function alone, not its caller. Without
        // this check the wait below would run for a login that was never sent.
        ASSERT_FALSE(HasFatalFailure());
        WAIT_FOR(active<AccueilView>());
    }

    // The customers list, as its home tile opens it.
    void openCustomers()
    {
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sType = QStringLiteral("suivi");
        config->sProg = QStringLiteral("clt_sv");
        config->sMod = QStringLiteral("MOB");
        config->sParametres = QStringLiteral("1");
        config->restrict = QStringLiteral("");
        config->maxRows = SuiviView::MAX_ROWS;
        nav()->pushView<SuiviView>(QVariant::fromValue(config));
        // The tests read rows by index right afterwards, so an active view is not enough: its rows
        // must have arrived too.
        WAIT_FOR(active<SuiviView>() && active<SuiviView>()->model()->rowCount() > 0);
    }
};

TEST_F(DevServerSavingTest, ACustomerIsRefusedOnceThenSavedAndHandedBackToTheList)
{
    logIn();
    openCustomers();
    SuiviView *list = active<SuiviView>();
    // The row is kept as it was before the change; its cells are the reference for the form's
    // first display and for the new name.
    const SuiviRow first = list->model()->rowAt(0);
    const QString recid = first.recid();
    const int rowsBefore = list->model()->rowCount();
    list->openFiche(recid);
    WAIT_FOR(active<FicheView>() && active<FicheView>()->ficheContent());
    FicheView *fiche = active<FicheView>();
    // The form shows the name in capitals while the list cell may not, so the cell is raised to
    // capitals before comparing.
    EXPECT_EQ(textBox(fiche, "NOM")->text(), first.cell(2).toUpper());
    // Boxes left from the opening of the form would end the wait for the refusal at once and would
    // be taken for it by boxes().first().
    devserver::disposeNotSupported(boxes());

    // The mandatory fields of the first page are confirmed, the phone of
    // the second changed.
    textBox(fiche, "NOM")->textInput()->setText(first.cell(2) + QStringLiteral(" SA"));
    // Read back from the field instead of being rebuilt from the typed text, because the field may
    // change the case. This is the value expected in the list after saving.
    const QString nom = textBox(fiche, "NOM")->text();
    textBox(fiche, "VILLE")->textInput()->setText(QStringLiteral("GRENOBLE"));
    fiche->nextPage();
    ASSERT_EQ(fiche->currentPage(), 2);
    auto *tel = textBox(fiche, "TEL");
    tel->textInput()->setText(QStringLiteral("04 72 99 88 77"));
    fiche->timedValidate(true);
    WAIT_FOR(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Contr\u00f4le du client"));
    // The count is kept by the sample company, which shows that the refusal came from the server
    // and not from a check in the form.
    EXPECT_EQ(company.records().validationsRefused(), 1);
    saveScreenshot(QStringLiteral("fiche-refused.png"));
    // A refusal must leave the same form on top with the typed phone still in it, since the second
    // validation sends it again without retyping.
    EXPECT_EQ(active<FicheView>(), fiche);
    EXPECT_EQ(tel->text(), QStringLiteral("04 72 99 88 77"));
    // The box has to go before the second validation: the test later expects that no box is left.
    boxes().first()->dispose();

    fiche->timedValidate(true);
    // Compared by pointer: the list that opened the form must come back, not a new list of the
    // same type.
    WAIT_FOR(active<SuiviView>() == list);
    EXPECT_EQ(company.records().validationsAccepted(), 1);
    // value() gives a default object when the variant holds another type, hence the checks of each
    // pointer before the row is read.
    const FicheReturnObject returned = nav()->poppedViewReturnedObject().object.value<FicheReturnObject>();
    ASSERT_TRUE(returned.suiviReturn);
    ASSERT_TRUE(returned.suiviReturn->donnees);
    ASSERT_EQ(returned.suiviReturn->donnees->dense.size(), 1);
    // In this list's rows, cell 2 is compared with the name, cell 5 with the town and cell 9 with
    // the phone.
    const SuiviRow changed = SuiviRow::fromValue(returned.suiviReturn->donnees->dense.first());
    EXPECT_EQ(changed.recid(), recid);
    EXPECT_EQ(changed.cell(9), QStringLiteral("04 72 99 88 77"));
    EXPECT_EQ(changed.cell(2), nom);
    EXPECT_EQ(changed.cell(5), QStringLiteral("GRENOBLE"));
    EXPECT_TRUE(boxes().isEmpty());

    // The list shows the changed row in its place.
    auto shownRow = [&](const QString &id) {
        // Searched by identifier, so that the wait below does not depend on the row's position. An
        // identifier not found gives an empty row, whose cells do not match the expected phone.
        for (int i = 0; i < list->model()->rowCount(); ++i) {
            if (list->model()->rowAt(i).recid() == id)
                return list->model()->rowAt(i);
        }
        return SuiviRow();
    };
    WAIT_FOR(shownRow(recid).cell(9) == QStringLiteral("04 72 99 88 77"));
    EXPECT_EQ(shownRow(recid).cell(2), nom);
    // Same first place and same number of rows: the changed row replaced the old one and was not
    // added beside it.
    EXPECT_EQ(list->model()->rowAt(0).recid(), recid);
    EXPECT_EQ(list->model()->rowCount(), rowsBefore);

    // Opened again, the form shows what was saved.
    list->openFiche(recid);
    // The form is opened anew from the list, so the phone read here comes from what was saved and
    // not from the field edited above.
    WAIT_FOR(active<FicheView>() && active<FicheView>()->ficheContent());
    EXPECT_EQ(textBox(active<FicheView>(), "TEL")->text(), QStringLiteral("04 72 99 88 77"));
}

TEST_F(DevServerSavingTest, ContactsOpenAsAChildAndThePayerComesFromALookup)
{
    logIn();
    openCustomers();
    SuiviView *list = active<SuiviView>();
    list->openFiche(list->model()->rowAt(1).recid());
    WAIT_FOR(active<FicheView>() && active<FicheView>()->ficheContent());
    FicheView *fiche = active<FicheView>();

    // The contacts button: the server answers with a window, the child opens.
    auto *contacts = dynamic_cast<ZunoButton *>(fiche->component(QStringLiteral("BCONT")));
    ASSERT_TRUE(contacts);
    contacts->click();
    // The child is a FicheView as well, so the type alone would already match the parent; the
    // pointer tells them apart.
    WAIT_FOR(active<FicheView>() && active<FicheView>() != fiche);
    FicheView *child = active<FicheView>();
    EXPECT_TRUE(child->title().startsWith(QStringLiteral("Contacts de ")));
    EXPECT_FALSE(textBox(child, "CONTACT")->text().isEmpty());
    saveScreenshot(QStringLiteral("fiche-contacts.png"));
    child->timedValidate(true);
    // Validating the child closes it and uncovers the parent form, the same object as before,
    // whose fields are used next.
    WAIT_FOR(active<FicheView>() == fiche);

    // The payer from the customers lookup list.
    auto *payeur = textBox(fiche, "PAYEUR");
    ASSERT_TRUE(payeur);
    payeur->textInput()->setText(QStringLiteral("TRA"));
    fiche->openSimpleSelectionList(payeur);
    // The lookup is a SuiviView like the customers list, hence the comparison with list. Row 3 is
    // picked below, so at least four rows are needed.
    WAIT_FOR(active<SuiviView>() && active<SuiviView>() != list && active<SuiviView>()->model()->rowCount() > 3);
    SuiviView *lookup = active<SuiviView>();
    // Taken before the click, which closes the lookup and with it the way to its model.
    const SuiviRow picked = lookup->model()->rowAt(3);
    lookup->onItemClick(3);
    WAIT_FOR(active<FicheView>() == fiche);
    // The field joins two cells of the picked row in capitals: cells "C12" and "Transco" would
    // give "C12 - TRANSCO".
    const QString expected = (picked.cell(1) + QStringLiteral(" - ") + picked.cell(2)).toUpper();
    // Waited for separately, because the form may be back on top before its field is filled. The
    // text replaces the "TRA" typed earlier.
    WAIT_FOR(payeur->text() == expected);
}

} // namespace
