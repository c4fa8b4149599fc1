/*
 * Runs the home screen against two local servers: one serves the XML list of tiles, the other
 * records the remoting calls. Activating the screen requests the tiles, entries are filtered by
 * the user's rights, and what remains fills the grid model, the screen's dictionary and the
 * session's menuCarousel. A filled collection stops later activations from asking again, while an
 * empty or failed answer leaves the next one free to ask. The tests hold, drop or alter answers to
 * check this, then cover what a tile opens, the column count and the logout.
 */
#include "platform/amf/Ptr.h"
#include "views/AccueilView.h"

#include "ScreensFixture.h"
#include "frontal/TileHttpServer.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "views/MenuView.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QTcpServer>

namespace {

using screens::ScreenTest;

// All six entries pass the rights given in SetUp: four name clt_sv or otv_n, and the last two name
// no program. Tests therefore wait for 6 rows as the sign that loading has ended.
const QByteArray kSampleTiles =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><carousel>"
    "<menuitem label=\"Clients\" image=\"tiers.png\" type=\"clients\" prog=\"clt_sv\" mod=\"MOB\"/>"
    "<menuitem label=\"Ordres\" image=\"ordre.png\" type=\"ordres\" prog=\"otv_n\"/>"
    "<menuitem label=\"Tracking\" image=\"tracking.png\" type=\"tracking\" prog=\"otv_n\"/>"
    "<menuitem label=\"Factures\" image=\"factures.png\" type=\"factures\" prog=\"clt_sv\"/>"
    "<menuitem label=\"Notifications\" image=\"notifications.png\" type=\"notification\"/>"
    "<menuitem label=\"Menu\" image=\"accueil_menu.png\" type=\"menu\"/>"
    "</carousel>";

MenuEntry menuEntry(const QString &prog)
{
    MenuEntry e;
    e.mentitre = prog;
    e.mentype = QStringLiteral("LST");
    e.menprog = prog;
    return e;
}

class AccueilViewTest : public ScreenTest
{
protected:
    // The address and the rights must be in place before openHome(), since activation sends the
    // request and the answer is filtered against them. The rights differ from the tiles' programs
    // in case and extension on purpose: "CLT_SV.W" has to admit "clt_sv".
    void SetUp() override
    {
        ScreenTest::SetUp();
        ctx->rootPlatform = tiles.root();
        ctx->menuCollection = {menuEntry(QStringLiteral("CLT_SV.W")), menuEntry(QStringLiteral("otv_n.p"))};
        tiles.body = kSampleTiles;
    }

    // Returns once the view is active, which is before the tiles have come; callers wait on the
    // row count or on pendingCount().
    AccueilView *openHome()
    {
        nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
        auto *home = qobject_cast<AccueilView *>(active());
        EXPECT_TRUE(home);
        return home;
    }

    // Covers the home screen and uncovers it again: a second activation.
    void reactivate()
    {
        nav->pushView([] { return new ui::View; });
        nav->popView();
    }

    // Labels in model order, so a comparison checks the order of the tiles as well as which ones
    // were kept.
    QStringList labels(AccueilView *home) const
    {
        QStringList out;
        for (int i = 0; i < home->tiles()->rowCount(); ++i)
            out << home->tiles()->entryAt(i).label;
        return out;
    }

    // Tests change its body, status, hold and drop before the activation whose answer they are
    // meant to shape.
    TileHttpServer tiles;
};

TEST_F(AccueilViewTest, AsksTheTileServiceOfTheEdition)
{
    AccueilView *home = openHome();
    // Attached before the answer arrives, so it watches the rows being inserted; in Fatal mode a
    // breach of the model's contract aborts the program.
    QAbstractItemModelTester tester(home->tiles(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    // The editions differ in path, in parameter order and in the spelling of the client parameter,
    // and only the second address carries a version, so the whole target is compared.
    const QByteArray expected = TrelmoMobiliteContext::VERSION() == QLatin1String("V14")
                                    ? "/Handlers/Carousel.ashx?numClient=C1&skprog=ABC_mobile"
                                    : "/Carousel.aspx?skprog=ABC_mobile&version=v94&numclient=C1";
    ASSERT_EQ(tiles.requestLines.size(), 1);
    EXPECT_EQ(tiles.target(0), expected);
    EXPECT_EQ(home->title(), "Marie Durand");
    EXPECT_EQ(home->gradientColorStart(), QColor::fromRgb(0x97D700));
    EXPECT_EQ(home->gradientColorEnd(), QColor::fromRgb(0xAABBBB));
    EXPECT_EQ(ctx->menuCarousel.size(), 6);

    // Built once a session: the next activation asks nothing.
    reactivate();
    // Gives an unwanted second request time to arrive; without the wait the count would still be 1
    // simply because nothing had been received yet.
    QTest::qWait(50);
    EXPECT_EQ(tiles.requestLines.size(), 1);
    EXPECT_EQ(home->tiles()->rowCount(), 6);
}

// A raw "&" would end the parameter early and a raw space would break the HTTP request line, so
// "C&1 X" must travel as "C%261%20X".
TEST_F(AccueilViewTest, ClientNumberReachesTheServerEncoded)
{
    ctx->numclient = QStringLiteral("C&1 X");
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    const QByteArray target = tiles.target(0);
    EXPECT_TRUE(target.contains("=C%261%20X")) << target.toStdString();
    EXPECT_FALSE(target.contains(' '));
}

// With both answers held, the second activation finds no tiles yet and asks as well, so two full
// answers arrive for one screen.
TEST_F(AccueilViewTest, TwoActivationsBeforeTheAnswerDoNotDoubleTheTiles)
{
    tiles.hold = true;
    AccueilView *home = openHome();
    reactivate();
    WAIT_UNTIL((tiles.heldCount()) == (2));
    tiles.release(0, kSampleTiles);
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    tiles.release(0, kSampleTiles);
    // The row count is already 6 here, so waiting on it would return at once. Only the pending
    // count tells that the second answer has been handled.
    WAIT_UNTIL(home->service()->pendingCount() == 0);
    EXPECT_EQ(home->tiles()->rowCount(), 6);
    EXPECT_EQ(home->dicoMenu().size(), 6);
    EXPECT_EQ(ctx->menuCarousel.size(), 6);
}

// The two answers differ, which tells replacing from merging or ignoring: six tiles become one,
// and the ids start again at groupeMenuItem0. The model, the dictionary and the session's
// collection must all follow.
TEST_F(AccueilViewTest, TheLaterTileAnswerReplacesTheEarlier)
{
    tiles.hold = true;
    AccueilView *home = openHome();
    reactivate();
    WAIT_UNTIL((tiles.heldCount()) == (2));
    tiles.release(0, kSampleTiles);
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    tiles.release(0, "<carousel><menuitem label=\"Menu\" type=\"menu\"/></carousel>");
    WAIT_UNTIL(home->service()->pendingCount() == 0);
    EXPECT_EQ(labels(home), QStringList{QStringLiteral("Menu")});
    EXPECT_EQ(home->dicoMenu().keys(), QStringList{QStringLiteral("groupeMenuItem0")});
    ASSERT_EQ(ctx->menuCarousel.size(), 1);
    EXPECT_EQ(ctx->menuCarousel.first().label, "Menu");
}

// An entry's extension is ignored but its case is not: "clt_sv.w" passes, while "CLT_SV" and
// "Otv_n" are refused although the rights were lowered to clt_sv and otv_n. The menu and
// notification entries pass without a right, even with the unknown program "none"; the stats entry
// with "zz" does not. Five of the eight remain.
TEST_F(AccueilViewTest, TilesNeedTheirRight)
{
    tiles.body = "<r>"
                 "<menuitem label=\"a\" type=\"suivi\" prog=\"clt_sv\" mod=\"MOB\"/>"
                 "<menuitem label=\"b\" type=\"suivi\" prog=\"clt_sv.w\"/>"
                 "<menuitem label=\"c\" type=\"suivi\" prog=\"otv_n\"/>"
                 "<menuitem label=\"d\" type=\"suivi\" prog=\"CLT_SV\"/>"
                 "<menuitem label=\"e\" type=\"suivi\" prog=\"Otv_n\"/>"
                 "<menuitem label=\"f\" type=\"menu\" prog=\"none\"/>"
                 "<menuitem label=\"g\" type=\"notification\"/>"
                 "<menuitem label=\"h\" type=\"stats\" prog=\"zz\"/>"
                 "</r>";
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (5));
    EXPECT_EQ(labels(home), QStringList({"a", "b", "c", "f", "g"}));
    EXPECT_EQ(home->lstDroitMenu(), QStringList({"clt_sv", "otv_n"}));
    // Ids keep the position in the answer.
    EXPECT_EQ(home->tiles()->idAt(3), "groupeMenuItem5");
    // Rows and ids drift apart once entries are refused: "g" is row 4 but was at position 6 in the
    // answer.
    EXPECT_EQ(home->tiles()->idAt(4), "groupeMenuItem6");
    // No mod after a tile with "MOB".
    EXPECT_EQ(home->dicoMenu().value("groupeMenuItem1").mod, "");
    // An entry without image has no picture.
    EXPECT_TRUE(home->dicoMenu().value("groupeMenuItem0").srcimage.isNull());
}

// The only entry served has no matching right, so the single row can come from nothing but the
// scanning module.
TEST_F(AccueilViewTest, ScanningModuleAddsItsOwnTileOnce)
{
    ctx->FlashageConfig->Actif = true;
    tiles.body = "<r><menuitem label=\"x\" type=\"suivi\" prog=\"nope\"/></r>";
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (1));
    const CarouselEntry &scan = home->tiles()->entryAt(0);
    EXPECT_EQ(scan.label, "Listing Flashage");
    EXPECT_EQ(scan.type, "FlashageView");
    EXPECT_EQ(scan.prog, "Flashage-Liste");
    EXPECT_EQ(scan.srcimage, Ressources::icon_carousel_barcode);
    // The id is not the row: the added tile is row 0 and still carries number 2.
    EXPECT_EQ(home->tiles()->idAt(0), "groupeMenuItem2");
    reactivate();
    reactivate();
    QTest::qWait(50);
    // The added tile alone counts as a built menu, so two more activations neither ask the server
    // nor add the tile again.
    EXPECT_EQ(tiles.requestLines.size(), 1);
    EXPECT_EQ(home->tiles()->rowCount(), 1);
}

// Each case opens a home screen that ends up without tiles, then repairs the server and activates
// the same screen again. That second activation must send exactly one request and fill the grid.
TEST_F(AccueilViewTest, NoTileOrAFailureAsksAgainAtTheNextActivation)
{
    enum class Fault { None, Dropped, Silent, Refused };
    struct Case
    {
        const char *name;
        int status;
        QByteArray body;
        Fault fault = Fault::None;
    };
    const Case cases[] = {{"no tile", 200, "<r><menuitem label=\"x\" type=\"suivi\" prog=\"nope\"/></r>"},
                          {"HTTP 500", 500, "<r/>"},
                          {"not XML", 200, "<html><body><p>Erreur<br></body></html>"},
                          {"dropped", 200, kSampleTiles, Fault::Dropped},
                          {"silent", 200, kSampleTiles, Fault::Silent},
                          {"refused", 200, kSampleTiles, Fault::Refused}};
    const QString root = ctx->rootPlatform;
    // Listening on port 0 makes the system choose a free port; closing the server at once leaves
    // an address where a connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString closedRoot = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    AMFProxy::instance()->setTimeoutMs(300); // the tiles wait no longer than a server call
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tiles.requestLines.clear();
        tiles.status = c.status;
        tiles.body = c.body;
        tiles.drop = c.fault == Fault::Dropped;
        tiles.hold = c.fault == Fault::Silent;
        ctx->rootPlatform = c.fault == Fault::Refused ? closedRoot : root;
        // The previous case ended with six tiles in the session. Left there, they would count as a
        // built menu and this case would send no request.
        ctx->menuCarousel.clear();
        AccueilView *home = openHome();
        // Seeing the request first makes sure that a pending count of 0 means "finished" and not
        // "not yet started". A refused connection never reaches the tile server, so that case
        // skips the wait.
        if (c.fault != Fault::Refused) {
            WAIT_UNTIL(tiles.requestLines.size() >= 1);
        }
        WAIT_UNTIL(home->service()->pendingCount() == 0);
        EXPECT_EQ(home->tiles()->rowCount(), 0);
        // A failed tile request stays silent: the user gets an empty grid and no message box.
        EXPECT_TRUE(boxes().isEmpty());

        tiles.status = 200;
        tiles.body = kSampleTiles;
        tiles.drop = false;
        tiles.hold = false;
        ctx->rootPlatform = root;
        // Counted afresh for each case, because the refused one leaves 0 requests here and the
        // others at least 1.
        const qsizetype before = tiles.requestLines.size();
        reactivate();
        WAIT_UNTIL((home->tiles()->rowCount()) == (6));
        EXPECT_EQ(tiles.requestLines.size(), before + 1);
        nav->popToFirstView();
    }
    // The proxy is a shared instance, so the short time-out would otherwise carry over into later
    // tests of this program.
    AMFProxy::instance()->setTimeoutMs(120000);
}

TEST_F(AccueilViewTest, BackLogsOutAsTheCloseButtonDoes)
{
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    const qsizetype before = gateway.calls(QStringLiteral("deconnexion")).size();
    // Positioning is switched on so that the logout has something to stop; the assertion below
    // proves it was running beforehand.
    ctx->gpsManager->isActiveGeoloc = true;
    ctx->gpsManager->initializeGeolocalisation();
    ASSERT_TRUE(ctx->gpsManager->IsActive());

    QTest::keyClick(window.get(), Qt::Key_Escape); // Back on a desktop
    EXPECT_EQ(active()->objectName(), "LoginView");
    EXPECT_TRUE(ctx->menuCarousel.isEmpty());
    EXPECT_FALSE(ctx->gpsManager->IsActive());
    WAIT_UNTIL(gateway.calls(QStringLiteral("deconnexion")).size() == before + 1);

    // Back on another screen above the home screen only leaves that screen.
    home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    nav->pushView([] { return new ui::View; });
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(active(), home);
    // Leaves time for a stray logout call to arrive before the count is compared.
    QTest::qWait(100);
    EXPECT_EQ(gateway.calls(QStringLiteral("deconnexion")).size(), before + 1);
}

// Only "suivi" takes the program and module from the entry; the other list types replace my_prog
// and MYMOD with fixed values of their own. Types are matched by exact case, so "Suivi" opens
// nothing and brings up a box.
TEST_F(AccueilViewTest, EachTileTypeOpensItsScreen)
{
    struct Case
    {
        const char *type;
        const char *title; // the screen opened; null: a box
        const char *sProg;
        const char *sMod;
    };
    const Case cases[] = {
        {"suivi", "SuiviView", "my_prog", "MYMOD"},
        {"notification", "SuiviView", "not_sv.w", ""},
        {"clients", "SuiviView", "clt_sv", "MOB"},
        {"ordres", "SuiviView", "otv_n", "MOB"},
        {"tracking", "SuiviView", "otv_tr", "MOB"},
        {"factures", "SuiviView", "fa_sv", "MOB"},
        {"salaries", "SuiviView", "salaries_sv", ""},
        {"tiers", "SuiviView", "tiers_sv", ""},
        {"menu", "Menu", nullptr, nullptr},
        {"stats", "Statistiques", nullptr, nullptr},
        {"Flashage", "ScanColisView", nullptr, nullptr},
        {"FlashageView", "MissionsView", nullptr, nullptr},
        {"Suivi", nullptr, nullptr, nullptr},
    };
    // No tiles are needed, since the entries are built by hand and given straight to launchMenu().
    tiles.body = "<r/>";
    AccueilView *home = openHome();
    for (const Case &c : cases) {
        CarouselEntry entry;
        entry.type = QString::fromLatin1(c.type);
        entry.prog = QStringLiteral("my_prog");
        entry.mod = QStringLiteral("MYMOD");
        home->launchMenu(entry);
        if (!c.title) {
            EXPECT_EQ(active(), home);
            const QList<MessageBox *> shown = boxes();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.at(0)->title(), "Type non reconnu");
            EXPECT_EQ(shown.at(0)->message(), "Type : Suivi");
            EXPECT_EQ(shown.at(0)->icon(), Ressources::IC_ALERT);
            continue;
        }
        ASSERT_NE(active(), home) << c.type;
        // The list and scanning screens are known by their class name; the others by their title.
        const bool named = QStringList{"SuiviView", "ScanColisView", "MissionsView"}.contains(active()->objectName());
        EXPECT_EQ(named ? active()->objectName() : active()->title(), c.title)
            << c.type;
        if (c.sProg) {
            // The configuration travels as the opened view's data, so it can be read back without
            // knowing the view's class.
            const auto config = active()->data().value<amf::Ptr<Client_Suivi_Config>>();
            ASSERT_TRUE(RemoteObjectFactory::client_suivi_config(config)) << c.type;
            EXPECT_EQ(config->sProg, c.sProg);
            EXPECT_EQ(config->sMod, c.sMod);
            EXPECT_EQ(config->sParametres, "1");
            EXPECT_EQ(config->sType, "suivi");
            EXPECT_EQ(config->maxRows, 50);
            // QString tells a null string from an empty one, and these four must be empty without
            // being null.
            for (const QString *empty : {&config->crcStructure, &config->crcTrimm, &config->crcRequete,
                                         &config->restrict}) {
                EXPECT_TRUE(empty->isEmpty() && !empty->isNull()) << c.type;
            }
        }
        nav->popView();
        ASSERT_EQ(active(), home);
    }
}

// The second tile is tapped before the first, so a grid that ignored the position and opened a
// fixed entry would fail one of the two checks.
TEST_F(AccueilViewTest, TapOnATileOpensItsOwnEntry)
{
    tiles.body = "<r><menuitem label=\"one\" type=\"stats\" prog=\"clt_sv\"/>"
                 "<menuitem label=\"two\" type=\"menu\"/></r>";
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (2));
    // Lets the grid lay out its new rows; the clicks are aimed with visualRect(), which needs
    // their final geometry.
    QCoreApplication::processEvents();
    TileGrid *grid = home->grpMenu();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(home->tiles()->index(1)).center());
    ASSERT_TRUE(qobject_cast<MenuView *>(active()));
    nav->popView();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(home->tiles()->index(0)).center());
    EXPECT_EQ(active()->title(), "Statistiques");
}

// Portrait keeps two columns whatever the listed tile count. Landscape gives three for 5 tiles and
// for 6, and still one for none, so the count never reaches zero.
TEST_F(AccueilViewTest, ColumnsFollowTheOrientation)
{
    struct Case
    {
        bool portrait;
        int tiles;
        int columns;
    };
    for (const Case &c : {Case{true, 5, 2}, Case{false, 5, 3}, Case{false, 6, 3}, Case{false, 0, 1},
                          Case{true, 0, 2}}) {
        EXPECT_EQ(AccueilView::columnsFor(c.portrait, c.tiles), c.columns) << c.portrait << c.tiles;
    }
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    // Wider than tall makes it landscape, where six tiles take three columns; swapping the sides
    // brings back two. The grid follows after the resize, hence the waits.
    window->resize(800, 480);
    WAIT_UNTIL((home->grpMenu()->columnCount()) == (3));
    window->resize(480, 800);
    WAIT_UNTIL((home->grpMenu()->columnCount()) == (2));
}

TEST_F(AccueilViewTest, CloseButtonLogsOut)
{
    // Gives the session a list model to keep; after the logout the client's own store, named with
    // its number C1, must hold the dicoModele key.
    ctx->suiviModele.insert(QStringLiteral("clt_sv"), QStringLiteral("MOB"));
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    // Taken just before the click, so that only the call made by this logout is counted.
    const int before = int(gateway.calls(QStringLiteral("deconnexion")).size());
    home->closeButton()->click();
    EXPECT_TRUE(ctx->menuCarousel.isEmpty());
    EXPECT_EQ(active()->objectName(), "LoginView");
    EXPECT_TRUE(TrelmoMobiliteContext::deviceStore(QStringLiteral("configContexte_C1"))
                    ->contains(QStringLiteral("dicoModele")));
    WAIT_UNTIL((int(gateway.calls(QStringLiteral("deconnexion")).size())) == (before + 1));
}

TEST_F(AccueilViewTest, Screenshot)
{
    AccueilView *home = openHome();
    WAIT_UNTIL((home->tiles()->rowCount()) == (6));
    QTest::qWait(400); // let the scale effect settle
    saveScreenshot(QStringLiteral("home.png"));
}

} // namespace
