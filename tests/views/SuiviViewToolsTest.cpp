// The list screen's search bar and filter, server restriction, reload, keys,
// list menu, ordering and returns, against the loopback gateway.

#include "views/SuiviView.h"

#include "ScreensFixture.h"
#include "SuiviListFixture.h"
#include "support/FingerPull.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Enregistrement_Grid.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/amf/Object.h"
#include "views/FicheReturnObject.h"
#include "views/SortChoice.h"
#include "views/SortView.h"
#include "views/SuiviLookupRequest.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"
#include "views/lists/SortList.h"
#include "views/lists/SuiviList.h"
#include "views/models/SortModel.h"
#include "views/models/SuiviFilterModel.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviSamples.h"

#include <QAbstractItemModelTester>
#include <QGestureEvent>
#include <QPinchGesture>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVariantMap>

namespace {

using namespace suivisamples;
using suivitest::items;
using suivitest::menuEntry;
using suivitest::trimmItem;

// Plays a record form: shows what it was opened with and pops with what the
// test gives it to hand back.
class StandInForm : public ui::View
{
public:
    // Stays an invalid QVariant unless closeForm fills it, so a test that calls nav->popView()
    // directly hands back an invalid value.
    QVariant returned;
    QVariant createReturnObject() override { return returned; }
};

// The list, its forms opening the stand-in.
class FormSeamList : public SuiviView
{
protected:
    void pushFicheView(const QVariant &request) override
    {
        if (ui::Navigator *nav = navigator())
            nav->pushView([] { return static_cast<ui::View *>(new StandInForm); }, request);
    }
};

amf::Value rowValue(const QStringList &values, const QString &recid, const QString &cle = QString())
{
    // A null cle and an empty one differ here. With the default, recid "101" gets the key "K101";
    // an explicit "" is not null, so that row carries an empty key.
    Trailing t;
    t.recid = recid;
    t.cle = cle.isNull() ? QStringLiteral("K") + recid : cle;
    return amf::Value(rowArray(values, t));
}

// A tracking list: N° / Client / Ville, five rows, two models, two saved
// requests, processes and menus.
amf::Ptr<Serveur_Suivi_Content> trackingAnswer()
{
    auto c = content({column(QStringLiteral("COL1"), QString(), QStringLiteral("0|0|font:bold"), 120, QStringLiteral("N°")),
                      column(QStringLiteral("COL2"), QString(), QStringLiteral("120|0"), 257, QStringLiteral("Client")),
                      column(QStringLiteral("COL3"), QStringLiteral("VILLE"), QStringLiteral("0|30"), 377, QStringLiteral("Ville"))});
    c->titre = QStringLiteral("Ordres du jour");
    // The values are chosen so that each filter leaves a known set: "dupont" keeps OT1, OT2 and
    // OT5, "paris" keeps OT2 and OT3, and "dupont -paris" keeps OT1 and OT5. Changing a town or a
    // client shifts the expected rows of several tests.
    c->donnees = amf::makeList({rowValue({"OT1", "Dupont", "LYON"}, "101"), rowValue({"OT2", "Dupont", "PARIS"}, "102"),
                                rowValue({"OT3", "Martin", "PARIS"}, "103"), rowValue({"OT4", "Durand", "NANTES"}, "104"),
                                rowValue({"OT5", "Dupont", "LILLE"}, "105")});
    auto trimm = RemoteObjectFactory::serveur_trimm();
    // The last argument decides where a process is offered: the list menu shows "Relance groupée",
    // which has "0", and leaves out "Affecter", which has "12".
    trimm->traitements = items({trimmItem(QStringLiteral("T"), QStringLiteral("T1"), QStringLiteral("Affecter"), QStringLiteral("12")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("TG"), QStringLiteral("Relance groupée"), QStringLiteral("0"))});
    // The two programs differ so that a test can tell which entry a form was opened from: otv_fi
    // for an existing row, otv_new for a new record.
    trimm->menus = items({trimmItem(QStringLiteral("M"), QStringLiteral("topen"), QStringLiteral("Ouvrir"), QString(), QStringLiteral("otv_fi")),
                          trimmItem(QStringLiteral("M"), QStringLiteral("tnew"), QStringLiteral("Nouveau"), QString(), QStringLiteral("otv_new"))});
    // The models popup sets in bold the entry the answer names as its model. MOB is in bold at
    // first, and M2 is the one the popup test switches to.
    trimm->modeles = items({trimmItem(QStringLiteral("MDL"), QStringLiteral("MOB"), QStringLiteral("Détaillé")),
                            trimmItem(QStringLiteral("MDL"), QStringLiteral("M2"), QStringLiteral("Compact"))});
    c->setTrimm(trimm);
    // Id "1" is also the search id a list starts with, so "Ordres ouverts" is in bold until
    // another request is chosen.
    c->requetes = items({trimmItem(QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("Ordres ouverts")),
                         trimmItem(QStringLiteral("R"), QStringLiteral("7"), QStringLiteral("Ordres du mois"))});
    return c;
}

// A plain list restricted on the server.
amf::Ptr<Serveur_Suivi_Content> restrictedAnswer(const QStringList &names)
{
    auto c = content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2"))}, QStringLiteral("liste"),
                     QStringLiteral("sal_sv.w"));
    // This value makes a list that is not a tracking list leave its filtering to the server. Tests
    // that need the other behaviour overwrite it on the returned answer.
    c->Modele()->modeListe = QStringLiteral("P");
    c->titre = QStringLiteral("Salariés");
    QList<amf::Value> rows;
    // Record ids follow the position in names and start again at 1 on each call. "Bruno" is record
    // 2 in a list of three but record 1 when it is returned alone.
    int id = 1;
    for (const QString &n : names)
        rows.append(rowValue({n, QStringLiteral("Lyon")}, QString::number(id++)));
    c->donnees = amf::makeList(rows);
    return c;
}

QStringList column0(const QList<SuiviRow> &rows, int cell = 0)
{
    // Keeps the order of the rows it is given, so comparing the result checks the sort as well as
    // the content. Despite the name it reads whichever cell is asked for.
    QStringList out;
    for (const SuiviRow &r : rows)
        out.append(r.cell(cell));
    return out;
}

// Tests go through open() or openTracking(), which return once the first answer is on screen, then
// drive the view directly. Forms the list opens are reached with form() and ended with
// closeForm(), which sets what the list gets back.
class SuiviViewToolsTest : public suivitest::SuiviScreenTest
{
protected:
    SuiviView *open(const amf::Ptr<Serveur_Suivi_Content> &answer, const MenuEntry &e)
    {
        // Set before the push, since the view asks for its rows on opening. The gateway goes on
        // giving this answer to later reloads until a test sets another.
        gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(answer)));
        nav->pushView([] { return static_cast<ui::View *>(new FormSeamList); }, QVariant::fromValue(e));
        auto *view = qobject_cast<SuiviView *>(active());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a pointer can't do. Callers therefore check the result for null themselves.
        EXPECT_TRUE(view);
        if (!view)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->suiviContent && !view->isWaiting(); }, 5000));
        // Watches the filtered model for the rest of the test and aborts the run on an
        // inconsistent signal or index, so filtering and merging are checked even where no line
        // asserts it. Opening another list replaces the tester.
        tester = std::make_unique<QAbstractItemModelTester>(view->shownModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return view;
    }
    // A default argument is evaluated at each call, so each list gets its own fresh answer and a
    // test that changes one does not affect the next.
    SuiviView *openTracking(const amf::Ptr<Serveur_Suivi_Content> &answer = trackingAnswer())
    {
        return open(answer, menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("otv_n")));
    }

    // The focus enters the row list (a tap on it).
    static void focusRows(SuiviView *view)
    {
        // Sent straight to the list, so the handler has run when this returns and the window need
        // not be active. sendEvent does not take ownership, which is why the event can live on the
        // stack.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(view->list(), &in);
    }

    static void type(SuiviView *view, const QString &text)
    {
        // Clearing and then clicking the keys one by one passes through the shorter texts too:
        // "paris" is filtered as "p", "pa" and so on. The result must be right after a chain of
        // changes, not just after one.
        view->searchTextInput()->clear();
        QTest::keyClicks(view->searchTextInput(), text);
    }


    // The stand-in form the list pushed, and what it was opened with.
    StandInForm *form() const { return dynamic_cast<StandInForm *>(active()); }
    QVariantMap formRequest() const { return form() ? form()->data().toMap() : QVariantMap(); }
    amf::Ptr<Client_Fiche_Config> formConfig() const
    {
        return formRequest().value(QStringLiteral("ficheConfig")).value<amf::Ptr<Client_Fiche_Config>>();
    }
    // The form pops, handing back these rows the way the form screen does.
    void closeForm(const QList<amf::Value> &rows, bool isRecherche, bool withContent = true)
    {
        // A failure here leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(form());
        QVariantMap returned;
        // Without content the key is still present but holds an invalid value. That is a form
        // closed without a validation answer, which differs from an answer with an empty row list.
        if (withContent) {
            auto c = RemoteObjectFactory::serveur_suivi_content();
            c->donnees = amf::makeList(rows);
            returned.insert(QStringLiteral("suiviReturn"), QVariant::fromValue(c));
        } else {
            returned.insert(QStringLiteral("suiviReturn"), QVariant());
        }
        returned.insert(QStringLiteral("isRecherche"), isRecherche);
        // Must be set before the pop, as that is when the return object is asked for.
        form()->returned = returned;
        nav->popView();
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(SuiviViewToolsTest, FilterHidesRowsThroughTheModel)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    view->magnifierButton()->click();
    EXPECT_TRUE(view->isSearchBarOpen());
    EXPECT_TRUE(view->searchTextInput()->isVisible());
    EXPECT_FALSE(view->menuButton()->isVisible());

    int resets = 0;
    // Resets are counted on both models. A filter that rebuilt the rows would show the same result
    // but lose the list's selection and scroll position.
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, [&resets] { ++resets; });
    QObject::connect(view->shownModel(), &QAbstractItemModel::modelReset, view, [&resets] { ++resets; });
    int removed = 0;
    QObject::connect(view->shownModel(), &QAbstractItemModel::rowsRemoved, view, [&removed] { ++removed; });
    // Terms are lowercased and must hold together, and a leading "-" excludes. OT1 (Lyon) and OT5
    // (Lille) pass; OT2 is a Dupont too, but its town is Paris.
    type(view, QStringLiteral("Dupont -paris"));
    EXPECT_EQ(column0(view->shownRows()), QStringList({"OT1", "OT5"}));
    // The filter works on the shown model alone; the held rows stay at five.
    EXPECT_EQ(view->model()->rowCount(), 5);
    EXPECT_EQ(resets, 0) << "filtering rebuilt the rows";
    EXPECT_GT(removed, 0);
    EXPECT_EQ(view->_dataFiltreValue, QStringLiteral("dupont -paris"));
    EXPECT_EQ(view->_dataFiltreArray, QStringList({"dupont", "-paris"}));
    saveScreenshot(QStringLiteral("suivi-filter.png"));

    // A record id is found in its trailing cell.
    type(view, QStringLiteral("104"));
    EXPECT_EQ(column0(view->shownRows()), QStringList({"OT4"}));
    // A tap reads the row shown there, not the one held at that place.
    view->onItemClick(0);
    EXPECT_EQ(view->currentRecid, QStringLiteral("104"));
    // The tap opened the row's popup, which is taken away before the focus moves into the rows.
    ZunoPopupManager::removePopup();

    // The focus entering the rows closes the bar; the filter stays.
    focusRows(view);
    WAIT_UNTIL(!view->isSearchBarOpen());
    EXPECT_FALSE(view->searchTextInput()->isVisible());
    EXPECT_TRUE(view->menuButton()->isVisible());
    EXPECT_EQ(view->shownModel()->rowCount(), 1);

    // A reload resets the input to the restriction (""): the filter goes with it.
    const int before = listCalls();
    view->refreshQuery();
    WAIT_UNTIL(listCalls() > before && !view->isWaiting());
    EXPECT_EQ(view->searchTextInput()->text(), QString());
    EXPECT_EQ(view->shownModel()->rowCount(), 5);
}

TEST_F(SuiviViewToolsTest, ListProcessRunsOnTheShownRowsInOrder)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    view->openSearchState();
    type(view, QStringLiteral("paris"));
    // An empty answer is enough: the test looks at what was sent, not at what comes back.
    gateway.answer(QStringLiteral("suiviTraitement"), amf::Value(amf::ObjectPtr(RemoteObjectFactory::serveur_reponse())));
    // The popup lists the one process meant for the list as a whole, not the one offered on a row.
    view->menuTrt()->trigger();
    EXPECT_EQ(popupLabels(), QStringList({"Relance groupée"}));
    choose(QStringLiteral("Relance groupée"));
    WAIT_UNTIL(!gateway.calls(QStringLiteral("suiviTraitement")).isEmpty());
    const auto trt = gateway.calls(QStringLiteral("suiviTraitement")).last().argument(1).as<Client_Suivi_Traitement>();
    ASSERT_TRUE(trt && trt->enregistrements);
    QStringList sent;
    for (const amf::Value &v : trt->enregistrements->dense) {
        // ligne is the place among the shown rows, counted from 1. OT2 and OT3 are second and
        // third in the model, yet go out as 102/1 and 103/2.
        const auto g = v.as<Client_Enregistrement_Grid>();
        sent.append(g->recid + QLatin1Char('/') + QString::number(g->ligne));
    }
    EXPECT_EQ(sent, QStringList({"102/1", "103/2"}));
}

TEST_F(SuiviViewToolsTest, RestrictedListAsksTheServer)
{
    SuiviView *view = open(restrictedAnswer({"Alain", "Bruno", "Chloé"}), menuEntry(QStringLiteral("LST"), QStringLiteral("sal_sv")));
    ASSERT_TRUE(view);
    view->openSearchState();
    EXPECT_TRUE(view->searchButton()->isVisible());
    // "zz" matches no row, so a local filter would empty the list. Three rows left prove that
    // typing alone does nothing here.
    type(view, QStringLiteral("zz"));
    EXPECT_EQ(view->shownModel()->rowCount(), 3) << "typing filtered a list restricted on the server";

    auto narrowed = restrictedAnswer({"Bruno"});
    // Another title on the answer shows whether more than the rows was taken from it.
    narrowed->titre = QStringLiteral("Autre titre");
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(narrowed)));
    type(view, QStringLiteral("bru"));
    const int before = listCalls();
    view->searchButton()->click();
    // This search runs without the waiting state or its popup. The test therefore waits for the
    // row count, since isWaiting() is already false before the answer comes.
    EXPECT_FALSE(view->isWaiting());
    EXPECT_FALSE(ctx->isWaitPopupShown());
    WAIT_UNTIL(view->model()->rowCount() == 1);
    EXPECT_EQ(listCalls(), before + 1);
    EXPECT_EQ(lastListRequest()->restrict, QStringLiteral("bru"));
    EXPECT_EQ(view->model()->rowAt(0).cell(0), QStringLiteral("Bruno"));
    EXPECT_EQ(view->title(), QStringLiteral("Salariés")) << "only the rows are taken";
    EXPECT_TRUE(boxes().isEmpty());
    WAIT_UNTIL(!view->isSearchBarOpen());

    // Later reloads keep the restriction, and the input shows it.
    view->refreshQuery();
    WAIT_UNTIL(listCalls() == before + 2 && !view->isWaiting());
    EXPECT_EQ(lastListRequest()->restrict, QStringLiteral("bru"));
    EXPECT_EQ(view->searchTextInput()->text(), QStringLiteral("bru"));
    // The gateway still gives the narrowed answer, so one row is expected after the reload.
    EXPECT_EQ(view->shownModel()->rowCount(), 1);
}

TEST_F(SuiviViewToolsTest, WhichListsFilterWhileTyping)
{
    struct Case
    {
        const char *kind;
        bool model;
        // Replaces the "P" that restrictedAnswer sets. It matters just for the lists that are not
        // tracking lists: the first case has "P" and filters all the same.
        const char *modeListe;
        bool filters;
    } cases[] = {
        {"MSUIVI", true, "P", true}, // a tracking list always
        {"LST", true, "", true},
        {"LST", true, "P", false}, // restricted on the server
        {"LST", false, "", false}, // no model
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.modeListe + (c.model ? "" : " no model"));
        auto answer = restrictedAnswer({"Alain", "Bruno"});
        answer->Modele()->modeListe = QString::fromLatin1(c.modeListe);
        SuiviView *view = open(answer, menuEntry(QString::fromLatin1(c.kind), QStringLiteral("sal_sv")));
        ASSERT_TRUE(view);
        // The list is opened with a model and then given an answer without one directly, so the
        // check concerns how such an answer is handled and not how the list opens.
        if (!c.model) {
            auto bare = restrictedAnswer({"Alain", "Bruno"});
            bare->setModele(nullptr);
            view->onGetSuiviResult(bare);
        }
        view->openSearchState();
        type(view, QStringLiteral("bruno"));
        EXPECT_EQ(view->filtersLocally(), c.filters);
        // "bruno" matches one of the two rows, so 1 means the filter ran in the view and 2 that it
        // was left to the server.
        EXPECT_EQ(view->shownModel()->rowCount(), c.filters ? 1 : 2);
        // The list is popped and its leaving waited for, so the next case does not find this one
        // still on top.
        nav->popView();
        WAIT_UNTIL(active() != view);
    }
}

TEST_F(SuiviViewToolsTest, LookupSearchesAgainWithTheBarOpen)
{
    // Restricted on the server ("P": only the rows are taken) or not (the
    // whole answer is handled again), the lookup bar stays open.
    for (const QString &modeListe : {QStringLiteral("P"), QString()}) {
        SCOPED_TRACE(modeListe.toStdString());
        auto *host = new ui::View;
        // The lambda hands out this one object, and the end of the loop compares active() with it.
        // It therefore has to survive being covered by the list.
        host->setDestructionPolicy(ui::DestructionPolicy::Never);
        nav->pushView([host] { return host; });
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sType = QStringLiteral("liste");
        config->sProg = QStringLiteral("sal_sv");
        config->sMod = QStringLiteral("");
        config->restrict = QStringLiteral("");
        config->maxRows = 50;
        auto first = restrictedAnswer({"Alain", "Bruno"});
        first->Modele()->modeListe = modeListe;
        gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(first)));
        // Opens the view itself rather than through open(), as a lookup takes a request with its
        // own configuration and the object that asked for it. The QPointer becomes null should
        // that object go first.
        nav->pushView<SuiviView>(QVariant::fromValue(SuiviLookupRequest{config, true}),
                                 QVariant::fromValue(QPointer<QObject>(host)));
        auto *view = qobject_cast<SuiviView *>(active());
        ASSERT_TRUE(view);
        WAIT_UNTIL(view->suiviContent && !view->isWaiting());
        EXPECT_TRUE(view->isSearchBarOpen());
        auto again = restrictedAnswer({"Alain"});
        again->Modele()->modeListe = modeListe;
        again->titre = QStringLiteral("Salariés trouvés");
        gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(again)));
        type(view, QStringLiteral("al"));
        const int before = listCalls();
        view->searchButton()->click();
        // Both conditions are needed: the call is counted when the request arrives, which is
        // before its rows are shown.
        WAIT_UNTIL(listCalls() == before + 1 && view->model()->rowCount() == 1);
        EXPECT_EQ(lastListRequest()->restrict, QStringLiteral("al"));
        // With "P" the title of the first answer stays, because just the rows are taken. With an
        // empty modeListe the second answer is handled in full and brings "Salariés trouvés".
        EXPECT_EQ(view->title(), modeListe.isEmpty() ? QStringLiteral("Salariés trouvés") : QStringLiteral("Salariés"));
        // Gives a close that was put off to the event loop time to happen; checking at once could
        // pass too early.
        QTest::qWait(20);
        EXPECT_TRUE(view->isSearchBarOpen());
        EXPECT_EQ(view->searchTextInput()->text(), QStringLiteral("al"));
        // The same focus change closes the bar of an ordinary list.
        focusRows(view);
        QTest::qWait(20);
        EXPECT_TRUE(view->isSearchBarOpen()) << "the lookup bar closed";
        nav->popView();
        WAIT_UNTIL(active() == host);
        nav->popView();
        WAIT_UNTIL(active() != host);
    }
}

TEST_F(SuiviViewToolsTest, PullReloadsPastAQuarter)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    QWidget *viewport = view->list()->viewport();
    ASSERT_GT(view->list()->height(), 0);
    // Waits for the list to spring back, then a little longer, so a second request that comes late
    // is still counted by the checks that follow.
    auto settle = [&] {
        WAIT_UNTIL(fingerpull::atRest(view->list()));
        QTest::qWait(50);
    };
    // The server answers at once: one pull, one request, measured on the
    // finger's travel.
    const int before = listCalls();
    // 0.20 stays under the quarter and starts nothing; 0.30 passes it and makes one request.
    fingerpull::pull(view->list(), 0.20);
    settle();
    EXPECT_EQ(listCalls(), before);
    EXPECT_FALSE(view->isWaiting());
    fingerpull::pull(view->list(), 0.30);
    WAIT_UNTIL(listCalls() == before + 1);
    settle();
    EXPECT_EQ(listCalls(), before + 1);
    // The answer comes while the finger is still down and pulling on.
    {
        fingerpull::Finger finger(view->list());
        finger.moveTo(0.30);
        // The answer is in and the wait is over while the finger is still down, so the waiting
        // state no longer holds back a second request.
        WAIT_UNTIL(listCalls() == before + 2 && !view->isWaiting());
        // Going further, back and further again stays one touch. The single request of that touch
        // was made at 0.30, so the count must not move.
        finger.moveTo(0.45);
        finger.moveTo(0.30);
        finger.moveTo(0.60);
        finger.lift();
    }
    settle();
    EXPECT_EQ(listCalls(), before + 2);

    // While the wait shows, pulls and pinches start nothing.
    gateway.delay(QStringLiteral("suiviGetSuivi"), 3000);
    fingerpull::pull(view->list(), 0.30);
    EXPECT_TRUE(view->isWaiting());
    WAIT_UNTIL(listCalls() == before + 3);
    settle();
    // If the wait were already over, the pull and the pinch below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(view->isWaiting());
    fingerpull::pull(view->list(), 0.50);
    view->onZoom();
    QTest::qWait(50);
    EXPECT_EQ(listCalls(), before + 3);
    gateway.delay(QStringLiteral("suiviGetSuivi"), 0);
    WAIT_UNTIL(!view->isWaiting());
    // A reload that had been queued during the wait would start once the answer is in; this leaves
    // it time to show up in the count.
    QTest::qWait(50);
    EXPECT_EQ(listCalls(), before + 3);

    // A pinch on the rows reloads once, then not before the next answer.
    EXPECT_TRUE(view->listensForPinch());
    gateway.delay(QStringLiteral("suiviGetSuivi"), 300);
    // The gesture event keeps a pointer to the pinch and does not own it, so both can live on the
    // stack for this one synchronous send.
    QPinchGesture pinch;
    QGestureEvent gesture({&pinch});
    QCoreApplication::sendEvent(viewport, &gesture);
    // Listening stops as soon as the pinch is handled, before the answer. A pinch goes on sending
    // events, and each could otherwise start a reload.
    EXPECT_FALSE(view->listensForPinch());
    // Called directly, past the listening switch: the wait alone must be enough to refuse it. The
    // count stays at before + 4.
    view->onZoom();
    WAIT_UNTIL(listCalls() == before + 4);
    WAIT_UNTIL(!view->isWaiting());
    gateway.delay(QStringLiteral("suiviGetSuivi"), 0);
    EXPECT_EQ(listCalls(), before + 4);
    EXPECT_TRUE(view->listensForPinch());
}

TEST_F(SuiviViewToolsTest, BackClosesThePopupFirst)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    view->onItemClick(0);
    ASSERT_TRUE(popup());
    // The screen's own button leaves the list at once, popup and all. The Back key below takes two
    // presses for the same.
    view->backButton()->click();
    WAIT_UNTIL(active() != view);
    EXPECT_FALSE(ZunoPopupManager::currentPopup());

    // The Back key closes the popup and keeps the list; the next one leaves.
    view = openTracking();
    ASSERT_TRUE(view);
    view->menuMdl()->trigger();
    ASSERT_TRUE(popup());
    window->dispatchKey(Qt::Key_Back);
    EXPECT_FALSE(ZunoPopupManager::currentPopup());
    EXPECT_EQ(active(), view);
    window->dispatchKey(Qt::Key_Back);
    WAIT_UNTIL(active() != view);

    // The Search key opens the bar.
    view = openTracking();
    ASSERT_TRUE(view);
    window->dispatchKey(Qt::Key_Search);
    EXPECT_TRUE(view->isSearchBarOpen());
}

TEST_F(SuiviViewToolsTest, ModelsAndRequestsPopups)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    QStringList bold;
    view->menuMdl()->trigger();
    EXPECT_EQ(popupLabels(&bold), QStringList({"Détaillé", "Compact"}));
    EXPECT_EQ(popup()->title(), QStringLiteral("Mod\u00e8les"));
    EXPECT_EQ(bold, QStringList({"Détaillé"}));
    saveScreenshot(QStringLiteral("suivi-models-popup.png"));

    // The bold entry follows the model named in the answer, so the server has to confirm M2 for
    // "Compact" to be in bold afterwards.
    auto other = trackingAnswer();
    other->Modele()->modeleId = QStringLiteral("M2");
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(other)));
    const int before = listCalls();
    choose(QStringLiteral("Compact"));
    EXPECT_TRUE(view->isWaiting());
    WAIT_UNTIL(listCalls() == before + 1 && !view->isWaiting());
    EXPECT_EQ(lastListRequest()->sMod, QStringLiteral("M2"));
    EXPECT_EQ(view->sMod, QStringLiteral("M2"));
    view->menuMdl()->trigger();
    // Emptied first, so that what it holds comes from this popup and not from the one before.
    bold.clear();
    popupLabels(&bold);
    EXPECT_EQ(bold, QStringList({"Compact"}));
    ZunoPopupManager::removePopup();

    view->menuRequ()->trigger();
    bold.clear();
    EXPECT_EQ(popupLabels(&bold), QStringList({"Ordres ouverts", "Ordres du mois"}));
    EXPECT_EQ(bold, QStringList({"Ordres ouverts"}));
    choose(QStringLiteral("Ordres du mois"));
    WAIT_UNTIL(listCalls() == before + 2 && !view->isWaiting());
    // The chosen request travels as its id: "Ordres du mois" is entry "7".
    EXPECT_EQ(lastListRequest()->sParametres, QStringLiteral("7"));

    // No Trimm, no requests: empty popups.
    auto bare = trackingAnswer();
    bare->setTrimm(nullptr);
    bare->requetes = nullptr;
    // Handed to the view directly, without a request. Each of the three menus must then open with
    // nothing in it rather than fail on the null lists.
    view->onGetSuiviResult(bare);
    for (QAction *entry : {view->menuTrt(), view->menuMdl(), view->menuRequ()}) {
        entry->trigger();
        EXPECT_TRUE(popupLabels().isEmpty());
        ZunoPopupManager::removePopup();
    }
}

TEST_F(SuiviViewToolsTest, UnavailableRememberedModelOpensTheModels)
{
    auto answer = trackingAnswer();
    // An id that is not among the answer's models, MOB and M2.
    answer->Modele()->modeleId = QStringLiteral("GONE");
    SuiviView *view = openTracking(answer);
    ASSERT_TRUE(view);
    // The message and the models popup are both there at once, so the user can pick another model,
    // and the title of the answer is not shown.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Mod\u00e8le indisponible"));
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->title(), QStringLiteral("Mod\u00e8les"));
    EXPECT_EQ(view->title(), QStringLiteral("Pas de mod\u00e8le"));
}

TEST_F(SuiviViewToolsTest, NewRecordOpensTheNewProgram)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->menuNew()->isEnabled());
    view->menuNew()->trigger();
    ASSERT_TRUE(form());
    EXPECT_EQ(formConfig()->programme, QStringLiteral("otv_new"));
    // State "C" goes with a null record id, as there is no record yet. The search form opens with
    // "M" and an id instead.
    EXPECT_EQ(formConfig()->etat, QStringLiteral("C"));
    EXPECT_TRUE(formConfig()->recid.isNull());
    EXPECT_FALSE(formRequest().value(QStringLiteral("isRecherche")).toBool());
    EXPECT_EQ(formRequest().value(QStringLiteral("parentSProg")).toString(), QStringLiteral("otv_n"));
    nav->popView();
    WAIT_UNTIL(active() == view);

    // Without "tnew" the rows' program; on the customers, the customer form.
    auto noNew = trackingAnswer();
    noNew->Trimm()->menus = items({trimmItem(QStringLiteral("M"), QStringLiteral("topen"), QStringLiteral("Ouvrir"), QString(), QStringLiteral("otv_fi"))});
    SuiviView *other = open(noNew, menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("otv_b")));
    ASSERT_TRUE(other);
    // Emptied so that newFiche() has to fall back on the rows' program, which "topen" gives as
    // otv_fi.
    other->ficheNewSProg.clear();
    other->newFiche();
    ASSERT_TRUE(form());
    EXPECT_EQ(formConfig()->programme, QStringLiteral("otv_fi"));
    nav->popView();
    WAIT_UNTIL(active() == other);
    // Changed on the held answer, because newFiche() reads the program when it is called. For
    // clt_sv the customer form wins over otv_fi and gets the current model.
    other->suiviContent->programme = QStringLiteral("clt_sv");
    other->newFiche();
    ASSERT_TRUE(form());
    EXPECT_EQ(formConfig()->programme, QStringLiteral("clt_maj.w"));
    EXPECT_EQ(formConfig()->modele, QStringLiteral("MOB"));
    EXPECT_EQ(formConfig()->etat, QStringLiteral("C"));
}

TEST_F(SuiviViewToolsTest, StoredSortOrdersTheRows)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    const int calls = listCalls();
    view->menuFilt()->trigger();
    auto *sort = qobject_cast<SortView *>(active());
    ASSERT_TRUE(sort);
    // Check Ville (COL3), then N° (COL1).
    auto check = [&](const QString &nom) {
        // Looked up by nom rather than by a fixed index, so the order in which the sort screen
        // lists the columns does not matter here.
        const QList<SortColumnEntry> entries = sort->entries()->entries();
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).nom == nom)
                sort->entries()->setChecked(i, true);
    };
    // The order of checking is the order of the sort: Ville decides, and N° settles equal towns.
    check(QStringLiteral("COL3"));
    check(QStringLiteral("COL1"));
    sort->okButton()->click();
    WAIT_UNTIL(active() == view);
    EXPECT_EQ(listCalls(), calls) << "the return shows the held answer again";
    // Lille, Lyon, Nantes, then the two Paris rows, where OT2 comes before OT3 by its number.
    EXPECT_EQ(column0(view->shownRows()), QStringList({"OT5", "OT1", "OT4", "OT2", "OT3"}));

    // The same order comes with every answer of that model; a filter keeps it.
    view->refreshQuery();
    WAIT_UNTIL(listCalls() == calls + 1 && !view->isWaiting());
    view->openSearchState();
    type(view, QStringLiteral("dupont"));
    EXPECT_EQ(column0(view->shownRows()), QStringList({"OT5", "OT1", "OT2"}));

    // Cancel stores nothing more.
    const auto stored = ctx->suiviFiltres.value(SortChoice::key(*view->suiviContent));
    view->menuFilt()->trigger();
    sort = qobject_cast<SortView *>(active());
    ASSERT_TRUE(sort);
    sort->cancelButton()->click();
    WAIT_UNTIL(active() == view);
    EXPECT_EQ(ctx->suiviFiltres.value(SortChoice::key(*view->suiviContent)), stored);
}

TEST_F(SuiviViewToolsTest, NotificationsNewestFirst)
{
    // The day comes first in these texts, so comparing them as they are would put 30/01 after
    // 01/02. The three pairs check the month, the time and the year in turn.
    EXPECT_GT(SuiviView::notificationKey(QStringLiteral("01/02/2026\n08:00:00")),
              SuiviView::notificationKey(QStringLiteral("30/01/2026\n23:59:59")));
    EXPECT_GT(SuiviView::notificationKey(QStringLiteral("30/01/2026\n10:05:00")),
              SuiviView::notificationKey(QStringLiteral("30/01/2026\n09:59:59")));
    EXPECT_GT(SuiviView::notificationKey(QStringLiteral("01/01/2027\n00:00:00")),
              SuiviView::notificationKey(QStringLiteral("31/12/2026\n23:59:59")));

    auto c = content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2"))}, QStringLiteral("suivi"),
                     QStringLiteral("not_sv.w"));
    c->Modele()->modeleId = QString();
    c->donnees = amf::makeList({rowValue({"30/01/2026\n09:00:00", "a"}, "1"), rowValue({"01/02/2026\n08:00:00", "b"}, "2"),
                                rowValue({"30/01/2026\n17:30:00", "c"}, "3")});
    SuiviView *view = open(c, menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("not_sv.w")));
    ASSERT_TRUE(view);
    // Read from the second column: b is of 1 February, then c at 17:30 and a at 09:00 on 30
    // January.
    EXPECT_EQ(column0(view->shownRows(), 1), QStringList({"b", "c", "a"}));
}

TEST_F(SuiviViewToolsTest, FormReturnsAreMergedOverHiddenRowsToo)
{
    SuiviView *view = openTracking();
    ASSERT_TRUE(view);
    view->openSearchState();
    type(view, QStringLiteral("dupont"));
    ASSERT_EQ(view->shownModel()->rowCount(), 3);

    // Open a row's form; it comes back with rows of its validation answer.
    view->onItemClick(0);
    choose(QStringLiteral("Ouvrir"));
    ASSERT_TRUE(form());
    EXPECT_EQ(formConfig()->recid, QStringLiteral("101"));
    const int calls = listCalls();
    // A minus sign before the record id asks for a removal: "-103" takes out record 103. The last
    // row has an unknown id, 999, and finds OT4 through its key K104.
    closeForm({rowValue({"OT1", "Dupont", "GRENOBLE"}, "101"),   // replaced in place
               rowValue({"OT3", "Martin", "PARIS"}, "-103"),      // removed, though hidden
               rowValue({"OT9", "Dupont", "DIJON"}, "109", ""),   // appended
               rowValue({"OT4b", "Dupont", "NANTES"}, "999", "K104")}, // replaces by its key
              false);
    WAIT_UNTIL(active() == view && !view->isWaiting());
    // The returned rows are merged into the held answer; the server is not asked again.
    EXPECT_EQ(listCalls(), calls);
    const QStringList all = column0(view->model()->rows(), 2);
    // Replaced rows keep their place, so Nantes stays ahead of Lille even though its record id
    // changed, and the new row goes to the end.
    EXPECT_EQ(all, QStringList({"GRENOBLE", "PARIS", "NANTES", "LILLE", "DIJON"}));
    EXPECT_EQ(column0(view->model()->rows()), QStringList({"OT1", "OT2", "OT4b", "OT5", "OT9"}));
    // The answer shown again resets the input, and the filter with it.
    EXPECT_EQ(view->searchTextInput()->text(), QString());
    EXPECT_EQ(view->shownModel()->rowCount(), 5);

    // The form's callback during validation and its return merge the same
    // rows: the second changes nothing.
    view->onItemClick(0);
    choose(QStringLiteral("Ouvrir"));
    ASSERT_TRUE(form());
    const QList<amf::Value> again{rowValue({"OT1", "Dupont", "VALENCE"}, "101")};
    auto during = RemoteObjectFactory::serveur_suivi_content();
    during->donnees = amf::makeList(again);
    during->requetes = items({trimmItem(QStringLiteral("R"), QStringLiteral("9"), QStringLiteral("Nouvelle requête"))});
    // Called while the form is still on top, as the form would do during its validation.
    view->updateData(during);
    const QStringList merged = column0(view->model()->rows(), 2);
    closeForm(again, false);
    WAIT_UNTIL(active() == view && !view->isWaiting());
    EXPECT_EQ(column0(view->model()->rows(), 2), merged);
    EXPECT_EQ(view->model()->rowAt(0).cell(2), QStringLiteral("VALENCE"));
    ASSERT_TRUE(view->suiviContent->requetes);
    // The two saved requests gave way to the one in the callback's answer. The form's return sets
    // rows only and leaves that list as it is.
    EXPECT_EQ(view->suiviContent->requetes->dense.size(), 1);

    // A form closed without a validation answer hands back no rows.
    view->onItemClick(0);
    choose(QStringLiteral("Ouvrir"));
    closeForm({}, false, false);
    WAIT_UNTIL(active() == view && !view->isWaiting());
    EXPECT_EQ(column0(view->model()->rows(), 2), merged);
}

// After a form hands back rows that move the others, the highlight is on
// the row that was processed, found by its record id or key; after a delete
// on none.
TEST_F(SuiviViewToolsTest, HighlightFollowsTheProcessedRow)
{
    auto answer = trackingAnswer();
    // Added before the list opens, so the row popup offers the delete used at the end.
    answer->Trimm()->menus->dense.append(
        amf::Value(amf::ObjectPtr(trimmItem(QStringLiteral("M"), QStringLiteral("tdel"), QStringLiteral("Supprimer")))));
    SuiviView *view = openTracking(answer);
    ASSERT_TRUE(view);
    auto highlighted = [view] {
        QStringList out;
        // The selected indexes count the shown rows, so they are read through shownRowAt and not
        // from the model.
        for (const QModelIndex &i : view->list()->selectionModel()->selectedIndexes())
            out.append(view->shownRowAt(i.row()).cell(0));
        return out;
    };
    EXPECT_EQ(highlighted(), QStringList{"OT1"}); // the first row at a first load

    struct Case
    {
        const char *what;
        // A place among the rows as the previous case left them. The cases build on one another,
        // so they can't be reordered or run alone.
        int tapped;
        QList<amf::Value> returned;
        QStringList shown;
        QStringList highlight;
    };
    // In the first case OT4 is tapped at place 3 and moves to 2 as OT1 goes. In the second it is
    // tapped at 2, comes back as record 904 with key K104, and moves to 1 as OT2 goes. Keeping the
    // index would highlight OT5 both times.
    const QList<Case> cases{
        {"rows removed before it", 3,
         {rowValue({"OT1", "Dupont", "LYON"}, "-101"), rowValue({"OT4", "Durand", "AGEN"}, "104")},
         {"OT2", "OT3", "OT4", "OT5"}, {"OT4"}},
        {"handed back under another record id, same key", 2,
         {rowValue({"OT4", "Durand", "VIENNE"}, "904", "K104"), rowValue({"OT2", "Dupont", "PARIS"}, "-102")},
         {"OT3", "OT4", "OT5"}, {"OT4"}},
        {"itself removed", 0, {rowValue({"OT3", "Martin", "PARIS"}, "-103")}, {"OT4", "OT5"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Goes through the list itself, so the highlight moves to the tapped row as it does for a
        // user.
        tapRow(view->list(), c.tapped);
        choose(QStringLiteral("Ouvrir"));
        ASSERT_TRUE(form());
        closeForm(c.returned, false);
        WAIT_UNTIL(active() == view && !view->isWaiting());
        EXPECT_EQ(column0(view->shownRows()), c.shown);
        EXPECT_EQ(highlighted(), c.highlight);
    }

    // A delete: confirmed, its answer opens a form that hands back the
    // removal; no row is highlighted, then or after.
    auto fenetre = RemoteObjectFactory::serveur_command_content();
    // An answer with this command makes the list open a form on otv_del, so the removal comes back
    // through the form's return and not in the answer itself.
    fenetre->type = QStringLiteral("fenetre");
    fenetre->fenProg = QStringLiteral("otv_del");
    auto reponse = RemoteObjectFactory::serveur_reponse();
    reponse->commandes = amf::makeList({amf::Value(amf::ObjectPtr(fenetre))});
    gateway.answer(QStringLiteral("suiviTraitement"), amf::Value(amf::ObjectPtr(reponse)));
    tapRow(view->list(), 1);
    ASSERT_EQ(highlighted(), QStringList{"OT5"});
    choose(QStringLiteral("Supprimer"));
    WAIT_UNTIL(!boxes().isEmpty());
    boxes().first()->yesBtn()->click();
    // Gone as soon as the delete is confirmed, before the server has answered.
    EXPECT_TRUE(highlighted().isEmpty());
    WAIT_UNTIL(form());
    closeForm({rowValue({"OT5", "Dupont", "LILLE"}, "-105")}, false);
    WAIT_UNTIL(active() == view && !view->isWaiting());
    EXPECT_EQ(column0(view->shownRows()), QStringList{"OT4"});
    EXPECT_TRUE(highlighted().isEmpty());
}

TEST_F(SuiviViewToolsTest, MergeTakesTheShownTwinAndKeepsTheStoredOrder)
{
    auto answer = trackingAnswer();
    // The first two rows share record id 101 and differ by key and client, so the id alone does
    // not say which is meant.
    answer->donnees = amf::makeList({rowValue({"OT1", "Martin", "LYON"}, "101", "KA"),
                                     rowValue({"OT2", "Dupont", "PARIS"}, "101", "KB"),
                                     rowValue({"OT3", "Durand", "NANTES"}, "103")});
    SuiviView *view = openTracking(answer);
    ASSERT_TRUE(view);
    view->openSearchState();
    type(view, QStringLiteral("dupont"));
    ASSERT_EQ(column0(view->shownRows()), QStringList({"OT2"}));
    // The first match is looked for among the rows shown first.
    auto returned = RemoteObjectFactory::serveur_suivi_content();
    // Key KX belongs to neither row, so the match is by record id. OT1 is first in the model, but
    // OT2 is the one the filter shows, and it is replaced.
    returned->donnees = amf::makeList({rowValue({"OT2", "Dupont", "ANNECY"}, "101", "KX")});
    view->updateData(returned);
    EXPECT_EQ(column0(view->model()->rows(), 2), QStringList({"LYON", "ANNECY", "NANTES"}));

    // With a stored sort by Ville, a replaced row takes its place by its key.
    SortColumnEntry byTown{QStringLiteral("Ville"), QStringLiteral("COL3"), true, 1};
    // A stored sort is applied when an answer is handled, so the held answer is run through again
    // to order the rows.
    ctx->suiviFiltres.insert(SortChoice::key(*view->suiviContent), SortChoice::toStored({byTown}));
    view->onGetSuiviResult(view->suiviContent);
    EXPECT_EQ(column0(view->model()->rows(), 2), QStringList({"ANNECY", "LYON", "NANTES"}));
    returned->donnees = amf::makeList({rowValue({"OT3", "Durand", "AGEN"}, "103")});
    view->updateData(returned);
    // OT3 was last with Nantes; as Agen it moves to the front instead of being replaced in place.
    EXPECT_EQ(column0(view->model()->rows(), 2), QStringList({"AGEN", "ANNECY", "LYON"}));
}

TEST_F(SuiviViewToolsTest, SearchFormTakesTheRowsAndKeepsItsId)
{
    auto answer = trackingAnswer();
    // With a search program set, the search button opens that form instead of asking the server
    // for the typed text.
    answer->programmeRecherche = QStringLiteral("otv_rech");
    SuiviView *view = openTracking(answer);
    ASSERT_TRUE(view);
    view->openSearchState();
    view->searchButton()->click();
    ASSERT_TRUE(form());
    EXPECT_EQ(formConfig()->programme, QStringLiteral("otv_rech"));
    // The search form gets the list's current search id as its record, "1" at the start.
    EXPECT_EQ(formConfig()->recid, QStringLiteral("1"));
    EXPECT_EQ(formConfig()->etat, QStringLiteral("M"));
    EXPECT_TRUE(formRequest().value(QStringLiteral("isRecherche")).toBool());
    // The form calls back with the id of its validated search.
    const auto callback = formRequest().value(QStringLiteral("searchCallBack")).value<SuiviSearchCallback>();
    ASSERT_TRUE(callback);
    // Gives the id before the form closes. It changes no rows; it is kept for the next reload,
    // which sends it as sParametres.
    callback(QStringLiteral("4711"));
    closeForm({rowValue({"OT7", "Leroy", "DIJON"}, "107")}, true);
    WAIT_UNTIL(active() == view && !view->isWaiting());
    // A return marked isRecherche replaces the rows, so the five held before are gone. A merge
    // would have left six.
    EXPECT_EQ(column0(view->model()->rows()), QStringList({"OT7"}));

    view->refreshQuery();
    WAIT_UNTIL(!view->isWaiting());
    EXPECT_EQ(lastListRequest()->sParametres, QStringLiteral("4711"));

    // None, "" and "null" count as "1".
    for (const QString &id : {QString(), QStringLiteral(""), QStringLiteral("null")}) {
        view->updateSearchId(id);
        EXPECT_EQ(view->suiviConfig->sParametres, QStringLiteral("1"));
    }
    // Without a search program the button does nothing.
    view->suiviContent->programmeRecherche = QStringLiteral("");
    view->openSearchState();
    view->searchButton()->click();
    EXPECT_EQ(active(), view);
}

TEST_F(SuiviViewToolsTest, ReturnedObjectsThatAreNoFormReturn)
{
    // Starts as true, so the check below shows that fromVariant itself sets it to false.
    bool ok = true;
    EXPECT_FALSE(FicheReturnObject::fromVariant(QVariant(), &ok).suiviReturn);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(FicheReturnObject::fromVariant(QVariant::fromValue(SuiviRow()), &ok).suiviReturn);
    EXPECT_FALSE(ok);
    QVariantMap wrong;
    // The map has the right keys but text where the content should be. It still counts as a form's
    // return, with no rows to take.
    wrong.insert(QStringLiteral("suiviReturn"), QStringLiteral("text"));
    wrong.insert(QStringLiteral("isRecherche"), true);
    const FicheReturnObject r = FicheReturnObject::fromVariant(wrong, &ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(r.suiviReturn);
    FicheReturnObject typed;
    typed.suiviReturn = RemoteObjectFactory::serveur_suivi_content();
    typed.isRecherche = true;
    // There and back through a QVariant, as a view's return object travels; both fields must
    // survive.
    const FicheReturnObject back = FicheReturnObject::fromVariant(typed.toVariant(), &ok);
    EXPECT_TRUE(ok && back.isRecherche);
    EXPECT_EQ(back.suiviReturn, typed.suiviReturn);
}

} // namespace
