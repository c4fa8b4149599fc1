#include "platform/amf/Ptr.h"
#include "views/SelectionMultipleView.h"

#include "ScreensFixture.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "views/SelectionMultipleOwner.h"
#include "views/SelectionMultipleRequest.h"
#include "views/lists/SelectionMultipleList.h"
#include "views/models/SelectionMultipleModel.h"
#include "views/renderers/SelectionMultipleItemRenderer.h"

#include <QPushButton>

namespace {

using screens::ScreenTest;

// Plays the record form's part: stays under the picker and takes the content.
class FormStandIn : public ui::View, public SelectionMultipleOwner
{
public:
    FormStandIn() { setObjectName(QStringLiteral("FicheView")); }
    void onUpdate(const amf::Ptr<Serveur_Fiche_Content> &content) override { updates.append(content); }
    QList<amf::Ptr<Serveur_Fiche_Content>> updates;
};

// Builds a scripted answer whose rows carry two leading cells ahead of those the columns name. In
// {"1", "x", "K1", "Dupont", "", "Lyon"} the third cell goes with Code and serves as the key, and
// the empty fifth goes with the blank column title, which is left out, so the row reads
// "K1,Dupont,Lyon".
amf::Value candidates(const QString &titre, std::initializer_list<QStringList> list, const QString &valeur = QString())
{
    auto answer = RemoteObjectFactory::serveur_selection_multiple();
    auto structure = amf::make<Serveur_Selection_Multiple_Structure>();
    structure->titre = titre;
    structure->colonnes = QStringLiteral("Code,Nom, ,Ville");
    structure->valeur = valeur;
    answer->setStructure(structure);
    QList<amf::Value> rows;
    for (const QStringList &cells : list) {
        QList<amf::Value> values;
        for (const QString &c : cells)
            values.append(amf::Value(c));
        rows.append(amf::Value(amf::makeArray(values)));
    }
    answer->donnees = amf::makeList(rows);
    return amf::Value(amf::ObjectPtr(answer));
}

class SelectionMultipleViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The factory stores the new form in the fixture as a plain pointer, so form is valid only
        // while the view stack keeps that view alive.
        nav->pushView([this] { return static_cast<ui::View *>(form = new FormStandIn); });
        QCoreApplication::processEvents();
        gateway.answer("selectionMultiple",
                       candidates("Transporteurs", {{"1", "x", "K1", "Dupont", "", "Lyon"},
                                                    {"2", "x", "K2", "Martin", "", "Paris"}},
                                  "K1,K9"));
    }

    SelectionMultipleView *openPicker()
    {
        config = RemoteObjectFactory::serveur_selection_multiple_config();
        config->fromChamp = QStringLiteral("12");
        // K9 matches neither scripted row, which lets the tests see what becomes of a stored value
        // that has no candidate.
        config->valeur = QStringLiteral("K1,K9");
        config->mode = QStringLiteral("ouverture");
        // The request and the fixture both hold the form by plain pointer while the picker covers
        // it. Under a policy that disposes of covered views, handing the result back would reach a
        // deleted object.
        form->setDestructionPolicy(ui::DestructionPolicy::Never);
        nav->pushView<SelectionMultipleView>(QVariant::fromValue(SelectionMultipleRequest{form, config}));
        QCoreApplication::processEvents();
        auto *view = qobject_cast<SelectionMultipleView *>(active());
        EXPECT_TRUE(view);
        return view;
    }

    FormStandIn *form = nullptr;
    amf::Ptr<Serveur_Selection_Multiple_Config> config;
};

TEST_F(SelectionMultipleViewTest, OpensWithTheFieldValuesCheckedAndTheAnswerTitle)
{
    SelectionMultipleView *view = openPicker();
    ASSERT_TRUE(view);
    // Has to be read before the answer is waited for: until then the title is the class name, and
    // afterwards it is the titre of the answer's structure.
    EXPECT_EQ(view->title(), QStringLiteral("SelectionMultipleView"));
    ASSERT_TRUE(gateway.waitForCalls(2)); // the login's, then the picker's
    const auto call = gateway.calls("selectionMultiple").value(0);
    EXPECT_EQ(call.argument(1).as<Serveur_Selection_Multiple_Config>()->fromChamp, QStringLiteral("12"));
    EXPECT_TRUE(call.argument(2).toBool());
    WAIT_UNTIL(view->rows()->rowCount() == 2);
    EXPECT_EQ(view->title(), QStringLiteral("Transporteurs"));
    EXPECT_EQ(view->rows()->index(0).data().toString(), QStringLiteral("K1,Dupont,Lyon"));
    // Of the stored "K1,K9" only K1 has a row to tick, and K2 starts unticked because the field
    // does not hold it.
    EXPECT_TRUE(view->rows()->isChecked(0));
    EXPECT_FALSE(view->rows()->isChecked(1));
    saveScreenshot(QStringLiteral("selection-multiple-view.png"));
}

TEST_F(SelectionMultipleViewTest, SearchGoesUpperCaseAndKeepsTheChecksAboveTheNewRows)
{
    SelectionMultipleView *view = openPicker();
    ASSERT_TRUE(view);
    WAIT_UNTIL(view->rows()->rowCount() == 2);
    // K1 is absent from this answer, so finding it in the list afterwards shows that the picker
    // itself kept the ticked row. The different titre shows that a search leaves the title alone.
    gateway.answer("selectionMultiple", candidates("ignored", {{"3", "x", "K3", "Durand", "", "Nantes"}}));
    view->searchTextInput()->setFocus();
    QTest::keyClicks(view->searchTextInput(), QStringLiteral("du"));
    EXPECT_EQ(view->searchTextInput()->text(), QStringLiteral("DU"));
    view->searchButton()->click();
    // The three calls are the login, the opening of the picker and this search, which is why the
    // search is at index 1 among the "selectionMultiple" calls.
    ASSERT_TRUE(gateway.waitForCalls(3));
    EXPECT_EQ(gateway.calls("selectionMultiple").value(1).argument(1).as<Serveur_Selection_Multiple_Config>()->restriction,
              QStringLiteral("DU"));
    // The row count is 2 both before the search (K1, K2) and after it (K1, K3), so the count alone
    // would pass on the old rows. The key of the second row tells the two states apart.
    WAIT_UNTIL(view->rows()->rowCount() == 2 && view->rows()->keyAt(1) == QStringLiteral("K3"));
    EXPECT_EQ(view->rows()->keyAt(0), QStringLiteral("K1"));
    EXPECT_TRUE(view->rows()->isChecked(0));
    EXPECT_EQ(view->title(), QStringLiteral("Transporteurs"));
}

TEST_F(SelectionMultipleViewTest, TheSearchTextIsReadableInTheBar)
{
    SelectionMultipleView *view = openPicker();
    ASSERT_TRUE(view);
    WAIT_UNTIL(view->rows()->rowCount() == 2);
    TrelmoTextInput *input = view->searchTextInput();
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClicks(input, QStringLiteral("dupont"));
    ASSERT_EQ(input->text(), QStringLiteral("DUPONT"));

    // The typed letters stand out from the input's own background, as the
    // window shows them.
    const QRect area(input->mapTo(window.get(), QPoint(0, 0)), input->size());
    // Both pictures are taken from the window over the same area, so the text is judged with
    // whatever the window paints behind the input.
    const QImage typed = window->grab(area).toImage();
    input->clear();
    const QImage empty = window->grab(area).toImage();
    const QColor base = empty.pixelColor(area.width() / 2, area.height() / 2);
    int inked = 0;
    // A pixel counts as ink when it changed between the two pictures and its lightness, on a scale
    // of 0 to 255, is more than 100 away from the empty input's centre. Text in a colour close to
    // the background changes pixels too but fails the second condition.
    for (int y = 0; y < typed.height(); ++y)
        for (int x = 0; x < typed.width(); ++x)
            if (typed.pixel(x, y) != empty.pixel(x, y) && qAbs(typed.pixelColor(x, y).lightness() - base.lightness()) > 100)
                ++inked;
    EXPECT_GT(inked, 30);
    QTest::keyClicks(input, QStringLiteral("dupont"));
    saveScreenshot(QStringLiteral("selection-multiple-search.png"));
}

TEST_F(SelectionMultipleViewTest, OkStaysOpenOnCommandsAndClosesIntoTheFormWithout)
{
    SelectionMultipleView *view = openPicker();
    ASSERT_TRUE(view);
    WAIT_UNTIL(view->rows()->rowCount() == 2);
    // A tap on the second row ticks it.
    const QRect second = view->list()->visualRect(view->rows()->index(1));
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(view->rows()->isChecked(1));

    // First outcome of OK: an answer that carries a commandes list, even an empty one, leaves the
    // picker open and gives the form nothing.
    auto kept = RemoteObjectFactory::serveur_reponse();
    kept->commandes = amf::makeList({});
    gateway.answer("selectionMultipleFermeture", amf::Value(amf::ObjectPtr(kept)));
    // Taken before the click, so that the later wait is met by the answer to this very call and
    // not by the earlier ones.
    const int answered = gateway.answered();
    view->okButton()->click();
    ASSERT_TRUE(gateway.waitForCalls(3));
    const auto sent = gateway.calls("selectionMultipleFermeture").value(0).argument(1).as<Serveur_Selection_Multiple_Config>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mode, QStringLiteral("fermeture"));
    // K1 was ticked on opening and K2 by the tap, while K9 is gone: the value sent is built from
    // the ticked rows, not from the value the picker was opened with.
    EXPECT_EQ(sent->valeur, QStringLiteral("K1,K2"));
    WAIT_UNTIL(gateway.answered() > answered);
    QTest::qWait(100); // the answer reaches the picker, which stays
    EXPECT_EQ(active(), view);
    EXPECT_TRUE(form->updates.isEmpty());

    // Second outcome: this answer is given a record content and no commandes, so the picker closes
    // and passes the content to its owner through onUpdate, exactly once.
    auto closing = RemoteObjectFactory::serveur_reponse();
    auto content = amf::make<Serveur_Fiche_Content>();
    content->titre = QStringLiteral("Ordre 42");
    closing->setFicheContent(content);
    gateway.answer("selectionMultipleFermeture", amf::Value(amf::ObjectPtr(closing)));
    view->okButton()->click();
    WAIT_UNTIL(active() == form);
    ASSERT_EQ(form->updates.size(), 1);
    EXPECT_EQ(form->updates.first()->titre, QStringLiteral("Ordre 42"));
}

TEST_F(SelectionMultipleViewTest, CancelAndBackLeaveWithoutACall)
{
    // The first round leaves by the cancel button and the second by the back button. The same form
    // serves both, since it stays alive under the picker.
    for (bool back : {false, true}) {
        SelectionMultipleView *view = openPicker();
        ASSERT_TRUE(view);
        WAIT_UNTIL(view->rows()->rowCount() == 2);
        // Counted once the rows are in, so the opening call is already included and any increase
        // would come from leaving. The short wait further down gives a late call time to show up.
        const int calls = gateway.calls().size();
        (back ? view->backButton() : view->cancelButton())->click();
        WAIT_UNTIL(active() == form);
        QTest::qWait(50);
        EXPECT_EQ(gateway.calls().size(), calls);
        EXPECT_TRUE(form->updates.isEmpty());
    }
}

} // namespace
