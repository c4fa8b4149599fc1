/*
 * Drives the menu screen against a test gateway and checks what a tap on an entry leads to:
 * another screen, a message box, the help document in the browser, or a `suiviTraitement` request.
 * Small helpers build menu entries and server answers, and the fixture puts a menu into the
 * session context before it pushes the view. The process tests prepare the gateway's answer, fault
 * or delay first, then tap, then wait for the effect. Results are read from the active screen's
 * data, the message boxes and the calls the gateway recorded.
 */
#include "platform/amf/Ptr.h"
#include "views/MenuView.h"

#include "ScreensFixture.h"
#include "support/UrlCatcher.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "views/AboutPanelView.h"
#include "views/ConfigurationView.h"
#include "views/lists/MenuList.h"
#include "views/models/MenuModel.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QPushButton>
#include <QVariantMap>

namespace {

using screens::ScreenTest;

// The id is the same for every entry built here, so tests can tell entries apart only by title,
// kind, program and level.
MenuEntry entry(const QString &title, const QString &kind, const QString &prog = QString(), int niv = 0)
{
    MenuEntry e;
    e.id = QStringLiteral("menuGeneral1");
    e.mentitre = title;
    e.mentype = kind;
    e.menprog = prog;
    e.niv = niv;
    return e;
}

// The sample menu of the screenshot: a heading and its entries.
QList<MenuEntry> sampleMenu()
{
    // Positions matter: other tests take index 6 (the "TRT|RELANCE" process) and index 8
    // ("Configuration"), so an entry inserted above them must be matched there. Headings have an
    // empty kind and level 0, and the entries below them have level 1.
    return {
        entry(QStringLiteral("Exploitation"), QStringLiteral("")),
        entry(QStringLiteral("Ordres de transport"), QStringLiteral("LST"), QStringLiteral("otv_n.w"), 1),
        entry(QStringLiteral("Suivi des livraisons"), QStringLiteral("LST"), QStringLiteral("otv_tr.w"), 1),
        entry(QStringLiteral("Nouvel ordre"), QStringLiteral("MAJVAR"), QStringLiteral("otv_n"), 1),
        entry(QStringLiteral("Tiers"), QStringLiteral("")),
        entry(QStringLiteral("Clients"), QStringLiteral("LST"), QStringLiteral("clt_sv.w"), 1),
        entry(QStringLiteral("Relance des factures"), QStringLiteral("TRT|RELANCE"), QString(), 1),
        entry(QStringLiteral("Application"), QStringLiteral("")),
        entry(QStringLiteral("Configuration"), QStringLiteral("FRONTAL"), QStringLiteral("config"), 1),
        entry(QStringLiteral("A propos"), QStringLiteral("FRONTAL"), QStringLiteral("about"), 1),
    };
}

// Covers the commands that need only a type and, at most, a title and a text. A "fenetre" command
// carries more fields, so the tests that need one build it by hand.
amf::Value command(const QString &type, const QString &titre = QString(), const QString &contenu = QString())
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->mesTitre = titre;
    c->mesContenu = contenu;
    return amf::Value(amf::ObjectPtr(c));
}

// With no commands the answer still holds a list, made from zero values. Tests use that form for a
// process that ends without any instruction.
amf::Value answerWith(QList<amf::Value> commandes)
{
    auto r = RemoteObjectFactory::serveur_reponse();
    r->commandes = amf::makeList(std::move(commandes));
    return amf::Value(amf::ObjectPtr(r));
}

class MenuViewTest : public ScreenTest
{
protected:
    // The collection goes into the context before the push, so the screen finds it when it opens.
    // The type check is not fatal: if another screen is active, the test goes on with a null
    // pointer.
    MenuView *openMenu(const QList<MenuEntry> &menu)
    {
        ctx->menuCollection = menu;
        nav->pushView<MenuView>();
        auto *view = qobject_cast<MenuView *>(active());
        EXPECT_TRUE(view);
        return view;
    }

    // Taps entry `kind` and waits for the process request on the gateway.
    GatewayCall runProcess(MenuView *menu, const QString &kind)
    {
        // The gateway keeps its earlier calls, so the count before the tap is also the index of
        // the new call. With one call already recorded, this waits for two and returns the one at
        // index 1.
        const int before = int(gateway.calls(QStringLiteral("suiviTraitement")).size());
        menu->onItemClick(entry(QStringLiteral("P"), kind));
        // The wait sits in a lambda returning nothing, so a bare return in the macro would leave
        // only the lambda, which this function's own return type would not allow. The line below
        // therefore runs even after a failed wait.
        [&] { WAIT_UNTIL((int(gateway.calls(QStringLiteral("suiviTraitement")).size())) == (before + 1)); }();
        return gateway.calls(QStringLiteral("suiviTraitement")).value(before);
    }
};

TEST(MenuViewProcess, RequestOfAKind)
{
    struct Case
    {
        const char *kind;
        const char *valeur;
    };
    // The value is the text between the first and second bar, in capitals: "TRT|A|B" gives "A" and
    // "trt|prog_a" gives "PROG_A". Nothing after the bar gives an empty value, and the part before
    // it does not change the result.
    const Case cases[] = {{"TRT|A|B", "A"}, {"trt|prog_a", "PROG_A"}, {"TRT|", ""}, {"XTRT|Z|", "Z"}};
    for (const Case &c : cases) {
        const auto trt = MenuView::traitementFor(QString::fromLatin1(c.kind), QDate(2025, 3, 5));
        ASSERT_TRUE(RemoteObjectFactory::client_suivi_traitement(trt));
        EXPECT_EQ(trt->valeur, c.valeur) << c.kind;
        EXPECT_EQ(trt->type, "TRT");
        EXPECT_EQ(trt->etat, "ouverture");
        // Day first, without leading zeros: 5 March 2025 becomes "5/3/2025". The date after the
        // loop has two-digit parts and confirms the order.
        EXPECT_EQ(trt->dateSuivi, "5/3/2025");
        // Comparing with "" would accept a null QString too, so both properties are checked: the
        // field has to be set to an empty string, not left unset.
        EXPECT_TRUE(trt->suiviProg.isEmpty() && !trt->suiviProg.isNull());
        EXPECT_TRUE(trt->suiviModel.isEmpty() && !trt->suiviModel.isNull());
    }
    EXPECT_EQ(MenuView::traitementFor(QStringLiteral("TRT|A"), QDate(2024, 12, 25))->dateSuivi, "25/12/2024");
}

TEST_F(MenuViewTest, ShowsTheSessionMenu)
{
    MenuView *menu = openMenu(sampleMenu());
    // The tester checks the model's consistency when it is built and again on the model's signals.
    // In Fatal mode a broken rule ends the run instead of being logged.
    QAbstractItemModelTester tester(menu->entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(menu->title(), "Menu");
    EXPECT_EQ(menu->entries()->entries(), sampleMenu());
    EXPECT_EQ(menu->destructionPolicy(), ui::DestructionPolicy::Auto);
    menu->settingsButton()->click();
    EXPECT_TRUE(qobject_cast<ConfigurationView *>(active()));
}

TEST_F(MenuViewTest, ProcessSendsSuiviTraitement)
{
    MenuView *menu = openMenu({});
    gateway.answer(QStringLiteral("suiviTraitement"), answerWith({}));
    // Built from the numbers of the current date, since the request writes day and month without
    // padding and a "dd/MM/yyyy" format would differ on many days.
    const QString today = QStringLiteral("%1/%2/%3")
                              .arg(QDate::currentDate().day())
                              .arg(QDate::currentDate().month())
                              .arg(QDate::currentDate().year());
    const GatewayCall call = runProcess(menu, QStringLiteral("TRT|A|B"));
    ASSERT_EQ(call.arguments.size(), 2);
    EXPECT_TRUE(call.argument(0).toObject()); // the user first
    // The argument comes back as a general AMF value, so it is turned into the typed object before
    // its fields are read. The assertion stops the test if it holds something else.
    const auto trt = RemoteObjectFactory::client_suivi_traitement(call.argument(1));
    ASSERT_TRUE(trt);
    EXPECT_EQ(trt->valeur, "A");
    EXPECT_EQ(trt->type, "TRT");
    EXPECT_EQ(trt->etat, "ouverture");
    EXPECT_EQ(trt->dateSuivi, today);
    // A menu that was just opened has the policy Auto. Once a process has been started from it,
    // the policy is Never.
    EXPECT_EQ(menu->destructionPolicy(), ui::DestructionPolicy::Never);
}

TEST_F(MenuViewTest, EntryKinds)
{
    // An empty menu is enough, because each entry is handed straight to the click handler and need
    // not be in the list.
    MenuView *menu = openMenu({});
    struct Case
    {
        const char *kind;
        const char *prog;
        const char *opens; // title of the screen opened; "" nothing; null: the box
    };
    // The kind is matched without regard to case ("lst" works like "LST"), but the program of a
    // FRONTAL entry is not: "About" opens nothing. An empty kind or an unknown FRONTAL program is
    // ignored silently, while an unknown kind brings up the box.
    const Case cases[] = {
        {"LST", "clt_sv.w", "SuiviView"},
        {"lst", "clt_sv.w", "SuiviView"},
        {"MSUIVI", "x", "SuiviView"},
        {"LSTFOR", "x", "SuiviView"},
        {"MAJVAR", "otv_n", "FicheView"},
        {"FRONTAL", "about", "A Propos"},
        {"FRONTAL", "About", ""},
        {"FRONTAL", "config", "Configuration"},
        {"FRONTAL", "other", ""},
        {"", "x", ""},
        {"xyz", "x", nullptr},
    };
    for (const Case &c : cases) {
        const MenuEntry e = entry(QStringLiteral("E"), QString::fromLatin1(c.kind), QString::fromLatin1(c.prog));
        menu->onItemClick(e);
        if (!c.opens) {
            ASSERT_EQ(active(), menu);
            const QList<MessageBox *> shown = boxes();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.at(0)->title(), "Non ger\u00e9");
            EXPECT_EQ(shown.at(0)->message(), "Entr\u00e9e de menu non ger\u00e9e : XYZ");
            EXPECT_EQ(shown.at(0)->icon(), Ressources::IC_INFO);
            // Removing the box keeps the count of exactly one valid for another unhandled kind
            // added to the table.
            shown.at(0)->dispose();
            continue;
        }
        // The null case has already left the loop's body through its continue, so the first
        // character can be read here.
        if (!*c.opens) {
            EXPECT_EQ(active(), menu) << c.kind << c.prog;
            continue;
        }
        ASSERT_NE(active(), menu) << c.kind;
        // The list and form screens are titled by their answers; the others by their name.
        const QString name = active()->objectName();
        // The comparisons bind tighter than the conditional operator, so this reads: if the name
        // is one of the two, use the name, otherwise the title.
        EXPECT_EQ(name == QLatin1String("SuiviView") || name == QLatin1String("FicheView") ? name : active()->title(),
                  c.opens)
            << c.kind;
        // These screens receive the tapped entry itself as their data. The form opened by MAJVAR
        // receives a map instead, which is checked separately below.
        if (QLatin1String(c.opens) == QLatin1String("SuiviView") || QLatin1String(c.prog) == QLatin1String("about")
            || QLatin1String(c.prog) == QLatin1String("config")) {
            EXPECT_EQ(active()->data().value<MenuEntry>(), e) << c.kind;
        }
        // The form request is built from the entry alone: its program, state "M", and an empty
        // model and record id. There is no "trt" key, which is present only when a process answer
        // opens the form.
        if (QLatin1String(c.kind) == QLatin1String("MAJVAR")) {
            const QVariantMap request = active()->data().toMap();
            const auto config = request.value("ficheConfig").value<amf::Ptr<Client_Fiche_Config>>();
            ASSERT_TRUE(RemoteObjectFactory::client_fiche_config(config));
            EXPECT_EQ(config->programme, "otv_n");
            EXPECT_EQ(config->modele, "");
            EXPECT_EQ(config->etat, "M");
            EXPECT_EQ(config->recid, "");
            EXPECT_EQ(request.value("isRecherche"), QVariant(false));
            EXPECT_FALSE(request.contains("trt"));
        }
        // Each case has to start from the menu, so the opened screen is popped and the assertion
        // stops the loop if the menu is not back on top.
        nav->popView();
        ASSERT_EQ(active(), menu);
    }
    // No server call for any of them.
    EXPECT_TRUE(gateway.calls(QStringLiteral("suiviTraitement")).isEmpty());
}

TEST_F(MenuViewTest, HelpEntryOpensTheHelpDocumentInTheBrowser)
{
    UrlCatcher catcher;
    MenuView *menu = openMenu({});
    menu->onItemClick(entry(QStringLiteral("Aide"), QStringLiteral("FRONTAL"), QStringLiteral("Aide_trs")));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.at(0).toString(), MenuView::helpDocumentAddress());
    EXPECT_EQ(active(), menu);

    struct Case
    {
        const char *address;
        bool opens;
    };
    const Case cases[] = {{"https://aide.example/aide/guide.pdf", true},
                          {"http://aide.example:8080/aide/guide.pdf", true},
                          {"file:///etc/passwd", false},
                          {"mailto:x@example.org", false},
                          {"https://", false},
                          {"", false}};
    for (const Case &c : cases) {
        catcher.opened.clear();
        EXPECT_EQ(MenuView::openHelpDocument(QString::fromLatin1(c.address)), c.opens) << c.address;
        EXPECT_EQ(catcher.opened.size(), c.opens ? 1 : 0) << c.address;
    }
    // A refused address makes the function return false without a box. The message checked below
    // comes from tapping the menu entry.
    EXPECT_TRUE(boxes().isEmpty());

    // A browser that cannot open it: the user is told.
    QDesktopServices::setUrlHandler(QUrl(MenuView::helpDocumentAddress()).scheme(), &catcher, "noSuchSlot");
    menu->onItemClick(entry(QStringLiteral("Aide"), QStringLiteral("FRONTAL"), QStringLiteral("Aide_trs")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().at(0)->title(), "Aide");
    EXPECT_EQ(boxes().at(0)->message(), "Le document d'aide n'a pas pu \u00eatre ouvert.");
}

TEST_F(MenuViewTest, ProcessAnswerIsObeyedInOrder)
{
    // The dictionary key is the program in capitals followed by a dash, so "clt_fi" finds
    // "CLT_FI-". The model found there wins over the "SENT" that the command carries.
    ctx->dicoModels.insert(QStringLiteral("CLT_FI-"), QStringLiteral("MODCLIENT"));
    auto fenetre = RemoteObjectFactory::serveur_command_content();
    fenetre->type = QStringLiteral("fenetre");
    fenetre->fenProg = QStringLiteral("clt_fi");
    fenetre->fenMod = QStringLiteral("SENT");
    fenetre->fenEtat = QStringLiteral("M");
    fenetre->fenRecId = QStringLiteral("42");
    fenetre->exeCle = QStringLiteral("EXE-7");
    gateway.answer(QStringLiteral("suiviTraitement"),
                   answerWith({command(QStringLiteral("message"), QStringLiteral("Titre"), QStringLiteral("Texte")),
                               command(QStringLiteral("suivi")), command(QStringLiteral("other")),
                               command(QStringLiteral("deconnect"), QStringLiteral("Fin"), QStringLiteral("Bye")),
                               amf::Value(amf::ObjectPtr(fenetre))}));
    MenuView *menu = openMenu({});
    const int depth = nav->length();
    runProcess(menu, QStringLiteral("TRT|A"));
    // Among these commands only "fenetre" opens a screen, and it comes last. When the depth has
    // grown by one, the commands before it have been handled too.
    WAIT_UNTIL((nav->length()) == (depth + 1));

    const QList<MessageBox *> shown = boxes();
    // Five commands give three boxes: "message", the unhandled "suivi" and "deconnect". The type
    // "other" is passed over without a box.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0)->title(), "Titre");
    EXPECT_EQ(shown.at(0)->icon(), Ressources::IC_HELP);
    EXPECT_EQ(shown.at(1)->title(), "Non g\u00e9r\u00e9");
    EXPECT_EQ(shown.at(1)->message(), "Cas non g\u00e9r\u00e9 : suivi");
    EXPECT_EQ(shown.at(2)->title(), "Fin");
    EXPECT_EQ(shown.at(2)->message(), "Bye");
    EXPECT_EQ(shown.at(2)->icon(), Ressources::IC_MORE);
    // The "deconnect" of a menu process is only shown.
    EXPECT_TRUE(gateway.calls(QStringLiteral("deconnexion")).isEmpty());

    EXPECT_EQ(active()->objectName(), "FicheView");
    const QVariantMap request = active()->data().toMap();
    const auto config = request.value("ficheConfig").value<amf::Ptr<Client_Fiche_Config>>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->programme, "clt_fi");
    EXPECT_EQ(config->modele, "MODCLIENT");
    EXPECT_EQ(config->etat, "M");
    EXPECT_EQ(config->recid, "42");
    // The form also gets the process that led to it: the execution key comes from the command's
    // `exeCle`, while the value "A" is still that of the request sent.
    const auto trt = request.value("trt").value<amf::Ptr<Client_Suivi_Traitement>>();
    ASSERT_TRUE(trt);
    EXPECT_EQ(trt->cleExec, "EXE-7");
    EXPECT_EQ(trt->valeur, "A");
}

// Nothing is added to the model dictionary for the program "unknown", so the command's own
// `fenMod` is used.
TEST_F(MenuViewTest, FenetreWithoutModelKeepsTheCommandsModel)
{
    auto fenetre = RemoteObjectFactory::serveur_command_content();
    fenetre->type = QStringLiteral("fenetre");
    fenetre->fenProg = QStringLiteral("unknown");
    fenetre->fenMod = QStringLiteral("SENT");
    gateway.answer(QStringLiteral("suiviTraitement"), answerWith({amf::Value(amf::ObjectPtr(fenetre))}));
    MenuView *menu = openMenu({});
    runProcess(menu, QStringLiteral("TRT|A"));
    WAIT_UNTIL((active()->objectName()) == (QStringLiteral("FicheView")));
    const auto config = active()->data().toMap().value("ficheConfig").value<amf::Ptr<Client_Fiche_Config>>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->modele, "SENT");
}

TEST_F(MenuViewTest, ProcessFaultGoesToTheMenusOwnHandlerForTheTimeOfTheCall)
{
    int otherCalls = 0;
    QObject other;
    AMFProxy *proxy = AMFProxy::instance();
    // The slot holds a function together with its owner. Using a distinct object as owner lets the
    // test see later whose handler is installed.
    proxy->faultfuncCallback = {&other, [&](const remoting::Fault &) { ++otherCalls; }};
    gateway.fault(QStringLiteral("suiviTraitement"), QStringLiteral("Server.Error"), QStringLiteral("Boom"),
                  QStringLiteral("detail"));
    MenuView *menu = openMenu({});
    // Another screen's wait indicator is not the menu's to hide.
    ctx->waitPopup(menu, true);
    ASSERT_TRUE(ctx->isWaitPopupShown());
    runProcess(menu, QStringLiteral("TRT|A"));
    WAIT_UNTIL((boxes().size()) == (1));
    // The fault reached the menu's box and not the handler that was installed before the tap.
    EXPECT_EQ(otherCalls, 0);
    EXPECT_TRUE(ctx->isWaitPopupShown());
    ctx->waitPopup(menu, false);
    const MessageBox *box = boxes().at(0);
    EXPECT_EQ(box->icon(), Ressources::IC_CANCEL);
    EXPECT_TRUE(box->message().contains(QLatin1String("'Boom' -> detail"))) << box->message().toStdString();
    EXPECT_EQ(active(), menu);
    // The slot holds again what it held before the call.
    EXPECT_EQ(proxy->faultfuncCallback.owner(), &other);

    // An answer ends the call as well; a handler another screen named
    // meanwhile stays.
    gateway.answer(QStringLiteral("suiviTraitement"), answerWith({}));
    // The delay keeps the call open long enough to check the menu's handler and then replace it
    // while the answer is still on its way.
    gateway.delay(QStringLiteral("suiviTraitement"), 200);
    QObject later;
    menu->onItemClick(entry(QStringLiteral("P"), QStringLiteral("TRT|A")));
    EXPECT_EQ(proxy->faultfuncCallback.owner(), menu);
    proxy->faultfuncCallback = {&later, [](const remoting::Fault &) {}};
    WAIT_UNTIL(gateway.answered() >= 3);
    // The gateway can count an answer before the screen has processed it, so a short wait lets the
    // menu finish its clean-up before the owner is checked.
    QTest::qWait(50);
    // The menu puts the earlier handler back only while its own is still in the slot. Restoring it
    // blindly would have brought back `other` here.
    EXPECT_EQ(proxy->faultfuncCallback.owner(), &later);
}

TEST_F(MenuViewTest, APendingProcessIgnoresFurtherTaps)
{
    gateway.answer(QStringLiteral("suiviTraitement"), answerWith({command("message", "Fait", "Relance envoy\u00e9e")}));
    // Without the delay the first request might be finished by the second tap, and the test would
    // no longer cover a pending one.
    gateway.delay(QStringLiteral("suiviTraitement"), 300);
    MenuView *menu = openMenu(sampleMenu());
    const MenuEntry process = sampleMenu().at(6);
    ASSERT_EQ(process.mentype, "TRT|RELANCE");
    menu->onItemClick(process);
    menu->onItemClick(process);
    WAIT_UNTIL(boxes().size() == 1);
    // Both taps happened before the answer, yet only the first sent a request.
    EXPECT_EQ(gateway.calls(QStringLiteral("suiviTraitement")).size(), 1);
    // Once answered, the entry runs again.
    runProcess(menu, process.mentype);
    EXPECT_EQ(gateway.calls(QStringLiteral("suiviTraitement")).size(), 2);
}

TEST_F(MenuViewTest, AProcessTheServerFailsWithAnHttpErrorSaysSoInFrench)
{
    // The failure here is in the HTTP status, not a fault object sent by the server, so the screen
    // has to supply the wording itself.
    gateway.httpStatus(QStringLiteral("suiviTraitement"), 500);
    MenuView *menu = openMenu({});
    runProcess(menu, QStringLiteral("TRT|A"));
    WAIT_UNTIL(boxes().size() == 1);
    const QString text = boxes().at(0)->message();
    EXPECT_TRUE(text.contains(QStringLiteral("Le serveur a renvoy\u00e9 une erreur (HTTP 500)."))) << qPrintable(text);
    // The technical words are only the detail after the arrow.
    EXPECT_FALSE(text.section(QStringLiteral(" -> "), 0, 0).contains(QLatin1String("Send failed")));
    EXPECT_FALSE(text.contains(QLatin1String("Bad reply")));
}

TEST_F(MenuViewTest, ProcessAnswerWithoutCommandsDoesNothing)
{
    gateway.answer(QStringLiteral("suiviTraitement"), answerWith({}));
    MenuView *menu = openMenu({});
    const int depth = nav->length();
    runProcess(menu, QStringLiteral("TRT|A"));
    WAIT_UNTIL((gateway.answered() > 0) == (true));
    // A box or screen that must not appear cannot be waited for, so the test allows some time
    // after the answer before it checks that nothing changed.
    QTest::qWait(50);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(nav->length(), depth);
}

TEST_F(MenuViewTest, TapOnARowRaisesItsEntry)
{
    MenuView *menu = openMenu(sampleMenu());
    // Pending layout work has to run first, otherwise the row's rectangle used for the click may
    // not be set yet.
    QCoreApplication::processEvents();
    MenuList *list = menu->menList();
    // The "Configuration" row.
    const QModelIndex row = menu->entries()->index(8);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    EXPECT_TRUE(qobject_cast<ConfigurationView *>(active()));
}

TEST_F(MenuViewTest, Screenshot)
{
    openMenu(sampleMenu());
    // Gives the screen time to lay out and paint before the picture is taken.
    QTest::qWait(50);
    saveScreenshot(QStringLiteral("menu.png"));
    // The title and the first entries, group titles among them.
    for (const char *text : {"Menu", "Exploitation", "Ordres de transport", "Tiers"})
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << text;
}

} // namespace
