/*
 * Drives the list screen against a scripted gateway: a test sets the answer or fault of a server
 * call, opens the list, taps rows or chooses popup entries, then reads the recorded calls and the
 * screen. An answer has to be set before the push or tap that sends its request. Results arrive
 * later, so they are awaited, and a fixed wait stands where the point is that nothing happens.
 * Popups and message boxes stay until they are closed, so tests dismiss them before they read the
 * next one.
 */
#include "platform/amf/Ptr.h"
#include "views/SuiviView.h"

#include "ScreensFixture.h"
#include "support/UrlCatcher.h"
#include "SuiviListFixture.h"
#include "frontal/remotevalues/Client_Enregistrement_Grid.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/amf/Object.h"
#include "views/FicheView.h"
#include "views/PlaceholderView.h"
#include "views/ScreenTargets.h"
#include "views/SuiviLookupRequest.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviItemDelegate.h"
#include "views/renderers/SuiviSamples.h"

#include "frontal/TrelmoTextInput.h"
#include "platform/ui/ScrollIndicator.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <QDesktopServices>
#include <QListView>
#include <QVariantMap>

namespace {

using namespace suivisamples;
using screens::ScreenTest;
using suivitest::items;
using suivitest::menuEntry;
using suivitest::trimmItem;

// Builds one command of a process answer. What fenProg and fenMod mean depends on the type:
// "navigate" carries its address in fenProg, while "navigateCrypted" uses both as arguments of a
// further server call.
amf::Value commandValue(const QString &type, const QString &fenProg = QString(), const QString &fenMod = QString())
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->fenProg = fenProg;
    c->fenMod = fenMod;
    return amf::Value(amf::ObjectPtr(c));
}

// Builds the answer to a process. Without commands it stands for a process that is done and asks
// nothing more of the screen.
amf::Value reponse(QList<amf::Value> commandes = {})
{
    auto r = RemoteObjectFactory::serveur_reponse();
    r->commandes = amf::makeList(std::move(commandes));
    return amf::Value(amf::ObjectPtr(r));
}

// A tracking list of three columns and three rows, with processes.
amf::Ptr<Serveur_Suivi_Content> trackingAnswer()
{
    auto c = content({column(QStringLiteral("COL1"), QString(), QStringLiteral("0|0|font:bold"), 200, QStringLiteral("N°")),
                      column(QStringLiteral("COL2"), QString(), QStringLiteral("200|0"), 177, QStringLiteral("Client")),
                      column(QStringLiteral("COL3"), QStringLiteral("VILLE"), QStringLiteral("0|30"), 377, QStringLiteral("Ville"))});
    c->titre = QStringLiteral("Ordres du jour");
    c->libelleRequete = QStringLiteral("Ordres ouverts");
    c->donnees = amf::makeList({amf::Value(rowArray({"OT1", "Martin", "LYON"}, {"101", "K101", "12,15"})),
                                amf::Value(rowArray({"OT2", "Durand", "PARIS"}, {"102", "K102", "16"})),
                                amf::Value(rowArray({"OT3", "Petit", "NANTES"}, {"103", "K103", QString()}))});
    auto trimm = RemoteObjectFactory::serveur_trimm();
    // Sent out of label order on purpose, b before a, so that the sorting of the popup can be
    // seen. For the first row, whose codes are 12 and 15, T3 fails for want of 16 and T4 fails on
    // its 0. T5 passes, as its -1 asks nothing and 15 is present.
    trimm->traitements = items({trimmItem(QStringLiteral("T"), QStringLiteral("T2"), QStringLiteral("b Clôturer"), QStringLiteral("12")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T1"), QStringLiteral("a Affecter"), QStringLiteral("12,15")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T3"), QStringLiteral("c Refuser"), QStringLiteral("12,16")),
                                trimmItem(QStringLiteral("T"), QStringLiteral("T4"), QStringLiteral("d Liste"), QStringLiteral("0")),
                                trimmItem(QStringLiteral("X"), QStringLiteral("T5"), QStringLiteral("e Libre"), QStringLiteral("-1,15"))});
    trimm->impressions = items({trimmItem(QStringLiteral("P"), QStringLiteral("P1"), QStringLiteral("Bon de livraison"), QStringLiteral(""))});
    // The condition 0 does not keep this entry out of the row popup, unlike the same condition on
    // the process T4.
    trimm->f2 = items({trimmItem(QStringLiteral("F"), QStringLiteral("F1"), QStringLiteral("Historique"), QStringLiteral("0"))});
    // These two entries are read as abilities of the list: "topen" names the form program used to
    // open a row and "tdel" enables deletion. No entry enables creation, so isNewEnabled stays
    // false.
    trimm->menus = items({trimmItem(QStringLiteral("M"), QStringLiteral("topen"), QStringLiteral("Ouvrir"), QString(), QStringLiteral("otv_fi")),
                          trimmItem(QStringLiteral("M"), QStringLiteral("tdel"), QStringLiteral("Supprimer"))});
    c->setTrimm(trimm);
    return c;
}

// Opens lists in the ways the tests need. The base fixture puts the context's current request and
// answer back after each test.
class SuiviViewTest : public suivitest::SuiviScreenTest
{
protected:
    // Pushes the list without waiting for its answer. The result is null when another screen ended
    // up active, and the expectation does not stop the test, so callers assert the pointer before
    // using it.
    SuiviView *openWith(const QVariant &data, const QVariant &context = {})
    {
        nav->pushView<SuiviView>(data, context);
        auto *view = qobject_cast<SuiviView *>(active());
        EXPECT_TRUE(view);
        return view;
    }

    // Opens a menu list and waits for its answer to be shown.
    SuiviView *openShown(const amf::Value &answer,
                         const MenuEntry &e = menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("otv_n"),
                                                        QStringLiteral("Ordres")))
    {
        gateway.answer(QStringLiteral("suiviGetSuivi"), answer);
        SuiviView *view = openWith(QVariant::fromValue(e));
        if (!view)
            return nullptr;
        // The content stays null until an answer has been accepted, which makes it the sign that
        // the rows are there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->suiviContent != nullptr; }, 5000));
        return view;
    }

    // Takes the total number of gateway calls of every kind, not the number of list requests. The
    // result is null if that total is not reached in time.
    amf::Ptr<Client_Suivi_Config> lastRequest(int count)
    {
        return gateway.waitForCalls(count) ? lastListRequest() : nullptr;
    }
};

TEST_F(SuiviViewTest, MenuEntriesSendTheirRequests)
{
    struct Case
    {
        // The kind and program of the menu entry come first; the remaining members are the request
        // expected from them.
        const char *kind;
        const char *menprog;
        const char *sType;
        const char *sProg;
        QString sMod;
        const char *sParametres;
    };
    // For "LSTFOR" the program text is split at the bars: "a|b|c" gives the program b, the second
    // part, and the whole text goes out as the parameters. The lower-case "lstfor" acts the same.
    // The other kinds send their program unchanged with the parameter 1. Only the first case
    // expects a model; the others expect a null one.
    const QList<Case> cases{
        {"MSUIVI", "clt_sv", "suivi", "clt_sv", QStringLiteral("MOB"), "1"},
        {"LSTFOR", "a|b|c", "liste", "b", QString(), "a|b|c"},
        {"lstfor", "x|y", "liste", "y", QString(), "x|y"},
        {"lst", "fa_sv.w", "liste", "fa_sv.w", QString(), "1"},
        {"msuivi", "otv_n", "suivi", "otv_n", QString(), "1"},
    };
    // Calls made before the loop are counted too, so the number awaited rises by one for each list
    // opened.
    int calls = int(gateway.calls().size());
    for (const Case &c : cases) {
        openWith(QVariant::fromValue(menuEntry(QString::fromLatin1(c.kind), QString::fromLatin1(c.menprog), QStringLiteral("T"))));
        const auto request = lastRequest(++calls);
        ASSERT_TRUE(request) << c.kind;
        EXPECT_EQ(request->sType, QLatin1String(c.sType)) << c.kind;
        EXPECT_EQ(request->sProg, QLatin1String(c.sProg)) << c.kind;
        EXPECT_EQ(request->sMod, c.sMod) << c.kind;
        // QString treats null and empty as equal, so the comparison above would not notice an
        // empty model sent in place of a null one.
        EXPECT_EQ(request->sMod.isNull(), c.sMod.isNull()) << c.kind;
        EXPECT_EQ(request->sParametres, QLatin1String(c.sParametres)) << c.kind;
        EXPECT_EQ(request->maxRows, 50);
        EXPECT_EQ(request->restrict, QStringLiteral(""));
        // These three go out empty but not null, the reverse of the fields checked after them.
        for (const QString *crc : {&request->crcStructure, &request->crcTrimm, &request->crcRequete}) {
            EXPECT_TRUE(!crc->isNull() && crc->isEmpty());
        }
        EXPECT_TRUE(request->sSuiviFrom.isNull());
        EXPECT_TRUE(request->sCles.isNull() && request->sRowId.isNull() && request->sDirection.isNull());
        // The first argument is the logged-in user.
        EXPECT_TRUE(gateway.calls(QStringLiteral("suiviGetSuivi")).last().argument(0).as<User>());
    }
}

// Answers the list cannot show: "Erreur Serveur", and the list closes.
TEST_F(SuiviViewTest, EmptyAnswersAreAServerError)
{
    // The right class with neither rows nor columns: its commands alone do not make it a list.
    auto onlyCommands = RemoteObjectFactory::serveur_suivi_content();
    onlyCommands->commandes = amf::makeList({commandValue(QStringLiteral("message"))});
    // A record of another class, as a process answers, with rows-like data.
    auto otherClass = RemoteObjectFactory::serveur_reponse();
    otherClass->commandes = amf::makeList({commandValue(QStringLiteral("message"))});
    // An object of a class the client does not know. Its title member must not be enough for it to
    // pass as a list.
    auto generic = amf::make<amf::GenericObject>(QStringLiteral("com.unknown.Answer"));
    generic->setExtraMember(QStringLiteral("titre"), amf::Value(QStringLiteral("Ordres")));
    const QList<std::pair<const char *, amf::Value>> cases{
        {"only commands", amf::Value(amf::ObjectPtr(onlyCommands))},
        {"a record of another class", amf::Value(amf::ObjectPtr(otherClass))},
        {"an object of an unknown class", amf::Value(amf::ObjectPtr(generic))},
        {"a text", amf::Value(QStringLiteral("Ordres"))},
    };
    for (const auto &[what, answer] : cases) {
        SCOPED_TRACE(what);
        gateway.answer(QStringLiteral("suiviGetSuivi"), answer);
        openWith(QVariant::fromValue(menuEntry(QStringLiteral("LST"), QStringLiteral("x_sv"), QStringLiteral("T"))));
        WAIT_UNTIL(!boxes().isEmpty());
        ASSERT_EQ(boxes().size(), 1); // a message command is not shown
        EXPECT_EQ(boxes().first()->title(), QStringLiteral("Erreur Serveur"));
        EXPECT_EQ(boxes().first()->icon(), Ressources::IC_CANCEL);
        EXPECT_EQ(boxes().first()->message(),
                  QStringLiteral("Une erreur est survenue sur le serveur. Consultez les logs AppServer."));
        // The list has closed itself, and the screen that was under it is active again.
        WAIT_UNTIL(active() && active()->objectName() == QStringLiteral("LoginView"));
        EXPECT_FALSE(ctx->isWaitPopupShown());
        // Closes the box so that the next case again starts with none and can expect exactly one.
        boxes().first()->okayBtn()->click();
        WAIT_UNTIL(boxes().isEmpty());
    }
}

TEST_F(SuiviViewTest, FaultKeepsTheRows)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->model()->rowCount(), 3);
    // Takes the place of the good answer for the same call, so the list is already filled when its
    // reload fails.
    gateway.fault(QStringLiteral("suiviGetSuivi"), QStringLiteral("Server.Error"), QStringLiteral("x"), QStringLiteral("d"));
    view->loadList();
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Erreur"));
    // The third argument of the fault, x, is the part shown to the user between quotes. Neither
    // the code "Server.Error" nor the detail d appears.
    EXPECT_EQ(boxes().first()->message(), QStringLiteral("Une erreur est survenue. Veuillez r\u00e9it\u00e9rer.\r\n'x'"));
    // A failed reload must leave the rows, and below it the title, as they were, and must end the
    // wait state.
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_FALSE(view->isWaiting());
    EXPECT_EQ(view->title(), QStringLiteral("Ordres du jour"));
}

TEST_F(SuiviViewTest, AnswerIsShown)
{
    auto answer = trackingAnswer();
    auto dyn = RemoteObjectFactory::pair();
    dyn->cle = QStringLiteral("COL2");
    // The number after the bar is the colour in decimal: 16711680 is 0xFF0000, the value expected
    // in colorDictionary for COL2.
    dyn->valeur = QStringLiteral("Rouge|16711680");
    answer->colonnesDyna = amf::makeList({amf::Value(amf::ObjectPtr(dyn))});
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(answer)));
    ASSERT_TRUE(view);
    // Watches the model for as long as the test runs and aborts it at the first breach of the
    // rules Qt sets for item models.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(view->sProg, QStringLiteral("otv_n.w"));
    EXPECT_EQ(view->sMod, QStringLiteral("MOB"));
    EXPECT_EQ(view->title(), QStringLiteral("Ordres du jour"));
    EXPECT_EQ(view->labelRequest()->text(), QStringLiteral("Ordres ouverts"));
    // Taken from the program of the "topen" menu entry in the answer.
    EXPECT_EQ(view->ficheOpenSProg, QStringLiteral("otv_fi"));
    EXPECT_TRUE(view->isDeleteEnabled);
    EXPECT_FALSE(view->isNewEnabled);
    EXPECT_EQ(view->tables().colorDictionary.value(QStringLiteral("COL2")), 0xFF0000u);
    // The first row is made current without any tap.
    EXPECT_EQ(view->list()->currentIndex().row(), 0);
    EXPECT_EQ(view->viewMenuItems().size(), 5);
    EXPECT_FALSE(ctx->isWaitPopupShown());
    EXPECT_EQ(ctx->currentSuiviContent(), view->suiviContent);

    // An empty title keeps the menu entry's; a "liste" keeps only the new entry.
    auto plain = trackingAnswer();
    // An empty title, not a null one, as the server may send it.
    plain->titre = QStringLiteral("");
    plain->setTrimm(nullptr);
    // This second list is pushed on top of the first, which stays open below it.
    SuiviView *list = openShown(amf::Value(amf::ObjectPtr(plain)),
                                menuEntry(QStringLiteral("LST"), QStringLiteral("fa_sv.W"), QStringLiteral("Factures")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("Factures"));
    EXPECT_EQ(list->sProg, QStringLiteral("fa_sv.w")); // a new request takes the program in lower case
    ASSERT_EQ(list->viewMenuItems().size(), 1);
    EXPECT_EQ(list->viewMenuItems().first(), list->menuNew());
    // Without Trimm the popup is empty, not an error.
    list->onItemClick(0);
    // The popup still opens when it has nothing to offer, so a tap on the row is answered in the
    // same way.
    ASSERT_TRUE(popup());
    EXPECT_TRUE(popupLabels().isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

// A long list shows a thin indicator, not a desktop scroll bar; dragging the
// indicator down to its end brings the last rows into view.
TEST_F(SuiviViewTest, DraggingTheScrollIndicatorReachesTheEndOfALongList)
{
    auto answer = trackingAnswer();
    QList<amf::Value> rows;
    // The ids run from 1000 to 1299 and the last row has index 299, which is looked for at the end
    // of the drag.
    for (int i = 0; i < 300; ++i)
        rows.append(amf::Value(rowArray({QStringLiteral("OT%1").arg(i), QStringLiteral("Client %1").arg(i),
                                         QStringLiteral("LYON")},
                                        {QString::number(1000 + i), QStringLiteral("K%1").arg(i), QString()})));
    answer->donnees = amf::makeList(std::move(rows));
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(answer)));
    ASSERT_TRUE(view);
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    SuiviList *list = view->list();
    WAIT_UNTIL(list->model()->rowCount() == 300);
    QScrollBar *bar = list->verticalScrollBar();
    // The range of the scroll bar is known only after the list has been laid out, and there is
    // nothing to drag until then.
    WAIT_UNTIL(bar->maximum() > 0);
    // The bar is hidden but still holds the scroll position, so the steps below read it to see how
    // far the list has moved.
    EXPECT_FALSE(bar->isVisible());
    ui::ScrollIndicator *indicator = ui::ScrollIndicator::of(list);
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    ASSERT_TRUE(indicator->isDraggable());
    // The indicator lies over the right edge of the rows and takes no width from them.
    EXPECT_EQ(indicator->geometry().right(), list->viewport()->geometry().right());
    EXPECT_EQ(bar->value(), 0);

    // Through the window, as a finger: it reaches whatever lies under it.
    QWindow *window = list->window()->windowHandle();
    // Turns a height inside the indicator into a point of the window. The thumb moves during the
    // drag, so its place is read again at each call.
    const auto at = [&](int y) { return indicator->mapTo(list->window(), QPoint(indicator->thumbRect().center().x(), y)); };
    QTest::mousePress(window, Qt::LeftButton, {}, at(indicator->thumbRect().center().y()));
    // Halfway down must give a position between both ends, which shows that the list follows the
    // finger and does not jump.
    QTest::mouseMove(window, at(indicator->height() / 2));
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), bar->maximum());
    // The last pixel inside the indicator, since heights count from 0.
    QTest::mouseMove(window, at(indicator->height() - 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(indicator->height() - 1));
    EXPECT_EQ(bar->value(), bar->maximum());
    // A point just above the lower edge of the view. If no row lay there, indexAt would give an
    // invalid index, whose row is -1.
    const QModelIndex last = list->indexAt(QPoint(10, list->viewport()->height() - 2));
    EXPECT_EQ(last.row(), 299);
    EXPECT_FALSE(indicator->isDragging());
}

TEST_F(SuiviViewTest, ProgramsGetTheirW)
{
    // A name that already ends in ".w" or ".W" is kept with its own case of letters. "a.wb" holds
    // ".w" without ending in it and gets no suffix either.
    for (const auto &[in, out] : QList<std::pair<QString, QString>>{{"otv_n", "otv_n.w"}, {"xx.W", "xx.W"},
                                                                   {"not_sv.w", "not_sv.w"}, {"a.wb", "a.wb"}})
        EXPECT_EQ(SuiviView::withW(in), out);
}

TEST_F(SuiviViewTest, UnavailableModel)
{
    auto answer = trackingAnswer();
    // The server offers only the model AUTRE, which is not the one this list has, so the list
    // cannot be shown as asked.
    answer->Trimm()->modeles = items({trimmItem(QStringLiteral("M"), QStringLiteral("AUTRE"), QStringLiteral("Autre"))});
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(answer)));
    ASSERT_TRUE(view);
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().last()->title(), QStringLiteral("Mod\u00e8le indisponible"));
    EXPECT_EQ(view->title(), QStringLiteral("Pas de mod\u00e8le"));
    // The answer did hold three rows; none may be shown without a model to lay them out.
    EXPECT_EQ(view->model()->rowCount(), 0);
}

TEST_F(SuiviViewTest, ConditionsOfProcesses)
{
    const QStringList codes{QStringLiteral("12"), QStringLiteral("15")};
    // Each condition is tried twice, once with the row codes 12 and 15 and once with no codes at
    // all.
    struct Case
    {
        const char *condition;
        bool withCodes;
        bool withoutCodes;
    };
    // Each positive code of a condition must be among the row's codes. So "12,16" fails with 12
    // and 15 because 16 is missing. A negative code asks nothing: "-1,15" comes down to 15, which
    // passes with the codes and fails without them. An empty condition passes for any row, and "0"
    // passes for neither.
    for (const Case &c : QList<Case>{{"12", true, false},
                                     {"12,15", true, false},
                                     {"12,16", false, false},
                                     {"0", false, false},
                                     {"-1", true, true},
                                     {"", true, true},
                                     {"-1,15", true, false},
                                     {"-2,-1", true, true}}) {
        EXPECT_EQ(SuiviView::conditionAllows(QLatin1String(c.condition), codes), c.withCodes) << c.condition;
        EXPECT_EQ(SuiviView::conditionAllows(QLatin1String(c.condition), {}), c.withoutCodes) << c.condition;
    }
    EXPECT_EQ(SuiviView::traitementType(QStringLiteral("P")), QStringLiteral("RPT"));
    EXPECT_EQ(SuiviView::traitementType(QStringLiteral("TM")), QStringLiteral("TRT"));
    EXPECT_EQ(SuiviView::traitementType(QStringLiteral("F")), QStringLiteral("F2"));
    // An unknown type is sent under a name of its own instead of an empty text.
    EXPECT_EQ(SuiviView::traitementType(QStringLiteral("X")), QStringLiteral("INCONNU"));
}

TEST_F(SuiviViewTest, RowPopupInOrder)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    // Goes through the list at a point on the screen, so the way from the tap to the row is tested
    // as well. Other tests call onItemClick directly.
    view->list()->tapAt(view->list()->visualRect(view->list()->model()->index(0, 0)).center());
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->title(), QStringLiteral("Fonctions"));
    // The groups keep a fixed order: menu entries, processes, prints, then the F2 entries. Only
    // the processes are sorted here, by label. "c Refuser" needs the code 16 and "d Liste" has the
    // condition 0, so both are missing.
    EXPECT_EQ(popupLabels(), (QStringList{"Ouvrir", "Supprimer", "a Affecter", "b Cl\u00f4turer", "e Libre",
                                          "Bon de livraison", "Historique"}));
    EXPECT_EQ(view->currentRecid, QStringLiteral("101"));
    // The sort stays on the answer's list.
    const auto first = RemoteObjectFactory::serveur_trimm_item(view->suiviContent->Trimm()->traitements->dense.first());
    // T2, "b Clôturer", came first from the server. Finding T1 in its place shows that the sort
    // changed the answer itself and not a copy made for the popup.
    EXPECT_EQ(first->libelle(), QStringLiteral("a Affecter"));

    // A row without codes: only items asking nothing of the row.
    ZunoPopupManager::removePopup();
    // The third row has null codes, so each process fails, even "-1,15", which still needs 15.
    view->onItemClick(2);
    EXPECT_EQ(popupLabels(), (QStringList{"Ouvrir", "Supprimer", "Bon de livraison", "Historique"}));
}

TEST_F(SuiviViewTest, PrintSendsTheRowAndSaysSo)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    // An empty command list is enough: the message comes from the print having been accepted, not
    // from a command of the server.
    gateway.answer(QStringLiteral("suiviTraitement"), reponse());
    view->onItemClick(0);
    choose(QStringLiteral("Bon de livraison"));
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Impression lanc\u00e9e"));
    EXPECT_EQ(boxes().first()->message(), QStringLiteral("La demande d'impression a bien \u00e9t\u00e9 prise en compte."));
    const auto calls = gateway.calls(QStringLiteral("suiviTraitement"));
    ASSERT_EQ(calls.size(), 1);
    // The second argument of the call describes the process and the rows it applies to.
    const auto trt = calls.first().argument(1).as<Client_Suivi_Traitement>();
    ASSERT_TRUE(trt);
    EXPECT_EQ(trt->type, QStringLiteral("RPT"));
    EXPECT_EQ(trt->valeur, QStringLiteral("P1"));
    EXPECT_EQ(trt->suiviProg, QStringLiteral("otv_n.w"));
    EXPECT_EQ(trt->suiviModel, QStringLiteral("MOB"));
    EXPECT_EQ(trt->dateSuivi, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(trt->etat, QStringLiteral("ouverture"));
    // Left null in this first request. A key is filled in only when a command of the server hands
    // one back, as the form request in ProcessCommandsOpenScreensAndLinks shows.
    EXPECT_TRUE(trt->cleExec.isNull());
    ASSERT_TRUE(trt->enregistrements);
    ASSERT_EQ(trt->enregistrements->dense.size(), 1);
    const auto grid = trt->enregistrements->dense.first().as<Client_Enregistrement_Grid>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->recid, QStringLiteral("101"));
    EXPECT_EQ(grid->cle, QStringLiteral("K101"));
    EXPECT_EQ(grid->ligne, 1);
    EXPECT_EQ(grid->mode, QStringLiteral("E"));
    // The list shows its own title again once the print has been dealt with.
    EXPECT_EQ(view->title(), QStringLiteral("Ordres du jour"));
}

TEST_F(SuiviViewTest, DeleteAsksFirst)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    gateway.answer(QStringLiteral("suiviTraitement"), reponse());
    view->onItemClick(1);
    choose(QStringLiteral("Supprimer"));
    WAIT_UNTIL(!boxes().isEmpty());
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Suppression"));
    boxes().first()->noBtn()->click();
    // Gives a wrongly sent deletion time to reach the gateway before its absence is checked.
    QTest::qWait(50);
    EXPECT_TRUE(gateway.calls(QStringLiteral("suiviTraitement")).isEmpty());

    // Choosing an entry ends with the popup, so the row is tapped again for the second try, this
    // time answered with yes.
    view->onItemClick(1);
    choose(QStringLiteral("Supprimer"));
    WAIT_UNTIL(!boxes().isEmpty());
    boxes().first()->yesBtn()->click();
    ASSERT_TRUE(gateway.waitForCalls(int(gateway.calls().size()) + 1));
    const auto trt = gateway.calls(QStringLiteral("suiviTraitement")).first().argument(1).as<Client_Suivi_Traitement>();
    ASSERT_TRUE(trt);
    EXPECT_EQ(trt->type, QStringLiteral("DEL"));
    // A deletion names no process; the type alone says what to do with the row.
    EXPECT_TRUE(trt->valeur.isNull());
    const auto grid = trt->enregistrements->dense.first().as<Client_Enregistrement_Grid>();
    EXPECT_EQ(grid->recid, QStringLiteral("102"));
    EXPECT_EQ(grid->cle, QStringLiteral("K102"));
    // No row stays selected after the deletion, so a later action cannot fall on the one just
    // removed.
    EXPECT_EQ(view->_selectedIndexEnreg, -1);
}

TEST_F(SuiviViewTest, ProcessCommandsOpenScreensAndLinks)
{
    ctx->dicoModels.insert(QStringLiteral("CLT_FI-"), QStringLiteral("MODCLIENT"));
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    // Collects the addresses the screen opens, so the test can read them and no browser starts. It
    // must exist before the first link is followed.
    UrlCatcher catcher;

    // "fenetre": the form screen, with the request of the process.
    auto fenetre = RemoteObjectFactory::serveur_command_content();
    fenetre->type = QStringLiteral("fenetre");
    fenetre->fenProg = QStringLiteral("otv_maj");
    fenetre->fenMod = QStringLiteral("M1");
    fenetre->fenEtat = QStringLiteral("M");
    fenetre->fenRecId = QStringLiteral("101");
    fenetre->exeCle = QStringLiteral("EXE");
    gateway.answer(QStringLiteral("suiviTraitement"), reponse({amf::Value(amf::ObjectPtr(fenetre))}));
    view->onItemClick(0);
    choose(QStringLiteral("a Affecter"));
    // The command in the answer, not the tap itself, is what pushes the form screen.
    WAIT_UNTIL(qobject_cast<FicheView *>(active()));
    auto *form = qobject_cast<FicheView *>(active());
    // The form receives a map with four entries read here: its own request, the program and model
    // of the list it came from, and the process that led to it.
    const QVariantMap request = form->data().toMap();
    const auto config = request.value(QStringLiteral("ficheConfig")).value<amf::Ptr<Client_Fiche_Config>>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->programme, QStringLiteral("otv_maj"));
    EXPECT_EQ(config->modele, QStringLiteral("M1"));
    EXPECT_EQ(config->etat, QStringLiteral("M"));
    EXPECT_EQ(config->recid, QStringLiteral("101"));
    EXPECT_EQ(config->suivi, QStringLiteral("otv_n.w"));
    // The parent's program stands here without ".w", while the suivi member of the form's request
    // carries the suffix. Both forms are expected.
    EXPECT_EQ(request.value(QStringLiteral("parentSProg")).toString(), QStringLiteral("otv_n"));
    EXPECT_EQ(request.value(QStringLiteral("parentSMod")).toString(), QStringLiteral("MOB"));
    const auto trt = request.value(QStringLiteral("trt")).value<amf::Ptr<Client_Suivi_Traitement>>();
    ASSERT_TRUE(trt);
    // The key comes from the command's exeCle and is added to the process that was sent without
    // it.
    EXPECT_EQ(trt->cleExec, QStringLiteral("EXE"));
    EXPECT_EQ(trt->valeur, QStringLiteral("T1"));
    // The list must outlive its time under the form, since its rows are shown again on return
    // without a new request.
    EXPECT_EQ(view->destructionPolicy(), ui::DestructionPolicy::Never);

    // Back on the list: the return path shows the held answer without asking.
    const int listCalls = int(gateway.calls(QStringLiteral("suiviGetSuivi")).size());
    nav->popView();
    WAIT_UNTIL(active() == view);
    WAIT_UNTIL(!view->isWaiting());
    EXPECT_EQ(gateway.calls(QStringLiteral("suiviGetSuivi")).size(), listCalls);
    EXPECT_EQ(view->model()->rowCount(), 3);

    // "suivi": a child list with the command's program, model and parameters.
    auto suivi = RemoteObjectFactory::serveur_command_content();
    suivi->type = QStringLiteral("suivi");
    suivi->fenProg = QStringLiteral("hist_sv");
    suivi->fenMod = QStringLiteral("H");
    // The contents of the message become the parameters of the child list's request.
    suivi->mesContenu = QStringLiteral("101|2");
    gateway.answer(QStringLiteral("suiviTraitement"), reponse({amf::Value(amf::ObjectPtr(suivi))}));
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(trackingAnswer())));
    view->onItemClick(0);
    choose(QStringLiteral("Historique"));
    // The child is a SuiviView too, so the cast alone would already succeed on the parent. The
    // second condition makes sure that another list is on top.
    WAIT_UNTIL(qobject_cast<SuiviView *>(active()) && active() != view);
    WAIT_UNTIL(gateway.calls(QStringLiteral("suiviGetSuivi")).size() == listCalls + 1);
    const auto childRequest = gateway.calls(QStringLiteral("suiviGetSuivi")).last().argument(1).as<Client_Suivi_Config>();
    ASSERT_TRUE(childRequest);
    EXPECT_EQ(childRequest->sProg, QStringLiteral("hist_sv"));
    EXPECT_EQ(childRequest->sMod, QStringLiteral("H"));
    EXPECT_EQ(childRequest->sParametres, QStringLiteral("101|2"));
    // Tells the server which kind of entry opened the child list; "Historique" is an F2 entry.
    EXPECT_EQ(childRequest->sSuiviFrom, QStringLiteral("F2"));
    EXPECT_EQ(childRequest->sType, QStringLiteral("suivi"));
    EXPECT_EQ(childRequest->maxRows, 50);
    nav->popView();
    WAIT_UNTIL(active() == view);
    WAIT_UNTIL(!view->isWaiting());

    // "navigate": web addresses only.
    gateway.answer(QStringLiteral("suiviTraitement"),
                   reponse({commandValue(QStringLiteral("navigate"), QStringLiteral("https://trelmo.example/doc?id=1")),
                            commandValue(QStringLiteral("navigate"), QStringLiteral("file:///etc/passwd")),
                            commandValue(QStringLiteral("navigate"), QStringLiteral("javascript:alert(1)"))}));
    view->onItemClick(0);
    choose(QStringLiteral("a Affecter"));
    // The three commands of one answer are each carried out. The web address is opened, and the
    // two others give one box each without stopping the rest.
    WAIT_UNTIL(boxes().size() == 2);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(QStringLiteral("https://trelmo.example/doc?id=1")));
    EXPECT_EQ(boxes().first()->title(), QStringLiteral("Lien non ouvert"));
    for (MessageBox *b : boxes())
        b->okayBtn()->click();

    // "navigateCrypted": the address the server gives, the same rule.
    gateway.answer(QStringLiteral("getCryptedUrlImage"), amf::Value(QStringLiteral("https://trelmo.example/img/9")));
    // Here fenProg and fenMod hold no address. They are sent to getCryptedUrlImage, and the text
    // it returns is what gets opened.
    gateway.answer(QStringLiteral("suiviTraitement"),
                   reponse({commandValue(QStringLiteral("navigateCrypted"), QStringLiteral("P"), QStringLiteral("M"))}));
    view->onItemClick(0);
    choose(QStringLiteral("a Affecter"));
    WAIT_UNTIL(catcher.opened.size() == 2);
    EXPECT_EQ(catcher.opened.last(), QUrl(QStringLiteral("https://trelmo.example/img/9")));
    const auto crypted = gateway.calls(QStringLiteral("getCryptedUrlImage")).first();
    // The order is turned round on the way: fenMod, M, is sent before fenProg, P.
    EXPECT_EQ(crypted.argument(1).toString(), QStringLiteral("M"));
    EXPECT_EQ(crypted.argument(2).toString(), QStringLiteral("P"));
}

// Addresses the server gives in a process answer: opened with what must be
// encoded percent-encoded, or refused by their scheme or for naming no
// host, the refusal naming what was refused.
TEST_F(SuiviViewTest, ServerAddressesOpenEncodedOrAreRefusedByTheirScheme)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    UrlCatcher catcher;
    struct Case
    {
        const char *address;
        const char *opened; // as handed to the system; null when refused
        const char *refusal; // a part of the refusal's message
    };
    const Case cases[] = {
        {"https://host/edition?id=F-77&k=a b", "https://host/edition?id=F-77&k=a%20b", nullptr},
        {"https://trelmo.example/Relevé client/été.pdf?à=ç",
         "https://trelmo.example/Relev%C3%A9%20client/%C3%A9t%C3%A9.pdf?%C3%A0=%C3%A7", nullptr},
        {"http://trelmo.example/x?a=1|2&b=\"c\"", "http://trelmo.example/x?a=1%7C2&b=%22c%22", nullptr},
        {"https://trelmo.example/doc%20n%C2%B01.pdf?q=a%7Cb", "https://trelmo.example/doc%20n%C2%B01.pdf?q=a%7Cb",
         nullptr},
        {"  HTTPS://trelmo.example/A  ", "https://trelmo.example/A", nullptr},
        {"file:///etc/passwd", nullptr, "\u00ab file: \u00bb"},
        {"javascript:alert(document.cookie)", nullptr, "\u00ab javascript: \u00bb"},
        {"www.trelmo.example/doc?id=1", nullptr, "sans http: ni https:"},
        {"https:///doc.pdf", nullptr, "illisible"},
        {"http:doc.pdf", nullptr, "illisible"},
        {"", nullptr, "aucune adresse"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        gateway.answer(QStringLiteral("suiviTraitement"),
                       reponse({commandValue(QStringLiteral("navigate"), address)}));
        // The catcher keeps the addresses of the earlier cases, so each case counts from what is
        // there already.
        const qsizetype before = catcher.opened.size();
        tapRow(view->list(), 0);
        ASSERT_TRUE(popup());
        choose(QStringLiteral("a Affecter"));
        if (c.opened) {
            WAIT_UNTIL(catcher.opened.size() == before + 1);
            // Compared in encoded form, because that is what the system receives. The readable
            // form of a QUrl would hide whether é was encoded.
            EXPECT_EQ(QString::fromLatin1(catcher.opened.last().toEncoded()), QString::fromUtf8(c.opened));
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            WAIT_UNTIL(!boxes().isEmpty());
            // A refused address must not also have been handed to the system.
            EXPECT_EQ(catcher.opened.size(), before);
            MessageBox *box = boxes().first();
            EXPECT_EQ(box->title(), QStringLiteral("Lien non ouvert"));
            EXPECT_TRUE(box->message().contains(QString::fromUtf8(c.refusal))) << box->message().toStdString();
            // The message quotes the address without its outer blanks. For the empty address this
            // holds for any message, so that case rests on the refusal text checked above.
            EXPECT_TRUE(box->message().contains(address.trimmed())) << box->message().toStdString();
            if (address.startsWith(QLatin1String("javascript:")))
                saveScreenshot(QStringLiteral("suivi-address-refused.png"));
            box->okayBtn()->click();
            // The box must be gone before the next case, as a case that opens its address expects
            // no box at all.
            WAIT_UNTIL(boxes().isEmpty());
        }
    }

    // The address the server gives for a crypted document, the same way.
    gateway.answer(QStringLiteral("getCryptedUrlImage"), amf::Value(QStringLiteral("https://trelmo.example/img/9 a")));
    gateway.answer(QStringLiteral("suiviTraitement"),
                   reponse({commandValue(QStringLiteral("navigateCrypted"), QStringLiteral("P"), QStringLiteral("M"))}));
    const qsizetype before = catcher.opened.size();
    tapRow(view->list(), 0);
    choose(QStringLiteral("a Affecter"));
    WAIT_UNTIL(catcher.opened.size() == before + 1);
    // The blank in the address returned by the second call is encoded too, so both kinds of
    // command follow the same rule.
    EXPECT_EQ(catcher.opened.last().toEncoded(), QByteArrayLiteral("https://trelmo.example/img/9%20a"));
}

TEST_F(SuiviViewTest, OpenOnTheClientList)
{
    auto answer = trackingAnswer();
    // Turns the sample answer into the client list, whose rows open in a form of their own.
    answer->programme = QStringLiteral("clt_sv");
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(answer)));
    ASSERT_TRUE(view);
    view->onItemClick(1);
    choose(QStringLiteral("Ouvrir"));
    WAIT_UNTIL(qobject_cast<FicheView *>(active()));
    const auto config = active()->data().toMap().value(QStringLiteral("ficheConfig")).value<amf::Ptr<Client_Fiche_Config>>();
    ASSERT_TRUE(config);
    // The program of the client form, not the "otv_fi" that the "topen" entry of the answer names.
    EXPECT_EQ(config->programme, QStringLiteral("clt_maj.w"));
    EXPECT_EQ(config->modele, QStringLiteral("MOB"));
    EXPECT_EQ(config->etat, QStringLiteral("M"));
    // The record is that of the row tapped, the second one.
    EXPECT_EQ(config->recid, QStringLiteral("102"));
}

// Builds the notification list with one row for each situation: a finished edition with a single
// file, one still in progress without a file, and a finished one with two files.
amf::Ptr<Serveur_Suivi_Content> notificationsAnswer()
{
    QList<amf::Ptr<Serveur_Suivi_Structure>> cols;
    for (int i = 1; i <= 13; ++i)
        cols.append(column(QStringLiteral("COL%1").arg(i)));
    auto c = content(cols, QStringLiteral("suivi"), SuiviView::NOTIFICATION_SPROG);
    c->titre = QStringLiteral("Notifications");
    // The screen reads these cells by their place among the thirteen: the date and time in the
    // first, the text in the third, the status in the fifth, the user in the seventh and the file
    // names in the last. Date and time share one cell with a line break between them.
    auto notification = [](const char *when, const char *text, const char *status, const char *files) {
        return amf::Value(rowArray({QString::fromUtf8(when), "Edition", QString::fromUtf8(text), "", QString::fromUtf8(status),
                                    "", "mdurand", "", "", "", "", "", QString::fromUtf8(files)}));
    };
    c->donnees = amf::makeList({notification("03/12/2026\n08:15:00", "Facture F123 prête", "OK", "F123.pdf"),
                                notification("02/12/2026\n17:40:10", "Relevé en cours", "EN COURS", ""),
                                notification("01/12/2026\n09:00:00", "Deux documents", "OK", "a.pdf,b.pdf")});
    auto trimm = RemoteObjectFactory::serveur_trimm();
    // A process that asks nothing of the row. The popup of a notification must leave it out all
    // the same.
    trimm->traitements = items({trimmItem(QStringLiteral("T"), QStringLiteral("T1"), QStringLiteral("Archiver"))});
    c->setTrimm(trimm);
    return c;
}

TEST_F(SuiviViewTest, NotificationDocuments)
{
    const SuiviRow sample = SuiviRow::fromValue(notificationsAnswer()->donnees->dense.first());
    // The line break between date and time is replaced by " à " in the text of the mail. Inside
    // the body the characters ?, = and & of the document's address are encoded too; a bare & would
    // end the body, and k=1 would be taken for another field of the mail link.
    EXPECT_EQ(SuiviView::notificationMailLink(sample, QStringLiteral("https://t.example/d?f=F123.pdf&k=1")),
              QStringLiteral("mailto:?subject=Edition%20de%20TRELMO%20TMS%20Pivra&body=Edit%C3%A9%20le%2003%2F12%2F2026"
                             "%20%C3%A0%2008%3A15%3A00%0A%0AFacture%20F123%20pr%C3%AAte%0A%0AVoici%20le%20lien%20de"
                             "%20l'%C3%A9dition%20%3A%0A%0Ahttps%3A%2F%2Ft.example%2Fd%3Ff%3DF123.pdf%26k%3D1%0A%0ANB"
                             "%20%3A%20Le%20lien%20ci-dessus%20restera%20fonctionnel%20pour%20une%20dur%C3%A9e%20de"
                             "%201%20mois.%0A%0A"));

    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(notificationsAnswer())),
                                menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("not_sv"), QStringLiteral("Notifications")));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sProg, SuiviView::NOTIFICATION_SPROG);
    view->onItemClick(0);
    // A finished edition offers just its document, to open or to send. "Archiver" is not among the
    // entries.
    EXPECT_EQ(popupLabels(), (QStringList{"Ouvrir", "Email"}));
    ZunoPopupManager::removePopup();
    view->onItemClick(1);
    EXPECT_TRUE(popupLabels().isEmpty()); // not ready, and no process here
    ZunoPopupManager::removePopup();

    UrlCatcher catcher;
    gateway.answer(QStringLiteral("getCryptedUrl"), amf::Value(QStringLiteral("https://t.example/d?f=F123.pdf&k=1")));
    view->onItemClick(0);
    choose(QStringLiteral("Email"));
    // The address of the document is asked for first, and the mail link is opened once it has
    // arrived.
    WAIT_UNTIL(catcher.opened.size() == 1);
    EXPECT_EQ(QString::fromLatin1(catcher.opened.first().toEncoded()),
              SuiviView::notificationMailLink(sample, QStringLiteral("https://t.example/d?f=F123.pdf&k=1")));
    const auto call = gateway.calls(QStringLiteral("getCryptedUrl")).first();
    // The user named in the row is sent, followed by the name of its file.
    EXPECT_EQ(call.argument(1).toString(), QStringLiteral("mdurand"));
    EXPECT_EQ(call.argument(2).toString(), QStringLiteral("F123.pdf"));

    view->onItemClick(0);
    choose(QStringLiteral("Ouvrir"));
    WAIT_UNTIL(catcher.opened.size() == 2);
    EXPECT_EQ(catcher.opened.last(), QUrl(QStringLiteral("https://t.example/d?f=F123.pdf&k=1")));

    // Several files: nothing is asked.
    view->onItemClick(2);
    choose(QStringLiteral("Ouvrir"));
    QTest::qWait(50);
    // The two calls are those of the mail and of the first opening; the row with "a.pdf,b.pdf" has
    // added none.
    EXPECT_EQ(gateway.calls(QStringLiteral("getCryptedUrl")).size(), 2);
    EXPECT_FALSE(view->isWaiting());
}

TEST_F(SuiviViewTest, LaterRequestWins)
{
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(trackingAnswer())));
    ASSERT_TRUE(view);
    // A model switch, slow to answer, then a request switch answered at once.
    auto slow = trackingAnswer();
    slow->titre = QStringLiteral("Mod\u00e8le B");
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(slow)));
    // Holds back the answer to the next list request for 600 ms, long enough for a second request
    // to overtake it.
    gateway.delay(QStringLiteral("suiviGetSuivi"), 600);
    const int before = int(gateway.calls().size());
    view->suiviConfig->sMod = QStringLiteral("B");
    view->loadList();
    // The first request must have reached the gateway before the answer and the delay are changed
    // below. Otherwise it would get the fast answer and nothing would arrive late.
    ASSERT_TRUE(gateway.waitForCalls(before + 1));
    auto fast = trackingAnswer();
    fast->titre = QStringLiteral("Requ\u00eate 2");
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(fast)));
    gateway.delay(QStringLiteral("suiviGetSuivi"), 0);
    view->suiviConfig->sParametres = QStringLiteral("2");
    view->loadList();
    WAIT_UNTIL(view->title() == QStringLiteral("Requ\u00eate 2"));
    const auto shown = view->suiviContent;
    // Counted once the fast answer is on the screen, so the next answer the gateway gives is the
    // late one.
    const int answers = gateway.answered();
    WAIT_UNTIL(gateway.answered() > answers);
    // The gateway has sent the late answer, but the screen still needs time to receive it before
    // the test can say that it was ignored.
    QTest::qWait(100);
    EXPECT_EQ(view->title(), QStringLiteral("Requ\u00eate 2"));
    // The content must be the same object too, as popups and processes work from it and not from
    // the title.
    EXPECT_EQ(view->suiviContent, shown);
}

TEST_F(SuiviViewTest, TapsOnLinks)
{
    // Pictures and texts share the row here: the map and the phone stand at the right, a plain
    // picture at the left and the mail address among the texts.
    auto answer = content({column(QStringLiteral("COL1"), QStringLiteral("ADR1"), QStringLiteral("0|0"), 300),
                           column(QStringLiteral("COL2"), QStringLiteral("VILLE"), QStringLiteral("0|32"), 300),
                           column(QStringLiteral("COL3"), QStringLiteral("GPS"), QStringLiteral("0|0|position:right")),
                           column(QStringLiteral("COL4"), QStringLiteral("TEL"), QStringLiteral("0|0|position:right")),
                           column(QStringLiteral("COL5"), QStringLiteral("IMAGE"), QStringLiteral("0|0|position:left")),
                           column(QStringLiteral("COL6"), QStringLiteral("EMAIL"), QStringLiteral("0|64"), 300)});
    answer->titre = QStringLiteral("Contacts");
    answer->donnees = amf::makeList({amf::Value(rowArray({"2 quai Saint-Antoine", "LYON", "", "04 78 00 00 00", "CC", "a@b.fr"}))});
    SuiviView *view = openShown(amf::Value(amf::ObjectPtr(answer)));
    ASSERT_TRUE(view);
    UrlCatcher catcher;
    const QRect row = view->list()->visualRect(view->list()->model()->index(0, 0));
    // This distance from the right edge falls on the pictures there. They stand one above the
    // other: the map is hit 32 pixels below the top of the row and the phone 96 below it.
    const int right = row.right() - 32;

    view->list()->tapAt(QPoint(right, row.top() + 32)); // the map
    ASSERT_EQ(catcher.opened.size(), 1);
    // The place to look for is put together from the address cell and the town cell, with the
    // country added at the end.
    EXPECT_EQ(catcher.opened.last().toString(QUrl::FullyEncoded),
              SuiviItemRenderer::mapLink(QStringLiteral("2 quai Saint-Antoine   LYON FRANCE")));
    // The map takes the tap for itself, so the row's popup does not open as well. The same goes
    // for the phone.
    EXPECT_FALSE(popup());
    view->list()->tapAt(QPoint(right, row.top() + 96)); // the phone
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened.last(), QUrl(QStringLiteral("tel:04 78 00 00 00")));
    EXPECT_FALSE(popup());
    view->list()->tapAt(QPoint(row.left() + 32, row.top() + 32)); // a plain picture: nothing
    EXPECT_EQ(catcher.opened.size(), 2);
    EXPECT_FALSE(popup());
    view->list()->tapAt(QPoint(row.left() + 100, row.top() + 80)); // the mail, and the row's functions
    ASSERT_EQ(catcher.opened.size(), 3);
    EXPECT_EQ(catcher.opened.last(), QUrl(QStringLiteral("mailto:a@b.fr")));
    // A mail address is part of the row's text, so the tap opens the mail and still counts as a
    // tap on the row.
    EXPECT_TRUE(popup());
}

TEST_F(SuiviViewTest, LookupPicksARow)
{
    auto *form = new ui::View;
    // The form has to survive while the lookup covers it, because the picked row is handed back to
    // it.
    form->setDestructionPolicy(ui::DestructionPolicy::Never);
    nav->pushView([form] { return form; });
    auto config = RemoteObjectFactory::client_suivi_config();
    config->sType = QStringLiteral("liste");
    config->sProg = QStringLiteral("clt_lk");
    config->sMod = QStringLiteral("");
    config->restrict = QStringLiteral("MAR");
    config->maxRows = 50;
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(trackingAnswer())));
    // The flag set to true is what makes this list a lookup, seen below as isF4. The form goes
    // along in a QPointer, which turns null by itself if the form is destroyed first.
    SuiviView *view = openWith(QVariant::fromValue(SuiviLookupRequest{config, true}),
                               QVariant::fromValue(QPointer<QObject>(form)));
    ASSERT_TRUE(view);
    WAIT_UNTIL(view->suiviContent);
    EXPECT_TRUE(view->isF4);
    EXPECT_TRUE(view->searchTextInput()->isVisible());
    // The search field starts with the restriction that was sent, so the user sees why the list is
    // short and can change it.
    EXPECT_EQ(view->searchTextInput()->text(), QStringLiteral("MAR"));
    const auto sent = gateway.calls(QStringLiteral("suiviGetSuivi")).last().argument(1).as<Client_Suivi_Config>();
    EXPECT_EQ(sent->restrict, QStringLiteral("MAR"));
    EXPECT_EQ(sent->sProg, QStringLiteral("clt_lk"));
    // In a lookup a tap picks the row and closes the list instead of opening the popup of
    // functions.
    view->onItemClick(1);
    WAIT_UNTIL(active() == form);
    // The picked row comes back through the navigator as the object returned by the popped view,
    // so it is read after the form is active again.
    const SuiviRow picked = nav->poppedViewReturnedObject().object.value<SuiviRow>();
    EXPECT_EQ(picked.recid(), QStringLiteral("102"));
}

TEST_F(SuiviViewTest, ScreenTargetsOpenTheList)
{
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(trackingAnswer())));
    // The target is given as a name and a menu entry, and the same list screen must open as when
    // it is pushed by its class.
    ScreenTargets::push(nav, ScreenTargets::SuiviView,
                        QVariant::fromValue(menuEntry(QStringLiteral("MSUIVI"), QStringLiteral("otv_n"), QStringLiteral("Ordres"))));
    ASSERT_TRUE(qobject_cast<SuiviView *>(active()));
    // The form screen is pushed without any data here and must still open.
    ScreenTargets::push(nav, ScreenTargets::FicheView);
    EXPECT_TRUE(qobject_cast<FicheView *>(active()));
    // A target no screen stands for still opens something.
    ScreenTargets::push(nav, QStringLiteral("AutreVue"));
    EXPECT_TRUE(qobject_cast<PlaceholderView *>(active()));
}

} // namespace
