// The Back key as the application receives it, on each kind of screen, with
// nothing open, a selector, a popup, the wait indicator or a message box
// over it: which screen is left on top, what still shows over it, and on a
// form that what the user typed, photographed and signed is still there.
#include "TrelmoMobiliteContext.h"

#include "frontal/MenuEntry.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "plenor/fiche/MediaFixture.h"
#include "plenor/fiche/ZunoComboBox.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "plenor/fiche/skins/ZunoPictureButtonSkin.h"
#include "platform/ui/KeyDownEvent.h"
#include "frontal/TileHttpServer.h"
#include "views/AccueilView.h"
#include "views/FicheFormFixture.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"
#include "views/MenuView.h"
#include "views/PieChartView.h"
#include "views/ZunoView.h"
#include "views/lists/MenuList.h"
#include "views/ScanColisView.h"
#include "views/ScreenTargets.h"
#include "views/SelectionMultipleRequest.h"
#include "views/SelectionMultipleView.h"
#include "views/SignatureView.h"
#include "views/SuiviView.h"
#include "views/lists/SuiviList.h"
#include "views/renderers/SuiviSamples.h"

#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

using forms::add;
using forms::composant;
using forms::propriete;

// Builds the screens that the Back key is tried on and reads what is left afterwards. The open
// helpers push a screen, over() names what covers it, and filledIn() sums up the form's content as
// one line that can be compared before and after. Session values that the cases overwrite are
// saved in SetUp and put back in TearDown.
class BackKeyTest : public forms::FicheFormTest
{
protected:
    void SetUp() override
    {
        FicheFormTest::SetUp();
        // As the application window hands its keys to the session.
        QObject::connect(window.get(), &ui::MobileWindow::keyDown, window.get(),
                         [](ui::KeyDownEvent *event) { TrelmoMobiliteContext::keyDownEvent(event); });
        // Each picture source a form asks for is made here and noted, so a test can hand a photo
        // to the latest one. The function captures this fixture, so the former factory has to be
        // put back before the fixture goes.
        sourcesBefore = PictureSource::setFactory([this](QObject *parent) {
            auto *source = new media::FakePictureSource(parent, true);
            sources.append(source);
            return source;
        });
        savedConfig = ctx->currentSuiviConfig();
        savedContent = ctx->currentSuiviContent();
        savedMenu = ctx->menuCollection;
        savedRoot = ctx->rootPlatform;
    }
    void TearDown() override
    {
        // The base clears up first; the session values are restored after it, so that nothing its
        // clean-up changes outlasts the test.
        FicheFormTest::TearDown();
        PictureSource::setFactory(sourcesBefore);
        ctx->purgeDictionaries();
        ctx->setCurrentSuiviConfig(savedConfig);
        ctx->setCurrentSuiviContent(savedContent);
        ctx->menuCollection = savedMenu;
        ctx->rootPlatform = savedRoot;
        ctx->menuCarousel.clear();
        ZunoView::setBaseAddress({});
    }

    // Back as the keyboard sends it: to the widget with the focus, from
    // where it goes up to the window.
    void back()
    {
        // Without a focused widget the key goes straight to the window.
        QWidget *to = window->focusWidget();
        QTest::keyClick(to ? to : window.get(), Qt::Key_Back);
        QCoreApplication::processEvents();
    }

    // What shows over the screens: the front message box by its title, else
    // the popup in the slot by its class; "" for nothing.
    QString over() const
    {
        // The last box in the list is the front one. A box hides any popup from the result, so
        // "box Erreur" says nothing of a popup below it.
        const QList<MessageBox *> shown = boxes();
        if (!shown.isEmpty())
            return QStringLiteral("box ") + shown.last()->title();
        // The slot may hold a popup that is hidden; that counts as nothing shown.
        if (QWidget *popup = ZunoPopupManager::currentPopup(); popup && popup->isVisible())
            return QString::fromLatin1(popup->metaObject()->className());
        return QString();
    }

    // Clicks at a point, or at the centre when none is given. QPoint(0, 0) counts as no point, so
    // the exact top left corner cannot be asked for.
    static void tap(QWidget *widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        QCoreApplication::processEvents();
    }

    // ---------------------------------------------------------------- home

    // Two tiles: the menu and one of a type the home screen does not know.
    AccueilView *openHome()
    {
        // The tiles are fetched from the test's own HTTP server, so they come after this helper
        // returns; callers wait for two rows before they touch the grid.
        ctx->rootPlatform = tiles.root();
        MenuEntry right;
        right.id = QStringLiteral("m8");
        right.menprog = QStringLiteral("exp.w");
        ctx->menuCollection = {right};
        tiles.body = "<carousel><menuitem label=\"Menu\" type=\"menu\"/>"
                     "<menuitem label=\"Autre\" type=\"autre\" prog=\"exp\"/></carousel>";
        nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
        return qobject_cast<AccueilView *>(active());
    }

    // ---------------------------------------------------------------- menu

    // One entry of a kind the menu does not handle.
    MenuView *openMenu()
    {
        MenuEntry e;
        e.id = QStringLiteral("m9");
        e.mentitre = QStringLiteral("Export");
        e.mentype = QStringLiteral("EXPORT");
        e.menprog = QStringLiteral("exp");
        // Replaces the whole menu of the session, so row 0 is this entry.
        ctx->menuCollection = {e};
        nav->pushView<MenuView>();
        return qobject_cast<MenuView *>(active());
    }

    // ---------------------------------------------------------------- list

    // The list, answered as the gateway is scripted.
    SuiviView *openList()
    {
        MenuEntry e;
        e.id = QStringLiteral("m1");
        e.mentitre = QStringLiteral("Ordres");
        e.mentype = QStringLiteral("MSUIVI");
        e.menprog = QStringLiteral("otv_n");
        // The list asks the gateway for its rows when opened, so a caller scripts the answer, the
        // delay or the fault before calling this.
        nav->pushView([] { return static_cast<ui::View *>(new SuiviView); }, QVariant::fromValue(e));
        return qobject_cast<SuiviView *>(active());
    }
    amf::Ptr<Serveur_Suivi_Content> listWithRows() const
    {
        // Two columns and a single row, which is all that a tap on row 0 needs.
        auto c = suivisamples::content({suivisamples::column(QStringLiteral("COL1")), suivisamples::column(QStringLiteral("COL2"))});
        c->titre = QStringLiteral("Ordres");
        suivisamples::Trailing t;
        t.recid = QStringLiteral("101");
        t.cle = QStringLiteral("K101");
        c->donnees = amf::makeList({amf::Value(suivisamples::rowArray({QStringLiteral("OT1"), QStringLiteral("Dupont")}, t))});
        return c;
    }

    // ---------------------------------------------------------------- form

    // A name, a carrier to choose, a photo, a signature, CANCEL and OK.
    static amf::Ptr<Serveur_Fiche_Content> delivery()
    {
        auto c = samples::content(QStringLiteral("Livraison"));
        // The field starts with DUPONT, so finding "Mme Leroy" later shows that the typed text was
        // kept, not the value served with the form.
        add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("NOM"), QStringLiteral("Destinataire")), QStringLiteral("DUPONT"));
        auto carriers = propriete(QStringLiteral("TRANSP"), QStringLiteral("Transporteur"));
        // The choices are written as name and code in turn. The field's value is M, so it starts
        // on Martin.
        carriers->valeur = QStringLiteral("Martin,M,Durand,D");
        add(c, composant(QStringLiteral("TRANSP"), QStringLiteral("ComboBox")), carriers, QStringLiteral("M"));
        add(c, composant(QStringLiteral("PHOTO"), QStringLiteral("Button")),
            propriete(QStringLiteral("PHOTO"), QStringLiteral("Photo"), QStringLiteral("capture")));
        add(c, composant(QStringLiteral("SIGN"), QStringLiteral("Button")),
            propriete(QStringLiteral("SIGN"), QStringLiteral("Signature"), QStringLiteral("signature")));
        add(c, composant(QStringLiteral("BC"), QStringLiteral("Button")),
            propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
        add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
            propriete(QStringLiteral("BOK"), QStringLiteral("Valider"), QStringLiteral("OK")));
        return c;
    }

    // The form with a name typed, a photo taken and a signature drawn, all
    // through the fields as a person uses them.
    FicheView *openFilledForm()
    {
        FicheView *fiche = open(delivery());
        if (!fiche)
            return nullptr;
        TrelmoTextInput *name = textBox(fiche, QStringLiteral("NOM"))->textInput();
        tap(name);
        // Selects the served name so that typing replaces it; otherwise the new text would be
        // added to DUPONT.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Mme Leroy"));

        auto *photo = dynamic_cast<ZunoPictureButton *>(fiche->component(QStringLiteral("PHOTO")));
        // Asks the factory for a source, so the last one noted in sources is the one serving this
        // field.
        tap(photo->skin()->grpCamera);
        QImage shot(320, 240, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        sources.last()->givePhoto(shot);
        // The photo reaches the field some time after it is given, so the count is awaited.
        EXPECT_TRUE(QTest::qWaitFor([&] { return photo->pictures().size() == 1; }, 5000));

        auto *sign = dynamic_cast<ZunoSignatureButton *>(fiche->component(QStringLiteral("SIGN")));
        tap(sign);
        SignatureView *pad = sign->sigView();
        // ASSERT macros need a function returning void, so a missing pad is recorded here and the
        // form returned by hand.
        EXPECT_TRUE(pad);
        if (!pad)
            return fiche;
        tap(pad->nameSignature());
        QTest::keyClicks(pad->nameSignature(), QStringLiteral("Leroy"));
        SignatureCapture *strokes = pad->sig();
        // A stroke needs the whole sequence of press, moves and release on the capture area; it
        // goes through (40, 40), (90, 70) and (140, 50).
        QTest::mousePress(strokes, Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseMove(strokes, QPoint(90, 70));
        QTest::mouseMove(strokes, QPoint(140, 50));
        QTest::mouseRelease(strokes, Qt::LeftButton, {}, QPoint(140, 50));
        tap(pad->okButton());
        // Confirming the pad takes time. The form counts as signed only once the button reports a
        // change and no message box is left open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sign->isModified() && boxes().isEmpty(); }, 5000));
        return fiche;
    }

    // What the user gave the form, as it stands.
    static QString filledIn(FicheView *fiche)
    {
        // Either cast gives null when the field is missing or of another class; the line then
        // reads "-1 photo" or "unsigned" and the comparison fails without a crash.
        auto *photo = dynamic_cast<ZunoPictureButton *>(fiche->component(QStringLiteral("PHOTO")));
        auto *sign = dynamic_cast<ZunoSignatureButton *>(fiche->component(QStringLiteral("SIGN")));
        return QStringLiteral("%1, %2 photo, %3")
            .arg(textBox(fiche, QStringLiteral("NOM"))->textInput()->text())
            .arg(photo ? photo->pictures().size() : -1)
            .arg(sign && sign->isModified() ? QStringLiteral("signed") : QStringLiteral("unsigned"));
    }

    static void tapOk(FicheView *fiche) { tap(fiche->component(QStringLiteral("BOK"))->widget()); }

    // The sources are created with the parent the form passes in, which may delete them; the
    // guarded pointers then turn null instead of dangling.
    QList<QPointer<media::FakePictureSource>> sources;
    PictureSource::Factory sourcesBefore;
    amf::Ptr<Client_Suivi_Config> savedConfig;
    amf::Ptr<Serveur_Suivi_Content> savedContent;
    QList<MenuEntry> savedMenu;
    QString savedRoot;
    TileHttpServer tiles;
};

} // namespace

// Runs one table of situations through the same steps: open the screen, press Back once, compare
// the top screen and what covers it, then clean up for the next row. Where the expected top is the
// screen itself, Back had something to close or a box to leave alone; where it is the one beneath,
// nothing was open.
TEST_F(BackKeyTest, BackClosesWhatIsOpenAndLeavesOnlyWhenNothingIs)
{
    const QString FILLED = QStringLiteral("Mme Leroy, 1 photo, signed");
    // The functions capture the test's locals by reference and run only in the loop below, one row
    // at a time, so a row's gateway scripting does not touch the rows before it.
    const struct
    {
        const char *screen;
        const char *state;
        // Opens the screen and what stands over it; returns the screen.
        std::function<ui::View *()> open;
        QString top; // the screen on top after Back
        QString shown; // what shows over it after Back
    } cases[] = {
        {"home", "nothing",
         [&] {
             AccueilView *home = openHome();
             EXPECT_TRUE(QTest::qWaitFor([&] { return home->tiles()->rowCount() == 2; }, 5000));
             return home;
         },
         "LoginView", ""},
        {"home", "box",
         [&] {
             AccueilView *home = openHome();
             EXPECT_TRUE(QTest::qWaitFor([&] { return home->tiles()->rowCount() == 2; }, 5000));
             QCoreApplication::processEvents();
             TileGrid *grid = home->grpMenu();
             // Index 1 is the tile of the unknown type; tapping it brings up the box. The box is
             // still expected after Back: the key does not dismiss a message that awaits an
             // answer.
             tap(grid->viewport(), grid->visualRect(home->tiles()->index(1)).center());
             return home;
         },
         "AccueilView", "box Type non reconnu"},
        {"menu", "nothing",
         [&] {
             openMenu();
             return active();
         },
         "LoginView", ""},
        {"menu", "box",
         [&] {
             auto *menu = openMenu();
             QListView *rows = menu->menList();
             // The only entry has type EXPORT, which the menu refuses with a box.
             tap(rows->viewport(), rows->visualRect(rows->model()->index(0, 0)).center());
             return active();
         },
         "MenuView", "box Non ger\u00e9"},
        {"list", "nothing",
         [&] {
             gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(listWithRows())));
             SuiviView *list = openList();
             // Waits for the rows and for the end of the wait indicator. Pressed any earlier, Back
             // would meet the indicator and this would be the "wait" case.
             EXPECT_TRUE(QTest::qWaitFor([&] { return list->suiviContent && !list->isWaiting(); }, 5000));
             return list;
         },
         "LoginView", ""},
        {"list", "popup",
         [&] {
             gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(listWithRows())));
             SuiviView *list = openList();
             EXPECT_TRUE(QTest::qWaitFor([&] { return list->suiviContent && !list->isWaiting(); }, 5000));
             // A tap on a row opens its popup of actions. Back has to close that popup and leave
             // the list in place.
             tap(list->list()->viewport(), list->list()->visualRect(list->list()->model()->index(0, 0)).center());
             EXPECT_EQ(over(), "TraitementList");
             return list;
         },
         "SuiviView", ""},
        {"list", "wait",
         [&] {
             gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(listWithRows())));
             // The answer is held back for two seconds, so the wait indicator is still up when
             // Back is pressed. Back takes the indicator away and the list stays.
             gateway.delay(QStringLiteral("suiviGetSuivi"), 2000);
             SuiviView *list = openList();
             EXPECT_EQ(over(), "WaitDialog");
             return list;
         },
         "SuiviView", ""},
        {"list", "box",
         [&] {
             // A failing call makes the list put up its error box, which Back must leave in place.
             gateway.fault(QStringLiteral("suiviGetSuivi"), QStringLiteral("Server.Error"), QStringLiteral("Panne"),
                           QString());
             SuiviView *list = openList();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty(); }, 5000));
             return list;
         },
         "SuiviView", "box Erreur"},
        {"form", "nothing", [&] { return openFilledForm(); }, "LoginView", ""},
        {"form", "selector",
         [&] {
             FicheView *fiche = openFilledForm();
             // Opens the list of carriers. Back closes it without touching the other fields, which
             // the loop checks through filledIn().
             tap(dynamic_cast<ZunoComboBox *>(fiche->component(QStringLiteral("TRANSP"))));
             EXPECT_EQ(over(), "ZunoComboBoxSelector");
             return fiche;
         },
         "FicheView", ""},
        {"form", "popup",
         [&] {
             FicheView *fiche = openFilledForm();
             auto *photo = dynamic_cast<ZunoPictureButton *>(fiche->component(QStringLiteral("PHOTO")));
             // The form already holds one photo, so a tap on its pictures opens the viewer.
             tap(photo->skin()->listImages);
             EXPECT_EQ(over(), "PictureView");
             return fiche;
         },
         "FicheView", ""},
        {"form", "signature pad",
         [&] {
             FicheView *fiche = openFilledForm();
             // The field was signed while the form was filled, so this opens the pad a second
             // time. Leaving it with Back must not lose the signature already given.
             tap(dynamic_cast<ZunoSignatureButton *>(fiche->component(QStringLiteral("SIGN"))));
             EXPECT_EQ(over(), "SignatureView");
             return fiche;
         },
         "FicheView", ""},
        {"form", "wait",
         [&] {
             FicheView *fiche = openFilledForm();
             answerEvent(samples::reponse(samples::content()));
             // Both the answer and its delay are set before OK is tapped, since the tap sends the
             // event at once.
             gateway.delay(QStringLiteral("ficheEvenement"), 2000);
             tapOk(fiche);
             EXPECT_EQ(over(), "WaitDialog");
             return fiche;
         },
         "FicheView", ""},
        {"form", "box",
         [&] {
             FicheView *fiche = openFilledForm();
             auto question = samples::command(QStringLiteral("message"), forms::PROG);
             // The server answers OK with a question instead of closing the form. After Back the
             // loop answers it and expects one more event at the gateway, which shows that the
             // question was still live.
             question->mesType = QStringLiteral("Q");
             question->mesTitre = QStringLiteral("Client existant");
             question->mesContenu = QStringLiteral("Enregistrer quand même ?");
             question->mesCallbackButtons = 1;
             answerEvent(samples::reponse(samples::content(), {question}));
             tapOk(fiche);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty(); }, 5000));
             return fiche;
         },
         "FicheView", "box Client existant"},
        {"picker", "nothing",
         [&] {
             FicheView *fiche = openFilledForm();
             auto config = RemoteObjectFactory::serveur_selection_multiple_config();
             config->mode = QStringLiteral("ouverture");
             // The form has to outlive being covered: the picker's request refers to it, and Back
             // must find it with everything typed, photographed and signed still there.
             fiche->setDestructionPolicy(ui::DestructionPolicy::Never);
             nav->pushView<SelectionMultipleView>(QVariant::fromValue(SelectionMultipleRequest{fiche, config}));
             return active();
         },
         "FicheView", ""},
        {"picker", "box",
         [&] {
             FicheView *fiche = openFilledForm();
             // Set after the form is filled and before the picker is pushed, because the picker
             // makes this call as it opens.
             gateway.fault(QStringLiteral("selectionMultiple"), QStringLiteral("Server.Error"), QStringLiteral("Panne"),
                           QString());
             auto config = RemoteObjectFactory::serveur_selection_multiple_config();
             config->mode = QStringLiteral("ouverture");
             fiche->setDestructionPolicy(ui::DestructionPolicy::Never);
             nav->pushView<SelectionMultipleView>(QVariant::fromValue(SelectionMultipleRequest{fiche, config}));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty(); }, 5000));
             return active();
         },
         "SelectionMultipleView", "box Erreur"},
        {"scan", "nothing",
         [&] {
             ScreenTargets::push(nav, ScreenTargets::ScanColisView);
             return active();
         },
         "LoginView", ""},
        {"scan", "box",
         [&] {
             ScreenTargets::push(nav, ScreenTargets::ScanColisView);
             auto *scan = qobject_cast<ScanColisView *>(active());
             // Nothing has been scanned, so OK is answered with a box.
             tap(scan->okButton());
             return active();
         },
         "ScanColisView", "box Aucun colis flash\u00e9"},
        {"statistics", "nothing",
         [&] {
             ScreenTargets::push(nav, ScreenTargets::StatistiquesView);
             return active();
         },
         "LoginView", ""},
        {"statistics", "wait",
         [&] {
             // The statistics service holds its answers.
             ZunoView::setBaseAddress(tiles.root());
             // Requests stay unanswered while this is set, which keeps the wait indicator up for
             // as long as the case needs. The clean-up at the end of the loop lets them go.
             tiles.hold = true;
             nav->pushView<PieChartView>(QStringLiteral("J,05/03/2026,os,Syst\u00e8me d'exploitation"));
             EXPECT_EQ(over(), "WaitDialog");
             return active();
         },
         "PieChartView", ""},
    };
    for (const auto &c : cases) {
        const std::string label = std::string(c.screen) + " / " + c.state;
        SCOPED_TRACE(label);
        // Guarded, because Back may delete the screen that was opened. The next check also makes
        // sure the row's function returned the screen that is really on top.
        QPointer<ui::View> screen = c.open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(active(), screen.data());
        // Noted before the key is pressed; a title here means the row had a box, which decides the
        // checks that follow.
        const QString boxBefore = boxes().isEmpty() ? QString() : boxes().last()->title();
        // The gateway's log runs on from row to row, so events are compared with this count and
        // not with zero.
        const int formEvents = int(gateway.calls(QStringLiteral("ficheEvenement")).size());
        // Place 0 is the first screen, so a form sits at 1 even with the picker above it at 2. For
        // the other screens the cast gives null and the form checks are skipped.
        auto *fiche = qobject_cast<FicheView *>(nav->viewAt(1));

        back();
        ASSERT_TRUE(active());
        EXPECT_EQ(active()->objectName().toStdString(), c.top.toStdString());
        EXPECT_EQ(over().toStdString(), c.shown.toStdString());
        // Back may have removed the form, so the pointer is only compared here and is followed
        // only when it is the screen on top.
        if (fiche && active() == fiche) {
            EXPECT_EQ(filledIn(fiche).toStdString(), FILLED.toStdString());
            EXPECT_EQ(fiche->title(), QStringLiteral("Livraison"));
            EXPECT_TRUE(fiche->actionBarVisible());
        }
        if (!boxBefore.isEmpty()) {
            // The box still answers its own screen.
            MessageBox *box = boxes().last();
            // A question offers yes, a plain message only its okay button, so the visible one is
            // tapped.
            QPushButton *answer = box->yesBtn()->isVisible() ? box->yesBtn() : box->okayBtn();
            tap(answer);
            if (QString::fromLatin1(c.screen) == QLatin1String("form")) {
                // Only a form's question is expected to send its answer on; the other boxes just
                // close.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return gateway.calls(QStringLiteral("ficheEvenement")).size() > formEvents; }, 5000))
                    << "the answer reaches the server";
            }
        } else if (QString::fromLatin1(c.state) == QLatin1String("nothing")) {
            // Taken right after Back: a form left with nothing open must not have raised an event
            // for the server.
            EXPECT_EQ(gateway.calls(QStringLiteral("ficheEvenement")).size(), formEvents) << "leaving sends nothing";
        }

        // Back to the first screen, every call answered.
        tiles.hold = false;
        // Each release shortens the queue, so the request at index 0 is always the next one. An
        // empty 404 is enough to end the wait.
        while (tiles.heldCount() > 0)
            tiles.release(0, QByteArray(), 404);
        // Delays, faults and answers are kept by the gateway until changed, so they are reset or
        // the next row would inherit them.
        gateway.delay(QStringLiteral("suiviGetSuivi"), 0);
        gateway.delay(QStringLiteral("ficheEvenement"), 0);
        gateway.clearScript(QStringLiteral("selectionMultiple"));
        gateway.clearScript(QStringLiteral("suiviGetSuivi"));
        // Waits until every request sent has been answered, so a late answer cannot land on the
        // screen of the next row.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gateway.answered() >= gateway.requests().size(); }, 5000));
        QCoreApplication::processEvents();
        // Boxes and the popup go before the screens beneath them.
        for (MessageBox *box : boxes())
            box->dispose();
        ZunoPopupManager::removePopup();
        // Popped without a transition, so the screens are off the stack at once. The deferred
        // deletes are then run by hand, and the next row starts with only the first screen alive.
        nav->popToFirstView(ui::Navigator::Transition::None);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
