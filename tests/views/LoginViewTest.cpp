/*
 * Drives the login screen through a real window with simulated mouse and key events, against a
 * gateway on the loopback address and a credential store held in memory. A typical test scripts
 * the gateway's answer to "connexion", opens the window, lets the password read settle, fills the
 * three fields and clicks, then checks message boxes, the active view, the stores and the calls
 * the gateway recorded. The context, the AMF proxy and the device stores outlive a single test, so
 * the fixture resets the session and puts the platforms back around each one. Whatever the login
 * screen reads when it opens has to be in place before the window is created.
 */
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteContextFixture.h"

#include "TrelmoMobilite.h"
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/MessageLabel.h"
#include "support/Screenshot.h"
#include "support/TestGateway.h"
#include "views/AboutPanelView.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QLabel>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "support/ReadableText.h"

#include <functional>

using namespace fixture;

namespace {

// Shared state for the login tests. The window is made by the test, not by SetUp, so that a test
// can first fill the stores, change the platform or make the credential service unavailable.
class LoginViewTest : public ::testing::Test
{
protected:
    // The style belongs to the whole application, and QApplication takes ownership of the object,
    // so it is set once for the suite and not deleted here.
    static void SetUpTestSuite() { QApplication::setStyle(new TrelmoButtonSkin); }

    // Resets the session, then points the context at a fresh gateway. The gateway has to exist
    // before the platform is built, because the address contains its port. Both platforms are
    // saved first, since TearDown must put back the values from before the test.
    void SetUp() override
    {
        resetSession();
        ctx = TrelmoMobiliteContext::instance();
        platformBefore = ctx->platForm;
        proxyPlatformBefore = AMFProxy::instance()->platform();
        gateway = std::make_unique<TestGateway>(&RemoteClassRegistry::instance());
        ctx->platForm = Platform(QStringLiteral("http://127.0.0.1:%1").arg(gateway->port()));
        // Also kept as a plain pointer, so that tests can write, inspect or disable the store
        // directly after handing it to the context. The fixture does not delete it.
        credentials = new credentials::MemoryCredentialStore;
        ctx->setCredentialStore(credentials);
    }

    // The window goes first, while the context and the gateway it talks to still exist. Deferred
    // deletes are then sent explicitly, because processEvents alone does not deliver them at this
    // loop level and leftover boxes could reach into the next test. The platforms are restored
    // last, after the reset.
    void TearDown() override
    {
        window.reset();
        // Boxes and screens go with deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSession();
        ctx->platForm = platformBefore;
        AMFProxy::instance()->setPlatform(proxyPlatformBefore);
    }

    // Both start values only make the members constructible; SetUp overwrites them before a test
    // body runs.
    Platform platformBefore{Platform::defaultRoot()};
    Platform proxyPlatformBefore{Platform::defaultRoot()};

    // The same store the screen uses to remember the login, the client number and the "saved" and
    // "autologon" switches. Tests fill it before opening the window, or read it after a login.
    store::LocalStore *loginStore() { return TrelmoMobiliteContext::deviceStore("login"); }

    void openWindow()
    {
        window = std::make_unique<TrelmoMobilite>();
        window->resize(ui::MobileWindow::DefaultSize);
        window->show();
    }

    // Null when the active view is of another class, for instance once the home screen is open.
    // Polling conditions that wait for the login screen to return therefore test login() before
    // using it.
    LoginView *login() const { return qobject_cast<LoginView *>(window->navigator()->activeView()); }

    // Waits for the remembered password's read to come back.
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    // Types over what a field holds, as a person does.
    static void typeOver(QLineEdit *field, const QString &text)
    {
        // The click gives the field focus. Select all and delete are needed because the password
        // may already have been filled from the credential store, and keyClicks inserts at the
        // cursor without replacing anything. On an empty field the two extra keys do nothing.
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Types the three values and clicks connect, without waiting for any result. An ASSERT that
    // fails in here leaves this helper only, not the calling test.
    void fillAndConnect(const QString &user, const QString &password, const QString &client)
    {
        ASSERT_TRUE(login());
        typeOver(login()->login(), user);
        typeOver(login()->pwd(), password);
        typeOver(login()->societe(), client);
        // Compared before the click because connecting rewrites fields: "  Admin " is still there
        // now, but reads "Admin" afterwards.
        ASSERT_EQ(login()->login()->text(), user);
        ASSERT_EQ(login()->pwd()->text(), password);
        ASSERT_EQ(login()->societe()->text(), client);
        QTest::mouseClick(login()->connectButton(), Qt::LeftButton);
    }

    QList<MessageBox *> boxes() const { return messageboxes::shown(window.get()); }

    // Runs the event loop until a box with exactly this title is shown, or gives false once
    // qWaitFor's timeout has passed. A box left from an earlier step with the same title would
    // satisfy it at once.
    bool waitForBox(const QString &title)
    {
        return QTest::qWaitFor([&] {
            for (MessageBox *b : boxes()) {
                if (b->title() == title)
                    return true;
            }
            return false;
        });
    }

    // Gives the first argument of the "connexion" call at index i, counted from 0 in the order
    // received. With one recorded call, sentRequest(0) reads it and sentRequest(1) is null, so
    // check the number of calls before dereferencing.
    amf::Ptr<Client_Connexion> sentRequest(int i)
    {
        const QList<GatewayCall> calls = gateway->calls("connexion");
        if (i >= calls.size())
            return nullptr;
        return calls[i].argument(0).as<Client_Connexion>();
    }

    TrelmoMobiliteContext *ctx = nullptr;
    credentials::MemoryCredentialStore *credentials = nullptr;
    // Declared before the window, so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<TestGateway> gateway;
    std::unique_ptr<TrelmoMobilite> window;
};

} // namespace

// The refusal must hold despite spaces and mixed case: "  Admin " is trimmed to "Admin" in the
// field and named ADMIN in the message. The button must be usable again afterwards, with no wait
// popup left.
TEST_F(LoginViewTest, AdminIsRefusedOnTheDeviceAndNothingIsSent)
{
    openWindow();
    settle();
    fillAndConnect("  Admin ", "pwd", "C1");

    EXPECT_EQ(login()->login()->text(), "Admin");
    ASSERT_TRUE(waitForBox("Utilisateur non autorisé"));
    EXPECT_EQ(boxes().last()->message(), "L'utilisateur ADMIN n'est pas autorisé à se connecter");
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_FALSE(ctx->isWaitPopupShown());

    // A later login is the first request the server sees.
    fillAndConnect("jean", "pwd", "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway->calls("connexion").isEmpty(); }));
    // Exactly one call, carrying "jean", shows that the refused attempt was not merely late but
    // never went out.
    ASSERT_EQ(gateway->calls("connexion").size(), 1);
    EXPECT_EQ(sentRequest(0)->login, "jean");
}

// Each field has its own rule. The login is trimmed and sent in lower case, the client number is
// trimmed and sent in upper case, and the password is put in upper case with its spaces kept. The
// screen shows the trimmed text in the case the user typed: "c1" stays in the field while "C1" is
// sent.
TEST_F(LoginViewTest, TheRequestCarriesTheFieldsAsTheServerWantsThem)
{
    openWindow();
    settle();
    fillAndConnect("  Jean.Dupont ", " secret pass", " c1 ");
    EXPECT_EQ(login()->login()->text(), "Jean.Dupont");
    EXPECT_EQ(login()->societe()->text(), "c1");
    EXPECT_FALSE(login()->connectButton()->isEnabled());
    EXPECT_TRUE(ctx->isWaitPopupShown());

    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls("connexion").size() == 1; }));
    const GatewayCall call = gateway->calls("connexion").first();
    EXPECT_EQ(call.arguments.size(), 1);
    const auto request = sentRequest(0);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->login, "jean.dupont");
    EXPECT_EQ(request->password, " SECRET PASS"); // upper case, not trimmed
    EXPECT_EQ(request->numeroVisuelClient, "C1");
    EXPECT_EQ(request->plateforme, TrelmoMobiliteContext::plateforme());
    EXPECT_EQ(request->browser, "Mobile");
    EXPECT_EQ(request->profileStrings, "configModeles");
    EXPECT_EQ(request->crcMenu, "");
    // A null QString compares equal to an empty one, so the comparison above cannot tell them
    // apart. This check does: crcMenu must arrive as an empty string, whereas version, type and
    // screen must arrive null.
    EXPECT_FALSE(request->crcMenu.isNull());
    EXPECT_TRUE(request->version.isNull());
    EXPECT_TRUE(request->type.isNull());
    EXPECT_TRUE(request->screen.isNull());
    EXPECT_EQ(request->os, TrelmoMobiliteContext::device());

    // Kept on the device while the call is under way; the password is not.
    EXPECT_EQ(loginStore()->value("login").toString(), "jean.dupont");
    EXPECT_EQ(loginStore()->value("numeroVisuelClient").toString(), "C1");
    // Goes through every key of the store, so the password is also found if it was saved under an
    // unexpected name.
    for (const QString &key : loginStore()->keys())
        EXPECT_NE(loginStore()->value(key).toString(), " SECRET PASS") << key.toStdString();
}

// Starts with an old password in the credential store although remembering is off. The field must
// stay empty, and connecting must remove the old entry without keeping the new password.
TEST_F(LoginViewTest, WithRememberingOffNoPasswordRemains)
{
    loginStore()->setValue("saved", amf::Value(false));
    credentials->write("password", "OLD");
    settle();
    openWindow();
    settle();
    EXPECT_TRUE(login()->pwd()->text().isEmpty());

    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !credentials->holds("password"); }));
}

// Opens two windows over the same stores to stand for two starts of the application. The password
// comes back as "SECRET", the form that was sent, not as "secret" was typed.
TEST_F(LoginViewTest, WithRememberingOnThePasswordIsKeptInTheCredentialStoreOnly)
{
    gateway->answer("connexion", amf::Value(answer()));
    openWindow();
    settle();
    EXPECT_TRUE(loginStore()->value("saved").toBool()); // first start: on
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return credentials->holds("password"); }));
    EXPECT_EQ(credentials->secret("password"), "SECRET");

    // The next start fills the password from there.
    window.reset();
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login()->pwd()->text() == "SECRET"; }));
    EXPECT_EQ(login()->login()->text(), "jean");
    EXPECT_EQ(login()->societe()->text(), "C1");
    EXPECT_FALSE(login()->availabilityLabel()->isVisible());
}

// Runs four kinds of failed login and checks after each that nothing was stored, then one accepted
// login that must store the password. Without that last part the test would also pass if passwords
// were never kept.
TEST_F(LoginViewTest, APasswordIsRememberedOnlyOnceTheServerAcceptedIt)
{
    const QString userSearch = "Une erreur s'est produite lors de la recherche de l'utilisateur";
    // Builds an answer that carries commands but sets no user, which the screen has to treat as a
    // refusal.
    auto withoutUser = [](QList<amf::Value> commands) {
        auto a = RemoteObjectFactory::serveur_connexion_result();
        a->commandes = amf::makeList(std::move(commands));
        return amf::Value(a);
    };
    // The opposite case: a user is present, but the four lists a session needs are null.
    auto incomplete = answer();
    incomplete->profileStrings = nullptr;
    incomplete->commandes = nullptr;
    incomplete->labelsDynamiques = nullptr;
    incomplete->modelesClient = nullptr;
    struct Case
    {
        const char *label;
        std::function<void()> script;
        const char *box;
    };
    // The scripts capture local variables by reference and run later, inside the loop, so those
    // variables must outlive it. The cases rely on a new script taking over from the previous one,
    // including an answer set after a fault.
    const Case cases[] = {
        {"refused with a message",
         [&] { gateway->answer("connexion", withoutUser({command("message", "Refus", "Mot de passe erroné")})); },
         "Refus"},
        {"refused twice, after the silent retry",
         [&] { gateway->answer("connexion", withoutUser({command("deconnect", "Connexion", userSearch)})); },
         "Erreur de connexion"},
        {"a fault", [&] { gateway->fault("connexion", "Server.Error", "refus", "d"); }, "Erreur de connexion"},
        {"a user without the session's lists", [&] { gateway->answer("connexion", amf::Value(incomplete)); },
         "Informations reçues incomplètes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        c.script();
        openWindow();
        settle();
        fillAndConnect("jean", "mistyped", "C1");
        ASSERT_TRUE(waitForBox(QString::fromUtf8(c.box)));
        // The box alone does not show that the attempt is over. Waiting for the button and then
        // letting events run gives a wrongly issued write time to land before the store is
        // checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return login()->connectButton()->isEnabled(); }));
        settle();
        EXPECT_FALSE(credentials->holds("password")) << credentials->secret("password").toStdString();
        // Two successive cases wait for "Erreur de connexion", so a box that survived would let
        // the second pass without its own. The stores are not reset between cases, which means
        // that a password kept by one would also show up in the next.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Accepted: the password as sent is kept.
    gateway->answer("connexion", amf::Value(answer()));
    openWindow();
    settle();
    fillAndConnect("jean", "right", "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return credentials->holds("password"); }));
    EXPECT_EQ(credentials->secret("password"), "RIGHT");
}

// Remembering is optional: without the credential service the screen says so in its label, yet the
// login request must still go out.
TEST_F(LoginViewTest, WithoutKeychainRememberingIsSaidToBeUnavailable)
{
    credentials->setServiceAvailable(false);
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login()->availabilityLabel()->isVisible(); }));
    EXPECT_FALSE(login()->availabilityLabel()->text().isEmpty());
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls("connexion").size() == 1; }));
    EXPECT_FALSE(credentials->holds("password"));
}

// The automatic login needs the "autologon" switch, a stored login and client number, and a
// password that is read asynchronously. It may start once; returning to the screen must not start
// it again, or the user could never stay there.
TEST_F(LoginViewTest, AutomaticLoginHappensOncePerRun)
{
    gateway->answer("connexion", amf::Value(answer()));
    loginStore()->setValue("autologon", amf::Value(true));
    loginStore()->setValue("login", amf::Value("jean"));
    loginStore()->setValue("numeroVisuelClient", amf::Value("C1"));
    credentials->write("password", "SECRET");
    settle();

    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<AccueilView *>(window->navigator()->activeView()); }));
    ASSERT_EQ(gateway->calls("connexion").size(), 1);
    EXPECT_EQ(sentRequest(0)->password, "SECRET");
    EXPECT_TRUE(ctx->HasLoggedIn);

    // Back on the login screen in the same run: the fields fill, nothing starts.
    window->navigator()->popToFirstView(ui::Navigator::Transition::None);
    // The refilled password is the moment at which an automatic login could start again, so the
    // count is checked after it and after a further round of events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return login() && login()->pwd()->text() == "SECRET"; }));
    settle();
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_FALSE(ctx->isWaitPopupShown());
    EXPECT_EQ(gateway->calls("connexion").size(), 1);
}

// A missing menu is not a failed login: the home screen opens with an empty menu collection and
// the box explains why.
TEST_F(LoginViewTest, AnAnswerWithoutMenuSaysSoAndOpensTheHomeScreen)
{
    // Starts from an answer that has a menu entry and then takes the menu away, so that the null
    // menu itself is what is tested.
    auto a = answer({menuItem(1, 0, "T1")});
    a->setMenu(nullptr);
    gateway->answer("connexion", amf::Value(a));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(waitForBox("Aucun Menu"));
    EXPECT_EQ(boxes().last()->message(), "Aucun menu n'a été reçu. Vérifiez les droits Mobilité du TMS.");
    EXPECT_TRUE(qobject_cast<AccueilView *>(window->navigator()->activeView()));
    EXPECT_TRUE(ctx->menuCollection.isEmpty());
    EXPECT_FALSE(ctx->isWaitPopupShown());
}

// A user alone is not enough to open a session. The answer must be refused before HasLoggedIn is
// set, and the login screen stays active and usable.
TEST_F(LoginViewTest, AnAnswerWithUserButNoListsIsRefused)
{
    auto a = answer();
    a->profileStrings.reset();
    a->labelsDynamiques.reset();
    a->modelesClient.reset();
    a->commandes.reset();
    gateway->answer("connexion", amf::Value(a));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(waitForBox("Informations reçues incomplètes"));
    EXPECT_FALSE(ctx->HasLoggedIn);
    EXPECT_TRUE(login());
    EXPECT_TRUE(login()->connectButton()->isEnabled());
}

TEST_F(LoginViewTest, AFailedConnectionShowsTheConnectionText)
{
    // Listening on port 0 lets the system choose a free port. Closing the server leaves a port on
    // which nothing listens, so the connection is refused without waiting for a network timeout.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = probe.serverPort();
    probe.close();
    ctx->platForm = Platform(QStringLiteral("http://127.0.0.1:%1").arg(closed));

    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(waitForBox("Erreur de connexion"));
    EXPECT_EQ(boxes().last()->message(), MessageLabel::CONNECTERROR());
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_FALSE(ctx->isWaitPopupShown());
}

// This particular text triggers one automatic second attempt. The gateway refuses both, so the
// test must count two requests but a single box, and the box must show the server's text.
TEST_F(LoginViewTest, AUserSearchErrorIsRetriedOnceSilently)
{
    const QString text = "Une erreur s'est produite lors de la recherche de l'utilisateur";
    auto refused = RemoteObjectFactory::serveur_connexion_result();
    // The title given to a "deconnect" command is not the one displayed: "Connexion" goes in, and
    // the box is titled "Erreur de connexion". A "message" command shows its own title.
    refused->commandes = amf::makeList({command("deconnect", "Connexion", text)});
    gateway->answer("connexion", amf::Value(refused));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");

    ASSERT_TRUE(waitForBox("Erreur de connexion"));
    EXPECT_EQ(boxes().last()->message(), text);
    EXPECT_EQ(boxes().size(), 1); // the first refusal showed nothing
    EXPECT_EQ(gateway->calls("connexion").size(), 2);
    EXPECT_EQ(sentRequest(1)->login, "jean");
    EXPECT_TRUE(login()->connectButton()->isEnabled());
}

// A "message" command without a user shows its title and text unchanged, and leaves the login
// screen ready for another attempt.
TEST_F(LoginViewTest, AnAnswerWithoutUserShowsItsMessageAndLetsTheUserTryAgain)
{
    auto refused = RemoteObjectFactory::serveur_connexion_result();
    refused->commandes = amf::makeList({command("message", "Compte", "Compte bloqué")});
    gateway->answer("connexion", amf::Value(refused));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(waitForBox("Compte"));
    EXPECT_EQ(boxes().last()->message(), "Compte bloqué");
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_FALSE(ctx->HasLoggedIn);
}

// Three commands arrive with an accepted login. Their results must end up above the home screen,
// so the screen has to be opened before the commands can cover it.
TEST_F(LoginViewTest, CommandsOfAnAcceptedLoginComeAboveTheHomeScreen)
{
    auto a = answer();
    auto exploitant = RemoteObjectFactory::serveur_command_content();
    exploitant->type = "fenetre";
    exploitant->fenProg = "choix_exploitant.w";
    a->commandes = amf::makeList({amf::Value(exploitant), command("disclaimer"), command("suivi")});
    gateway->answer("connexion", amf::Value(a));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");

    ASSERT_TRUE(waitForBox("Exploitant absent"));
    EXPECT_EQ(boxes().last()->message(), "Il n'y a pas d'exploitant paramétré sur cet utilisateur");
    ui::Navigator *nav = window->navigator();
    // Login, home and conditions make three. A larger number would mean that another command had
    // pushed a view too, a smaller one that the home screen was missing.
    ASSERT_EQ(nav->length(), 3);
    auto *conditions = qobject_cast<AboutPanelView *>(nav->activeView());
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->currentState(), "firstConnection");
    EXPECT_TRUE(ctx->HasLoggedIn);
    // The menu was kept for this user.
    EXPECT_EQ(MobileSharedObject::getLocal("menu")->value("crcMenu").toString(), "42");
}

// Saves a picture of the filled screen and checks the visible texts. The output folder comes from
// the environment, with the temporary folder as fallback, and is created if needed.
TEST_F(LoginViewTest, Screenshot)
{
    loginStore()->setValue("login", amf::Value("demo"));
    loginStore()->setValue("numeroVisuelClient", amf::Value("DEMO"));
    openWindow();
    settle();
    ASSERT_TRUE(login());
    QTest::keyClicks(login()->pwd(), QStringLiteral("demo"));
    QCoreApplication::processEvents();

    const QString dir = qEnvironmentVariable("TRELMO_TEST_OUTPUT", QDir::tempPath());
    ASSERT_TRUE(QDir().mkpath(dir));
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + "/login.png"));
    // The remembered user and client number, the password masked.
    const QStringList texts = screenshot::shownTexts(*window);
    for (const char *text : {"Connexion", "demo", "DEMO", "Se connecter"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    // The login and the password are both "demo". One occurrence is the login; a second would be
    // the password shown in clear. "DEMO" does not count, because the comparison respects case.
    EXPECT_EQ(texts.count(QStringLiteral("demo")), 1);
}

// Buttons, captions and inputs at 15 px at least in the phone window, the
// titles larger.
TEST_F(LoginViewTest, TextsAreReadableAtArmsLength)
{
    openWindow();
    settle();
    EXPECT_GE(readabletext::expectAtLeast(window.get()), 4);
    auto *title = window->findChild<QLabel *>(QStringLiteral("actionBarTitle"));
    ASSERT_NE(title, nullptr);
    // QFontInfo gives the size of the font actually used. QFont::pixelSize would return -1 for a
    // font whose size was set in points.
    EXPECT_GT(QFontInfo(title->font()).pixelSize(), 15);
}

// The answer holds a valid user and, at the same time, a command that ends the session. The screen
// must show the reason, send "deconnexion" and come back to a single view, the login screen.
TEST_F(LoginViewTest, ASessionEndedInItsOwnAnswerLeavesNoHomeScreen)
{
    auto a = answer();
    a->commandes = amf::makeList({command("deconnect", "Connexion", "Licence expirée")});
    gateway->answer("connexion", amf::Value(a));
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");

    ASSERT_TRUE(waitForBox("Erreur de connexion"));
    EXPECT_EQ(boxes().last()->message(), "Licence expirée");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls("deconnexion").size() == 1; }));
    EXPECT_EQ(window->navigator()->length(), 1);
    ASSERT_TRUE(login());
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_EQ(gateway->calls("connexion").size(), 1); // no retry over a session the server ended
}

// Covers the time between a silent refusal and the answer to the retry, when a second login
// started by the user would compete with the retry for the session.
TEST_F(LoginViewTest, TheSilentRetryKeepsTheButtonAndTheRetrysSessionAndIgnoresTaps)
{
    auto refused = RemoteObjectFactory::serveur_connexion_result();
    refused->commandes = amf::makeList({command("deconnect", "Connexion", MessageLabel::CONNECTERROR())});
    gateway->answer("connexion", amf::Value(refused));
    // Holds back the answers for 300 ms, which leaves time to change the script after the first
    // call and to act while the retry is still waiting.
    gateway->delay("connexion", 300);
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    // The script may change only after the first call has arrived; earlier, the first attempt
    // would be accepted and there would be no retry to test.
    ASSERT_TRUE(gateway->waitForCalls(1));
    // The retry is answered with a session.
    gateway->answer("connexion", amf::Value(answer()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls("connexion").size() == 2; }));

    // While the retry is under way the button stays disabled and a tap, or
    // Enter in a field, starts nothing.
    ASSERT_TRUE(login());
    EXPECT_FALSE(login()->connectButton()->isEnabled());
    QTest::mouseClick(login()->connectButton(), Qt::LeftButton);
    // Called directly because a disabled button swallows the click above. This checks that
    // startLogin itself refuses to run a second time.
    login()->startLogin();
    QTest::keyClick(login()->pwd(), Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<AccueilView *>(window->navigator()->activeView()); }));
    // Longer than the 300 ms delay, so the answer to an extra request would have arrived too.
    QTest::qWait(400); // anything sent late would be in by now
    QStringList operations;
    for (const GatewayCall &call : gateway->calls())
        operations << call.operation;
    // Lists every operation, not just "connexion", so a stray logout that would end the retry's
    // session also fails the test.
    EXPECT_EQ(operations, (QStringList{"connexion", "connexion"}));
    EXPECT_TRUE(boxes().isEmpty());
}

// A call that succeeds but returns null must end like a failed connection, with the general text,
// since there is no answer to take a message from.
TEST_F(LoginViewTest, ANullLoginAnswerIsAFailedLogin)
{
    gateway->answer("connexion", amf::Value::null());
    openWindow();
    settle();
    fillAndConnect("jean", "secret", "C1");
    ASSERT_TRUE(waitForBox("Erreur de connexion"));
    EXPECT_EQ(boxes().last()->message(), MessageLabel::CONNECTERROR());
    EXPECT_TRUE(login()->connectButton()->isEnabled());
    EXPECT_FALSE(ctx->HasLoggedIn);
}

namespace {

// Every message logged while it lives, passed on to the handler before it.
class LogCapture
{
public:
    // Install one at a time. The state is static, so a second instance would store handle as its
    // own predecessor, and handle would then call itself without end. The list is set before the
    // handler, so the first message is already recorded.
    LogCapture()
    {
        s_lines = &lines;
        s_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts the earlier handler back before clearing the pointer, so that messages keep a
    // destination throughout.
    ~LogCapture()
    {
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    // Static because Qt accepts a plain function pointer, which cannot carry an object; the list
    // is therefore reached through s_lines.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_lines)
            s_lines->append(text);
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

// The files under folder (recursively) whose bytes hold one of the texts.
QStringList filesHolding(const QString &folder, const QList<QByteArray> &texts)
{
    QStringList out;
    // Hidden and system files are requested explicitly, since the iterator would otherwise skip
    // them and a trace in a dot file would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        for (const QByteArray &text : texts) {
            // Looks for the raw bytes and for the base64 form of the whole text. A file matching
            // several texts is listed several times, which does no harm as callers expect an empty
            // list.
            if (bytes.contains(text) || bytes.contains(text.toBase64()))
                out.append(file.fileName());
        }
    }
    return out;
}

} // namespace

// Takes a distinctive password through login, storage, logout and refill, then searches the
// application's folders and its log for it. The earlier checks on the credential store matter:
// they prove the password was really kept somewhere.
TEST_F(LoginViewTest, ARememberedPasswordLeavesNoTraceInTheAppsFiles)
{
    const QString marker = QStringLiteral("Mq7-zz91-Marqueur");
    // Created before the window, so that messages from its construction and from the login are
    // captured as well.
    LogCapture log;
    gateway->answer("connexion", amf::Value(answer({menuItem(1, 0, "T1")})));
    openWindow();
    settle();
    ASSERT_TRUE(loginStore()->value("saved").toBool()); // remembering on
    fillAndConnect("jean", marker, "C1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<AccueilView *>(window->navigator()->activeView()); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return credentials->holds("password"); }));
    EXPECT_EQ(credentials->secret("password"), marker.toUpper());
    EXPECT_EQ(sentRequest(0)->password, marker.toUpper());

    // Out and back to the login screen, which fills the password again.
    QTest::mouseClick(qobject_cast<AccueilView *>(window->navigator()->activeView())->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return login() && login()->pwd()->text() == marker.toUpper(); }));
    // Destroys the window and runs the pending events before the search, so that what is written
    // on closing is included.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    // The marker mixes cases, and the byte search respects case, so the typed, upper and lower
    // forms are searched separately.
    const QList<QByteArray> texts{marker.toUtf8(), marker.toUpper().toUtf8(), marker.toLower().toUtf8()};
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = qEnvironmentVariable(variable);
        // An unset variable has to fail here: with an empty folder name the search would not look
        // at the intended place.
        ASSERT_FALSE(folder.isEmpty()) << variable;
        EXPECT_EQ(filesHolding(folder, texts), QStringList()) << variable;
    }
    EXPECT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .exists(QStringLiteral("stores"))); // the stores were written where we looked
    for (const QString &line : log.lines)
        EXPECT_FALSE(line.contains(marker, Qt::CaseInsensitive)) << qPrintable(line);
}
