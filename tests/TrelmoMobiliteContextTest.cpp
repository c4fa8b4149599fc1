/*
 * Drives the one TrelmoMobiliteContext through logins, device stores, labels, list settings,
 * pop-ups and forced disconnections. The plain fixture hands built answers straight to onConnect
 * and reads the context's public fields. The screen fixture adds a local gateway, a proxy
 * connected to it and a window with two views. Both work on the same singleton, so SetUp resets it
 * first, and some tests also put back by hand the state they changed. The decoding of the model
 * map is tested alone, without a fixture.
 */
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteContextFixture.h"

#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "services/utilities/GPSManager.h"
#include "frontal/model/AMFProxy.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/ZunoPopupManager.h"
#include "support/TestGateway.h"
#include "views/PlaceholderView.h"

#include <QByteArray>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace fixture;

namespace {

// Gives each test a reset context, with C1 as the client number kept in the login store.
class ContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSession();
        ctx = TrelmoMobiliteContext::instance();
        // Has to follow resetSession, which empties this same store.
        TrelmoMobiliteContext::deviceStore("login")->setValue("numeroVisuelClient", amf::Value("C1"));
    }

    // Not owned: it points to the singleton.
    TrelmoMobiliteContext *ctx = nullptr;
};

// The two anomaly colours use the two notations: 0x00FF00 is hexadecimal, 16711680 is decimal and
// equals 0xFF0000. The delay of 15 is also the value resetSession sets, so this text alone cannot
// show that a delay was read.
const char *kConfiguration = R"(<Configuration>
  <ModuleColisage>
    <Actif>true</Actif>
    <Libelle>Flashage colis</Libelle>
    <DelayMinutesBeforeSending>15</DelayMinutesBeforeSending>
    <Anomalies>
      <Anomalie><Code>OK</Code><Libelle>Conforme</Libelle><Color>0x00FF00</Color></Anomalie>
      <Anomalie><Code>AV</Code><Libelle>Avarié</Libelle><Color>16711680</Color></Anomalie>
    </Anomalies>
  </ModuleColisage>
</Configuration>)";

} // namespace

// A refusal is an empty optional, which a caller can tell apart from a map that decoded but holds
// nothing.
TEST(ConfigModeles, DecodesTheMapFormsAndRefusesTheRest)
{
    // An AMF array can carry named members beside its numbered ones. Only the named part is filled
    // here, so it reads as a map; the list case further down fills only the numbered part and is
    // refused.
    auto assoc = amf::makeArray();
    assoc->associative.append({"FA_SV-", amf::Value("MOBFAC")});

    const struct
    {
        const char *what;
        QString text;
        bool decodes;
        QString key;
        QString model;
    } cases[] = {
        {"anonymous object", base64Amf(anonymousMap({{"OTV_N-", amf::Value("MOB")}})), true, "OTV_N-", "MOB"},
        {"associative array", base64Amf(amf::Value(assoc)), true, "FA_SV-", "MOBFAC"},
        {"empty", QString(""), false, {}, {}},
        {"not Base64", QString("@@ not base64 @@"), false, {}, {}},
        {"a text, not a map", base64Amf(amf::Value("MOB")), false, {}, {}},
        {"a list, not a map", base64Amf(amf::Value(amf::makeArray({amf::Value("x")}))), false, {}, {}},
        {"truncated", QString::fromLatin1(amf::encodeAmf3(anonymousMap({{"OTV_N-", amf::Value("MOB")}}))
                                              .chopped(3)
                                              .toBase64()),
         false, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto models = TrelmoMobiliteContext::decodeConfigModeles(c.text);
        // Has to be fatal: the optional is dereferenced below, which is undefined when it is
        // empty.
        ASSERT_EQ(models.has_value(), c.decodes);
        // The key and model of a row mean something only when its text decodes.
        if (c.decodes) {
            EXPECT_EQ(models->value(c.key), c.model);
        }
    }
}

// One answer with an entry for each table, to show that each reaches its own field. Keys are
// folded to upper case on the way in: clt_sv.w is found as CLT_SV.W, and the program key dremo_s
// becomes DREMO_S.
TEST_F(ContextTest, OnConnectLoadsIdentityTablesAndMenu)
{
    auto a = answer({menuItem(1, 0, "T1")});
    a->profileStrings = amf::makeList({
        pair("configModeles", base64Amf(anonymousMap({{"OTV_N-", amf::Value("MOB")}}))),
        pair("configuration", kConfiguration),
        pair("favorites", "ignored"),
    });
    // The first two keys fold to the same %DEVISE, so the later value replaces EUR, and the pair
    // without a key is dropped. One label is left out of three pairs.
    a->labelsDynamiques = amf::makeList({pair("%devise", "EUR"), pair("%DEVISE", "€"), pair(QString(), "no key")});
    a->modelesClient = amf::makeList({pair("clt_sv.w", "MOB2")});

    ctx->onConnect(a);

    EXPECT_TRUE(ctx->HasLoggedIn);
    EXPECT_EQ(ctx->skprog, "DREMO_S");
    EXPECT_EQ(ctx->numclient, "C1"); // as typed, not the user's numClient
    EXPECT_EQ(ctx->userCode, "U1");
    EXPECT_EQ(ctx->version, "v94");
    EXPECT_EQ(ctx->dicoModels.value("OTV_N-"), "MOB");
    EXPECT_EQ(ctx->dynamicLabels.size(), 1);
    EXPECT_EQ(ctx->dynamicLabels.value("%DEVISE"), "€");
    EXPECT_EQ(ctx->dicoSpefProg.value("CLT_SV.W"), "MOB2");
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(ctx->menuCollection.size(), 1);
    EXPECT_EQ(ctx->menuCollection[0].mentitre, "T1");

    EXPECT_TRUE(ctx->FlashageConfig->Actif);
    EXPECT_EQ(ctx->FlashageConfig->libelle(), "Flashage colis");
    ASSERT_EQ(ctx->FlashageConfig->AnomalieList.size(), 2);
    EXPECT_EQ(ctx->FlashageConfig->AnomalieList[0]->Color, 0x00FF00u);
}

// Item 3 has no title and is not written, yet its child 4 is, and still at depth 1. Item 5 carries
// the button "4" and is left out. Ids 1, 2 and 4 remain.
TEST_F(ContextTest, TheMenuFixtureGivesOneTwoAndFour)
{
    ctx->onConnect(answer({menuItem(1, 0, "T1"), menuItem(2, 1, "T2"), menuItem(3, 0, QString()),
                           menuItem(4, 3, "T4"), menuItem(5, 1, "T5", "4")}));
    ASSERT_EQ(ctx->menuCollection.size(), 3);
    EXPECT_EQ(ctx->menuCollection[0].id, "menuGeneral1");
    EXPECT_EQ(ctx->menuCollection[0].niv, 0);
    EXPECT_EQ(ctx->menuCollection[1].id, "menuGeneral2");
    EXPECT_EQ(ctx->menuCollection[1].niv, 1);
    EXPECT_EQ(ctx->menuCollection[2].id, "menuGeneral4");
    EXPECT_EQ(ctx->menuCollection[2].niv, 1);
}

TEST_F(ContextTest, OddServerMenusGiveAFiniteMenu)
{
    // Ids that repeat and loop back: every item once.
    QList<amf::Value> repeated;
    // Ids run 1, 2, 3 and parents 0, 1, 2, so i = 4 gives a second item 2 under parent 1. The item
    // added after the loop puts id 1 under id 3 and closes the cycle. The walk must still end,
    // with 40 + 1 items.
    for (int i = 0; i < 40; ++i)
        repeated.append(menuItem(i % 3 + 1, i % 3, QStringLiteral("r%1").arg(i)));
    repeated.append(menuItem(1, 3, "loop"));
    ctx->onConnect(answer(repeated));
    EXPECT_EQ(ctx->menuCollection.size(), 41);

    // A chain as deep as the server may send.
    QList<amf::Value> chain;
    // Every child comes before its parent in the list, so the walk cannot rely on parents being
    // known first. With one nested call per level, such a chain could exhaust the stack. Depth
    // counts from 0, hence 59999 for the last of 60000 items.
    for (int id = 60000; id >= 1; --id)
        chain.append(menuItem(id, id - 1, QStringLiteral("c%1").arg(id)));
    ctx->onConnect(answer(chain));
    ASSERT_EQ(ctx->menuCollection.size(), 60000);
    EXPECT_EQ(ctx->menuCollection.first().id, "menuGeneral1");
    EXPECT_EQ(ctx->menuCollection.last().niv, 59999);
}

// The entries fail in different ways: a text that is not Base64, XML without its closing tags, and
// a value that is no pair. None of them may stop the login, and scanning stays switched off as the
// reset left it.
TEST_F(ContextTest, BadProfileStringsLeaveTablesEmptyAndTheLoginGoesOn)
{
    auto a = answer();
    a->profileStrings = amf::makeList({
        pair("configModeles", "%%%"),
        pair("configuration", "<Configuration><ModuleColisage>"), // cut short
        amf::Value("not a pair"),
    });
    // A null list has to read like an empty one.
    a->labelsDynamiques.reset();
    a->modelesClient.reset();
    ctx->onConnect(a);
    EXPECT_TRUE(ctx->HasLoggedIn);
    EXPECT_TRUE(ctx->dicoModels.isEmpty());
    EXPECT_FALSE(ctx->FlashageConfig->Actif);
    EXPECT_TRUE(ctx->dynamicLabels.isEmpty());
}

TEST_F(ContextTest, ALaterLoginReplacesTheTablesOfAnEarlierOne)
{
    auto first = answer();
    // Stored as "A-" because a document is looked up by its name with a dash added; the last check
    // below asks for "A" and would find this entry if it had survived.
    first->profileStrings = amf::makeList({pair("configModeles", base64Amf(anonymousMap({{"A-", amf::Value("M")}})))});
    first->labelsDynamiques = amf::makeList({pair("%A", "a")});
    ctx->onConnect(first);
    ASSERT_FALSE(ctx->dicoModels.isEmpty());

    // This answer brings no models and no labels, so anything still in the tables would come from
    // the first login.
    ctx->onConnect(answer());
    EXPECT_TRUE(ctx->dicoModels.isEmpty());
    EXPECT_TRUE(ctx->dynamicLabels.isEmpty());
    EXPECT_TRUE(ctx->getModelForDocument("A").isNull());
}

// Texts such as 1.50, 007, 1e3 and TRUE would change if they were turned into a number or a
// boolean and back. Text fields must keep them character for character, while the numeric and
// switch fields convert their own.
TEST_F(ContextTest, TheScanningConfigurationKeepsItsTextsAsSent)
{
    auto a = answer();
    a->profileStrings = amf::makeList({pair(
        "configuration",
        "<Configuration><ModuleColisage><Actif>TRUE</Actif><Libelle>1.50</Libelle><SendMode>TRUE</SendMode>"
        "<ReceiveMode>007</ReceiveMode><AttachedSuivi>1e3</AttachedSuivi>"
        "<ConditionVisibiliteCode>12</ConditionVisibiliteCode>"
        "<DelayMinutesBeforeSending>30.9</DelayMinutesBeforeSending><HideMissionAScanner>True</HideMissionAScanner>"
        "<Anomalies><Anomalie><Code>1.50</Code><Libelle>FALSE</Libelle><Color>0xFF0000</Color></Anomalie>"
        "</Anomalies></ModuleColisage></Configuration>")});
    ctx->onConnect(a);
    const FlashageConfiguration *c = ctx->FlashageConfig;
    // Sent as TRUE, while HideMissionAScanner is sent as True: the case of a switch does not
    // matter.
    EXPECT_TRUE(c->Actif);
    EXPECT_EQ(c->libelle(), "1.50");
    EXPECT_EQ(c->SendMode, "TRUE");
    EXPECT_EQ(c->ReceiveMode, "007");
    EXPECT_EQ(c->AttachedSuivi, "1e3");
    // Numbers and switches are read where they are used.
    EXPECT_EQ(c->ConditionVisibiliteCode, 12);
    // 30.9 is cut to whole minutes, not rounded up to 31.
    EXPECT_EQ(c->DelayBeforeSending, 30);
    EXPECT_TRUE(c->HideMissionAScanner);
    ASSERT_EQ(c->AnomalieList.size(), 1);
    EXPECT_EQ(c->AnomalieList.first()->Code, "1.50");
    EXPECT_EQ(c->AnomalieList.first()->libelle(), "FALSE");
    EXPECT_EQ(c->AnomalieList.first()->Color, 0xFF0000u);
}

TEST_F(ContextTest, AnAnswerWithoutMenuGivesAnEmptyMenu)
{
    auto a = answer({menuItem(1, 0, "T1")});
    // answer() always creates a menu object, so its absence has to be set by hand. The item given
    // above goes with it, and the login must still complete.
    a->setMenu(nullptr);
    ctx->onConnect(a);
    EXPECT_TRUE(ctx->menuCollection.isEmpty());
    EXPECT_TRUE(ctx->HasLoggedIn);
}

TEST_F(ContextTest, ADelayKeptOnTheDeviceWinsOverTheServers)
{
    // Has to be stored before onConnect, because the login sets the server's 15 against it.
    TrelmoMobiliteContext::deviceStore("config")->setValue("DelayBeforeSending", amf::Value(30));
    auto a = answer();
    a->profileStrings = amf::makeList({pair("configuration", kConfiguration)});
    ctx->onConnect(a);
    EXPECT_EQ(ctx->FlashageConfig->DelayBeforeSending, 30);
}

TEST_F(ContextTest, ListSettingsOfTheClientNumberComeBackAtLogin)
{
    // Settings are saved per client number. This one must match the C1 that SetUp put in the login
    // store, since the login takes its number from there and reads back the settings of that
    // number.
    ctx->numclient = "C1";
    ctx->suiviModele.insert("clt_sv.w", "MOB");
    ctx->suiviRequete.insert("clt_sv.w", "1");
    ctx->saveConfigOnDevice();

    ctx->onConnect(answer());
    EXPECT_EQ(ctx->suiviModele.value("clt_sv.w"), "MOB");
    EXPECT_EQ(ctx->suiviRequete.value("clt_sv.w"), "1");
}

TEST_F(ContextTest, DynamizeLabel)
{
    // Inserted in upper case, as a login stores them; the name between brackets is folded before
    // the lookup, so [%devise] finds %DEVISE.
    ctx->dynamicLabels.insert("%DEVISE", "€");
    // QString::replace with a regular expression would read \1 as a captured group, so this value
    // shows that a label goes in unchanged.
    ctx->dynamicLabels.insert("%TAUX", "$1 \\1");
    // The second row fixes that one call replaces the first bracketed name only. An unclosed
    // bracket or an unknown name leaves the whole text as it was.
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {"Montant [%devise]", "Montant €"},
        {"[%devise] puis [%DEVISE]", "€ puis [%DEVISE]"},
        {"Taux [%taux]", "Taux $1 \\1"}, // taken literally
        {"Sans crochet %devise", "Sans crochet %devise"},
        {"Non fermé [%devise", "Non fermé [%devise"},
        {"Inconnu [%autre]", "Inconnu [%autre]"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ctx->dynamizeLabel(c.text), c.expected) << c.text.toStdString();
    // Checked apart from the table because QString compares null and empty as equal, so a row
    // there could not tell them apart.
    EXPECT_TRUE(ctx->dynamizeLabel(QString()).isNull());
}

TEST_F(ContextTest, GetModelForDocumentPrefersTheClientsOwnModel)
{
    // Two tables are asked in turn: dicoSpefProg under the upper-cased name, then dicoModels under
    // that name with a dash. clt_sv.w is in both, so SPEF has to win over MODEL.
    ctx->dicoSpefProg.insert("CLT_SV.W", "SPEF");
    ctx->dicoSpefProg.insert("OTV_N", "");
    ctx->dicoModels.insert("OTV_N-", "MOB");
    ctx->dicoModels.insert("CLT_SV.W-", "MODEL");
    EXPECT_EQ(ctx->getModelForDocument("clt_sv.w"), "SPEF");
    EXPECT_EQ(ctx->getModelForDocument("otv_n"), "MOB"); // an empty entry falls through
    EXPECT_TRUE(ctx->getModelForDocument("fa_sv").isNull());
    EXPECT_TRUE(ctx->getModelForDocument(QString()).isNull());
}

namespace {

// The context's screen-facing parts: the window, a gateway, a logged-in proxy.
class ContextScreenTest : public ContextTest
{
protected:
    // Order matters: the gateway needs its answer before the proxy connects, and the proxy needs
    // the platform address, which is known only once the gateway has its port.
    void SetUp() override
    {
        ContextTest::SetUp();
        gateway = std::make_unique<TestGateway>(&RemoteClassRegistry::instance());
        gateway->answer("connexion", amf::Value(answer()));
        ctx->platForm = Platform(QStringLiteral("http://127.0.0.1:%1").arg(gateway->port()));
        AMFProxy::instance()->setPlatform(ctx->platForm);
        bool connected = false;
        // The callback only raises a flag; it does not pass the answer on to the context's
        // onConnect.
        AMFProxy::instance()->connect(RemoteObjectFactory::client_connexion(), gateway->url().toString(),
                                      [&](const amf::Ptr<Serveur_Connexion_Result> &) { connected = true; },
                                      {});
        // The reply arrives through the event loop, so the loop has to run while waiting. A fatal
        // failure in SetUp keeps the test body from running without a connection.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connected; }));

        window = std::make_unique<ui::MobileWindow>();
        window->resize(ui::MobileWindow::DefaultSize);
        // Two views, so that closing the top one shows as a length going from 2 to 1. Without a
        // transition there is no animation to wait for.
        window->navigator()->pushView(PlaceholderView::factory("First"), {}, {}, ui::Navigator::Transition::None);
        window->navigator()->pushView(PlaceholderView::factory("Second"), {}, {}, ui::Navigator::Transition::None);
        window->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The wait pop-up belongs to the context, which outlives this window, so it is taken down
        // while the window still exists.
        ctx->waitPopup(window.get(), false);
        window.reset();
        // Objects released with deleteLater would otherwise wait for a later event loop and could
        // be destroyed in the middle of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList boxTitles() const
    {
        QStringList titles;
        for (MessageBox *b : messageboxes::shown(window.get()))
            titles << b->title();
        return titles;
    }

    std::unique_ptr<TestGateway> gateway;
    std::unique_ptr<ui::MobileWindow> window;
};

} // namespace

TEST_F(ContextScreenTest, HasDisconnectedStopsAtTheDisconnection)
{
    ui::View *top = window->navigator()->activeView();
    // Watched from the start: the screen may be gone by the first wait below.
    const QPointer<ui::View> closed(top);
    // The walk shows the first message, passes over "fenetre", shows the box of the disconnection
    // and stops there, so "Troisième" never appears.
    const bool ended = ctx->hasDisconnected(
        amf::makeList({command("message", "Premier", "un"), command("fenetre"),
                       command("deconnect", "Fin de session", "Vous avez été déconnecté."),
                       command("message", "Troisième", "trois")}),
        top);
    EXPECT_TRUE(ended);
    EXPECT_EQ(boxTitles(), (QStringList{"Premier", "Fin de session"}));
    // The view has left the navigator when the call returns, but the object itself may live a
    // little longer; its end is waited for below.
    EXPECT_EQ(window->navigator()->length(), 1);
    // The call to the server is sent without blocking, so the gateway sees it only after the event
    // loop has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls("deconnexion").size() == 1; }));
    // The boxes outlive the screen that the disconnection closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closed; }, 2000));
    EXPECT_EQ(boxTitles(), (QStringList{"Premier", "Fin de session"}));
}

// A true result tells the caller that the session has ended. Unrelated commands, an entry that is
// not a command and a null list must all give false and leave both views in place.
TEST_F(ContextScreenTest, HasDisconnectedOverOtherCommandsShowsNothing)
{
    ui::View *top = window->navigator()->activeView();
    EXPECT_FALSE(ctx->hasDisconnected(amf::makeList({command("fenetre"), command("suivi"), amf::Value("junk")}), top));
    EXPECT_FALSE(ctx->hasDisconnected(nullptr, top));
    EXPECT_TRUE(boxTitles().isEmpty());
    EXPECT_EQ(window->navigator()->length(), 2);
}

TEST_F(ContextScreenTest, WaitPopupCallsDoNotNest)
{
    ui::View *top = window->navigator()->activeView();
    ctx->waitPopup(top, true);
    // Two shows followed by one hide: if the calls were counted, the pop-up would still be up
    // after that hide.
    ctx->waitPopup(top, true);
    EXPECT_TRUE(ctx->isWaitPopupShown());
    ctx->waitPopup(top, false);
    EXPECT_FALSE(ctx->isWaitPopupShown());
    // The manager's slot has to be empty too, not only the context's own state.
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);

    // Back takes it off, and goes no further; the next show brings it back.
    ctx->waitPopup(top, true);
    ui::KeyDownEvent back(Qt::Key_Back);
    TrelmoMobiliteContext::keyDownEvent(&back);
    EXPECT_TRUE(back.isDefaultPrevented());
    EXPECT_FALSE(ctx->isWaitPopupShown());
    ctx->waitPopup(top, true);
    EXPECT_TRUE(ctx->isWaitPopupShown());
}

TEST_F(ContextScreenTest, AHideNeverClosesAPopupThatTookTheSlot)
{
    ui::View *top = window->navigator()->activeView();
    ctx->waitPopup(top, true);
    QWidget other;
    other.resize(100, 100);
    // The manager has one current pop-up, so this one takes the place of the wait pop-up, and the
    // context must then report its own as not shown.
    ZunoPopupManager::addPopUp(&other, top);
    EXPECT_FALSE(ctx->isWaitPopupShown());
    // The hide has to check that the slot still holds the wait pop-up; without that check it would
    // close the other one.
    ctx->waitPopup(top, false);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), &other);
    // The widget lives on the stack, so the manager must let go of it before the test returns.
    ZunoPopupManager::removePopup();
}

namespace {

amf::Ptr<Client_Suivi_Config> suiviConfig(const QString &prog, const QString &mod = QString())
{
    auto c = RemoteObjectFactory::client_suivi_config();
    c->sProg = prog;
    c->sMod = mod;
    return c;
}

amf::Ptr<Serveur_Suivi_Content> suiviContent(const QString &programme)
{
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->programme = programme;
    return c;
}

} // namespace

TEST_F(ContextTest, ListSettingsArePerProgram)
{
    // Cleared here and again at the end, because the current configuration and content live in the
    // singleton and would carry over to other tests.
    ctx->setCurrentSuiviConfig(nullptr);
    ctx->setCurrentSuiviContent(nullptr);
    EXPECT_EQ(ctx->contextSuiviConfig("clt_sv.w"), nullptr); // nothing saved, nothing current

    // Saved only with a content.
    auto config = suiviConfig("clt_sv.w", "MOB");
    ctx->setCurrentSuiviConfig(config);
    ctx->saveConfig();
    EXPECT_TRUE(ctx->suiviModele.isEmpty());

    const auto content = suiviContent("clt_sv.w");
    ctx->setCurrentSuiviContent(content);
    EXPECT_EQ(ctx->currentSuiviContent(), content);
    // The context holds the same object, not a copy, so a change made after setCurrentSuiviConfig
    // is part of the next save.
    config->sParametres = "2";
    ctx->saveConfig();
    EXPECT_EQ(ctx->suiviModele.value("clt_sv.w"), "MOB");
    EXPECT_EQ(ctx->suiviRequete.value("clt_sv.w"), "2");

    // Another program in use: its own content slot, then the saved one again,
    // also when asked for by its name alone.
    ctx->setCurrentSuiviConfig(suiviConfig("otv_n"));
    EXPECT_EQ(ctx->currentSuiviContent(), nullptr);
    // The lookup does more than return the saved object: it also makes it current, which is why
    // the next line finds the content of clt_sv.w again. The case of the name does not matter.
    EXPECT_EQ(ctx->contextSuiviConfig("CLT_SV.W"), config);
    EXPECT_EQ(ctx->currentSuiviContent(), content);

    // Saved as "fa_sv" and asked for below as "fa_sv.w": the extension does not count in the
    // match.
    auto byName = suiviConfig("fa_sv");
    ctx->setCurrentSuiviConfig(byName);
    ctx->setCurrentSuiviContent(suiviContent("fa_sv"));
    ctx->saveConfig();
    // Makes another configuration current, so that the lookup below cannot succeed just by
    // returning the current one.
    ctx->setCurrentSuiviConfig(suiviConfig("x"));
    EXPECT_EQ(ctx->contextSuiviConfig("fa_sv.w"), byName);

    // A program never saved changes the current configuration in place.
    auto current = suiviConfig("old", "OLD");
    ctx->setCurrentSuiviConfig(current);
    // The program has a model in the table but no saved configuration. The lookup therefore
    // rewrites the current object: sProg goes from "old" to the lower-cased "tiers_sv", and sMod
    // from "OLD" to "T".
    ctx->suiviModele.insert("tiers_sv", "T");
    EXPECT_EQ(ctx->contextSuiviConfig("Tiers_SV"), current);
    EXPECT_EQ(current->sProg, "tiers_sv");
    EXPECT_EQ(current->sMod, "T");

    // updateConfig takes the model and request into the current one.
    auto chosen = suiviConfig("ignored", "NEW");
    chosen->sParametres = "9";
    ctx->setCurrentSuiviConfig(config);
    // Only the model and request are taken over. The program stays that of the current
    // configuration, so the request 9 is filed under clt_sv.w and not under "ignored".
    ctx->updateConfig(chosen);
    EXPECT_EQ(config->sMod, "NEW");
    EXPECT_EQ(ctx->suiviRequete.value("clt_sv.w"), "9");
    ctx->setCurrentSuiviConfig(nullptr);
    ctx->setCurrentSuiviContent(nullptr);
}

TEST_F(ContextTest, EmptyDeviceStoresLeaveTheDefaults)
{
    // Nothing is saved under this client number, and loading must then keep the entries already in
    // memory rather than clear them.
    ctx->numclient = "NEVER";
    ctx->suiviModele.insert("p", "M");
    ctx->loadConfigOnDevice();
    EXPECT_EQ(ctx->suiviModele.value("p"), "M");

    ctx->FlashageConfig->DelayBeforeSending = 20; // as a server set it
    // The service is the session's for the whole run: an earlier test may
    // have set its period, which an empty store must leave as it is.
    const int period = ctx->gpsManager->periodInterval();
    ctx->loadSOContext();
    EXPECT_FALSE(ctx->gpsManager->isActiveGeoloc);
    EXPECT_FALSE(ctx->gpsManager->isActivePeriodic);
    EXPECT_EQ(ctx->gpsManager->periodInterval(), period);
    EXPECT_EQ(ctx->FlashageConfig->DelayBeforeSending, 20);
}

TEST_F(ContextTest, StoredPositionSettingsReachThePositionService)
{
    store::LocalStore *config = TrelmoMobiliteContext::deviceStore("config");
    config->setValue("sendPosition", amf::Value(true));
    config->setValue("sendPositionRepeat", amf::Value(true));
    // Kept in minutes and handed to the service in seconds: 5 gives the 300 checked below.
    config->setValue("periodGPSValue", amf::Value(5));
    config->setValue("lastGPSDate", amf::Value("06/03/2025 10:30"));
    ctx->loadSOContext();
    EXPECT_TRUE(ctx->gpsManager->isActiveGeoloc);
    EXPECT_TRUE(ctx->gpsManager->isActivePeriodic);
    EXPECT_EQ(ctx->gpsManager->periodInterval(), 300);
    EXPECT_EQ(ctx->lastGPSSent(), "06/03/2025 10:30");

    // Logging out stops the service; the settings stay.
    ctx->disconnect();
    EXPECT_FALSE(ctx->gpsManager->periodicTimer()->isActive());
    // The service outlives the test and logging out keeps its settings, so both switches are put
    // back by hand. The period stays at 300, which is why the test of the empty stores compares it
    // with its earlier value and not with a fixed number.
    ctx->gpsManager->isActiveGeoloc = false;
    ctx->gpsManager->isActivePeriodic = false;
    config->clear();
}
