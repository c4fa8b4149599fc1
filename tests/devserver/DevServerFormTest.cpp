// The road of a user to a customer form on the development server: login,
// the client list, a customer opened from its row, a town changed and the
// server's answer seen.
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "components/MessageBox.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "frontal/CarouselEntry.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/AccueilView.h"
#include "views/SuiviView.h"
#include "views/components/TraitementListEntries.h"
#include "views/models/SuiviModel.h"
#include "views/FicheView.h"
#include "views/LoginView.h"
#include "views/ScreenTargets.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// Takes one customer from login to a server answer mostly by calling the views' own methods, such
// as launchMenu, onItemClick and leaveInput, where a person would tap. The base leaves the window
// on the login screen, so the test logs in itself. Each screen is awaited before its view is used,
// and the last event the sample forms received is then compared with the row opened. Clean-up
// removes popup and boxes before the window they are found through.
class DevServerFormTest : public devserver::LoginRoadTest
{
protected:
    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        disposeBoxes();
        closeWindow();
    }
};

TEST_F(DevServerFormTest, ACustomerIsChangedAndTheServerAnswers)
{
    fillLogin(QStringLiteral("Demo"), QStringLiteral("demo"), QStringLiteral("demo"));
    // An assertion that fails inside fillLogin returns only from that method, so the test has to
    // stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHome());

    // The entry is built by hand and launched directly, without looking for a tile on the screen.
    // Its program comes back in the event below as "clt_sv.w".
    CarouselEntry tile;
    tile.type = QStringLiteral("clients");
    tile.prog = QStringLiteral("clt_sv");
    tile.mod = QStringLiteral("MOB");
    // The cast needs no null check: waitForHome has just found this same view to be an
    // AccueilView.
    qobject_cast<AccueilView *>(window->navigator()->activeView())->launchMenu(tile);
    SuiviView *customers = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        customers = qobject_cast<SuiviView *>(window->navigator()->activeView());
        return customers && customers->model()->rowCount() > 3 && !customers->isWaiting();
    }, 10000));

    // The fourth customer's "Ouvrir".
    customers->onItemClick(3);
    ASSERT_NO_FATAL_FAILURE(listpopup::choose(QStringLiteral("Ouvrir")));
    auto *fiche = qobject_cast<FicheView *>(window->navigator()->activeView());
    ASSERT_TRUE(fiche);
    // The view is active before its content has arrived, and the fields below are looked up only
    // once it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(fiche->ficheContent()); }, 10000));
    EXPECT_TRUE(fiche->title().startsWith(QStringLiteral("Client ")));
    // "Client " takes 7 characters, so at least two more must follow.
    EXPECT_GT(fiche->title().size(), 8);
    // Put away now, because the town's answer is later expected to be the only box on show.
    devserver::disposeNotSupported(boxes());

    auto *ville = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("VILLE")));
    auto *cp = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("CP")));
    ASSERT_TRUE(ville && cp);
    ville->textInput()->setFocus();
    // Selecting all makes the typed town replace the one loaded with the form.
    ville->textInput()->selectAll();
    QTest::keyClicks(ville->textInput(), QStringLiteral("saint-etienne"));
    EXPECT_EQ(ville->text(), QStringLiteral("SAINT-ETIENNE")); // the "M" rule while typing
    // Leaving the field is the step after which the server's answer is awaited.
    ville->leaveInput();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty(); }, 10000));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().last()->message(), QStringLiteral("Code postal de SAINT-ETIENNE : 42000."));
    // Postcode and title are read without another wait, so both must already be updated when the
    // box appears.
    EXPECT_EQ(cp->text(), QStringLiteral("42000"));
    EXPECT_EQ(fiche->title(), QStringLiteral("Client \u00e0 SAINT-ETIENNE"));

    const auto event = company.forms().lastEvent().as<Client_Fiche_Evenement>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->suiviSourceProgramme, QStringLiteral("clt_sv.w"));
    EXPECT_EQ(event->sProg, QStringLiteral("clt_maj.w"));
    // The recid of the row at index 3, which shows that the event concerns the customer opened.
    EXPECT_EQ(event->recid, QStringLiteral("1003"));

    // The pointer is parked in the bottom right corner so that no field or button is drawn as
    // hovered in the picture.
    QTest::mouseMove(window->windowHandle(), QPoint(window->width() - 1, window->height() - 1));
    QCoreApplication::processEvents();
    // The picture goes to the system's temporary folder when the variable is not set.
    const QString dir = qEnvironmentVariable("TRELMO_TEST_OUTPUT", QDir::tempPath());
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(window->grab().save(dir + "/road-customer-form.png"));
}

} // namespace
