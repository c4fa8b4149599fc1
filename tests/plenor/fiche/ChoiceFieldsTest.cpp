// The list, combo box, radio group and check box fields.
#include "ValueFieldFixture.h"

#include "plenor/fiche/ZunoCheckBox.h"
#include "plenor/fiche/ZunoComboBox.h"
#include "plenor/fiche/ZunoList.h"
#include "plenor/fiche/ZunoListModel.h"
#include "plenor/fiche/ZunoRadioGroup.h"
#include "platform/ui/ScrollIndicator.h"
#include "views/components/SpinnerList.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/components/ZunoComboBoxSelector.h"

#include <QWindow>
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

using ListFieldTest = ValueFieldFixture;

// The tick of each row in list order, read from the model and not from what is painted.
QList<bool> ticks(const ZunoList *list)
{
    QList<bool> t;
    for (const ZunoListModel::Row &row : list->listModel()->rows())
        t << row.ticked;
    return t;
}

// Clicks the middle of a row. The rectangle is in the viewport's coordinates, so the click goes to
// the viewport and not to the list.
void tapRow(ZunoList *list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

TEST_F(ListFieldTest, ChoiceListGivesPairsAndTheValueTicksTheKnownKeys)
{
    auto *list = make<ZunoList>();
    QAbstractItemModelTester tester(list->listModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list->setProperties(props(QStringLiteral("A,1,B,2,C")));
    // Labels and keys alternate: A with 1, B with 2. The last C has no key and makes no row.
    ASSERT_EQ(list->listModel()->rowCount(), 2);
    EXPECT_EQ(list->listModel()->rows().at(1).label, QStringLiteral("B"));
    EXPECT_EQ(list->listModel()->rows().at(1).outilmultiple, QStringLiteral("false"));

    list->setDonnee(value(QStringLiteral("1,9")));
    // No row has the key 9, so it ticks nothing. The buffered value is built from the ticks and
    // gives "1", and the list still counts as unmodified although the received text was "1,9".
    EXPECT_EQ(ticks(list), (QList<bool>{true, false}));
    EXPECT_EQ(list->bufferedValue(), QStringLiteral("1"));
    EXPECT_FALSE(list->isModified());

    // A list without "," keeps the rows; "" unticks every row.
    list->setProperties(props(QStringLiteral("seul")));
    EXPECT_EQ(list->listModel()->rowCount(), 2);
    list->setDonnee(value(QString()));
    EXPECT_EQ(ticks(list), (QList<bool>{false, false}));
    EXPECT_FALSE(list->isModified());
}

TEST_F(ListFieldTest, ServerBoundTapSendsTheKeysAndKeepsTheChangeUntilValuesCome)
{
    // The second argument binds the field to the server: a change is sent at once, where the
    // default waits for the validation.
    auto *list = make<ZunoList>(QStringLiteral("F1"), true);
    list->setProperties(props(QStringLiteral("A,1,B,2,C")));
    list->setDonnee(value(QStringLiteral("1")));

    tapRow(list, 1);
    // One tap, one event, and it carries the keys of all ticked rows, not just the tapped one: 1
    // was ticked, 2 is added, "1,2" goes out.
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].champ, QStringLiteral("F1"));
    EXPECT_EQ(form.sent[0].evenement, QStringLiteral("L"));
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("1,2"));
    EXPECT_EQ(form.sent[0].field, list);
    // Sending does not take the change for granted: a refused answer
    // still leaves it to go with the validation.
    EXPECT_TRUE(list->isModified());
    // A value that arrives is what later changes are measured against; here it equals the ticks,
    // so nothing is pending any more.
    list->setDonnee(value(QStringLiteral("1,2")));
    EXPECT_FALSE(list->isModified());
}

TEST_F(ListFieldTest, UnboundChangeWaitsForTheValidation)
{
    auto *list = make<ZunoList>();
    list->setProperties(props(QStringLiteral("A,1,B,2")));
    list->setDonnee(value(QStringLiteral("2")));
    tapRow(list, 0);
    EXPECT_TRUE(form.sent.empty());
    EXPECT_TRUE(list->isModified());
    // The keys follow the order of the rows, not of the taps: 2 was ticked first, yet the value is
    // "1,2". Asking for the event does not clear the change, as the second check of the modified
    // state shows.
    auto event = list->getServerEvent();
    EXPECT_EQ(event->evenement, QStringLiteral("L"));
    EXPECT_EQ(event->valeur, QStringLiteral("1,2"));
    EXPECT_EQ(event->type, QStringLiteral("E"));
    EXPECT_TRUE(list->isModified());
    // Ticked back as received: nothing left to send.
    tapRow(list, 0);
    EXPECT_FALSE(list->isModified());
}

TEST_F(ListFieldTest, ToolModeOpensThePickerWithTheWholeChoiceList)
{
    auto *list = make<ZunoList>(QStringLiteral("F7"), true);
    // The fourth part of the extended property names the tool and puts the list in tool mode; the
    // three parts before it have no effect here.
    list->setProperties(props(QStringLiteral("Lyon,69,Paris,75"), QStringLiteral("x,y,z,OUTIL_VILLES")));
    list->setDonnee(value(QStringLiteral("69")));
    EXPECT_TRUE(list->isToolMode());
    EXPECT_EQ(list->listModel()->rows().at(0).outilmultiple, QStringLiteral("true"));
    // The keys of all rows, ticked or not: 75 is included although only 69 was received.
    EXPECT_EQ(list->getLstVals(), QStringLiteral("69,75"));
    EXPECT_FALSE(list->isModified());

    // In tool mode a tap opens the picker instead of turning the tick over. The picker gets the
    // field's name, the tool and the full list of labels and keys, and nothing is sent to the
    // server.
    tapRow(list, 0);
    ASSERT_EQ(form.pickers.size(), 1u);
    EXPECT_EQ(form.pickers[0]->fromChamp, QStringLiteral("F7"));
    EXPECT_EQ(form.pickers[0]->parametres, QStringLiteral("OUTIL_VILLES"));
    EXPECT_EQ(form.pickers[0]->valeur, QStringLiteral("Lyon,69,Paris,75"));
    EXPECT_TRUE(form.sent.empty());
    EXPECT_EQ(ticks(list), (QList<bool>{true, false}));

    // The tool is read once; a disabled list opens nothing.
    list->setProperties(props(QStringLiteral("Lyon,69"), QStringLiteral("x,y,z,AUTRE"), false));
    EXPECT_EQ(list->outilSelectionMultiple(), QStringLiteral("OUTIL_VILLES"));
    // The count staying at 1 shows that the disabled list ignored this tap; the picker counted is
    // the earlier one.
    tapRow(list, 0);
    EXPECT_EQ(form.pickers.size(), 1u);
}

TEST_F(ListFieldTest, TheScrollIndicatorOfAToolListOpensNothing)
{
    auto *list = make<ZunoList>();
    // Sixteen rows, enough to overflow the list and make the thumb draggable. The empty parts
    // before the tool count as places, so OUTIL is still the fourth.
    list->setProperties(props(QStringLiteral("a,1,b,2,c,3,d,4,e,5,f,6,g,7,h,8,i,9,j,10,k,11,l,12,m,13,n,14,o,15,p,16"),
                              QStringLiteral(",,,OUTIL")));
    // Lets the layout settle, since the indicator's visibility and thumb depend on the scroll
    // bar's range.
    QCoreApplication::processEvents();
    ui::ScrollIndicator *indicator = ui::ScrollIndicator::of(list);
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->isVisible());
    ASSERT_TRUE(indicator->isDraggable());
    // Through the window, as a finger: it reaches whatever lies under it.
    QWindow *window = list->window()->windowHandle();
    const QPoint thumb = indicator->thumbRect().center();
    // Both points are worked out before the press, as the thumb moves with the drag.
    const QPoint bottom = indicator->mapTo(list->window(), QPoint(thumb.x(), indicator->height() - 1));
    QTest::mousePress(window, Qt::LeftButton, {}, indicator->mapTo(list->window(), thumb));
    QTest::mouseMove(window, bottom);
    QTest::mouseRelease(window, Qt::LeftButton, {}, bottom);
    EXPECT_TRUE(form.pickers.empty());
    // The drag really scrolled the list, so the absence of a picker is not due to events that went
    // nowhere.
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    // A tap on the rows does open the picker, which shows that the list was active all along.
    QTest::mouseClick(window, Qt::LeftButton, {}, list->viewport()->mapTo(list->window(), QPoint(10, 10)));
    EXPECT_EQ(form.pickers.size(), 1u);
}

TEST_F(ListFieldTest, AShortExtendedPropertyMeansChoiceMode)
{
    auto *list = make<ZunoList>();
    // Three parts leave the fourth place empty, and without a tool the list is in choice mode. The
    // first record settles this for good.
    list->setProperties(props(QStringLiteral("A,1"), QStringLiteral("x,y,z")));
    EXPECT_FALSE(list->isToolMode());
    // A later record naming a tool does not change the mode.
    list->setProperties(props(QStringLiteral("A,1"), QStringLiteral("x,y,z,OUTIL")));
    EXPECT_FALSE(list->isToolMode());
}

using ComboBoxFieldTest = ValueFieldFixture;

TEST_F(ComboBoxFieldTest, ShowsTheLabelOfTheKeyAndSendsItInUpperCase)
{
    auto *combo = make<ZunoComboBox>();
    combo->setProperties(props(QStringLiteral("Un,a,Deux,b")));
    combo->setDonnee(value(QStringLiteral("a")));
    EXPECT_EQ(combo->shownText(), QStringLiteral("Un"));
    EXPECT_FALSE(combo->isModified());
    // The key is held as received and put in upper case for the event alone: "a" finds the label
    // "Un" and goes out as "A".
    auto event = combo->getServerEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->evenement, QStringLiteral("VC"));
    EXPECT_EQ(event->valeur, QStringLiteral("A"));

    // A value naming no key holds nothing, sends nothing.
    combo->setDonnee(value(QStringLiteral("zz")));
    EXPECT_EQ(combo->shownText(), QString());
    EXPECT_FALSE(combo->isModified());
    // With no entry held there is no event at all, so callers must expect null here. The radio
    // group differs and gives an event with an empty value.
    EXPECT_EQ(combo->getServerEvent(), nullptr);
}

TEST_F(ComboBoxFieldTest, WithoutAValueRecordThereIsNoChoiceAndNoEvent)
{
    auto *combo = make<ZunoComboBox>();
    combo->setProperties(props(QStringLiteral("Un,a,Deux,b")));
    EXPECT_FALSE(combo->isModified());
    EXPECT_EQ(combo->getServerEvent(), nullptr);
    // Any choice differs from having received no value, so it counts as a change.
    combo->choose(combo->entries().at(1));
    EXPECT_TRUE(combo->isModified());
}

TEST_F(ComboBoxFieldTest, ServerBoundConfirmSendsEvenTheSameEntryAgain)
{
    auto *combo = make<ZunoComboBox>(QStringLiteral("F1"), true);
    combo->setProperties(props(QStringLiteral("Un,a,Deux,b")));
    combo->setDonnee(value(QStringLiteral("a")));

    QTest::mouseClick(combo, Qt::LeftButton);
    auto *selector = openSelector<ZunoComboBoxSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->title(), QStringLiteral("Sélection"));
    EXPECT_EQ(selector->spList()->items(), (QStringList{"Un", "Deux"}));
    // The selector opens on the entry already held, so confirming without touching the list
    // chooses that one again.
    EXPECT_EQ(selector->spList()->selectedIndex(), 0);
    QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    // Confirming is what sends, not a difference in value: the same entry goes out again, yet the
    // box stays unmodified because its key equals the received one.
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].evenement, QStringLiteral("VC"));
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("A"));
    EXPECT_FALSE(combo->isModified());

    QTest::mouseClick(combo, Qt::LeftButton);
    // Looked up again, because the first selector closed with its confirmation and the old pointer
    // must not be used.
    selector = openSelector<ZunoComboBoxSelector>();
    ASSERT_NE(selector, nullptr);
    selector->spList()->setSelectedIndex(1);
    QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(form.sent.size(), 2u);
    EXPECT_EQ(form.sent[1].valeur, QStringLiteral("B"));
    EXPECT_EQ(combo->shownText(), QStringLiteral("Deux"));
    // No value came back: still modified, sent again with the validation.
    EXPECT_TRUE(combo->isModified());

    // New labels for the same keys keep the choice and its state.
    combo->setProperties(props(QStringLiteral("One,a,Two,b")));
    // The choice is held by key: b is now labelled "Two", so the shown text follows while the key
    // and the modified state stay.
    EXPECT_EQ(combo->shownText(), QStringLiteral("Two"));
    EXPECT_TRUE(combo->isModified());
}

TEST_F(ComboBoxFieldTest, CloseAndBackLeaveTheChoice)
{
    auto *combo = make<ZunoComboBox>(QStringLiteral("F1"), true);
    combo->setProperties(props(QStringLiteral("Un,a,Deux,b")));
    combo->setDonnee(value(QStringLiteral("b")));
    // Both ways of leaving without confirming, the close button and the back key, must have the
    // same effect.
    for (bool back : {false, true}) {
        combo->openSelector();
        auto *selector = openSelector<ZunoComboBoxSelector>();
        ASSERT_NE(selector, nullptr);
        // In the second round this also shows that the entry picked and abandoned in the first was
        // not kept.
        EXPECT_EQ(selector->spList()->selectedIndex(), 1);
        selector->spList()->setSelectedIndex(0);
        if (back)
            pressBack();
        else
            QTest::mouseClick(selector->closeButton(), Qt::LeftButton);
        EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
        EXPECT_EQ(combo->shownText(), QStringLiteral("Deux"));
        EXPECT_FALSE(combo->isModified());
        EXPECT_TRUE(form.sent.empty());
    }
}

TEST_F(ComboBoxFieldTest, AnEmptyListConfirmsNothing)
{
    auto *combo = make<ZunoComboBox>(QStringLiteral("F1"), true);
    // No properties were given, so there are no entries. Confirming closes the popup but finds
    // nothing to choose, and even a bound box sends nothing.
    combo->openSelector();
    auto *selector = openSelector<ZunoComboBoxSelector>();
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_TRUE(form.sent.empty());
    EXPECT_FALSE(combo->heldChoice().has_value());
}

TEST_F(ComboBoxFieldTest, ADisabledBoxOpensNothing)
{
    auto *combo = make<ZunoComboBox>();
    // The third argument is the enabled state, and a disabled box does not react to the click.
    combo->setProperties(props(QStringLiteral("Un,a"), QString(), false));
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
}

using RadioGroupFieldTest = ValueFieldFixture;

TEST_F(RadioGroupFieldTest, VStacksTheButtonsAndAnyOtherTextLaysThemInARow)
{
    struct Case
    {
        const char *extended;
        bool vertical;
    };
    // The whole extended text must be exactly "V": a small letter or a trailing comma already
    // gives a row.
    for (const Case &c : {Case{"V", true}, Case{"v", false}, Case{"", false}, Case{"V,", false}}) {
        auto *radio = make<ZunoRadioGroup>();
        radio->setProperties(props(QStringLiteral("Oui,O,Non,N"), QString::fromLatin1(c.extended)));
        // The buttons get their final positions from the layout, which must have run before the
        // geometries are compared.
        QCoreApplication::processEvents();
        ASSERT_EQ(radio->buttons().size(), 2) << c.extended;
        EXPECT_EQ(radio->isVertical(), c.vertical) << c.extended;
        // Stacked buttons share their x and grow in y; buttons in a row share their y and grow in
        // x.
        const QRect first = radio->buttons().at(0)->geometry(), second = radio->buttons().at(1)->geometry();
        if (c.vertical) {
            EXPECT_EQ(first.x(), second.x()) << c.extended;
            EXPECT_LT(first.y(), second.y()) << c.extended;
        } else {
            EXPECT_EQ(first.y(), second.y()) << c.extended;
            EXPECT_LT(first.x(), second.x()) << c.extended;
        }
        EXPECT_EQ(radio->buttons().at(1)->toolTip(), QStringLiteral("Non"));
        // Deleted by hand, so that the next round's group is not laid out beside this one.
        delete radio;
    }
}

TEST_F(RadioGroupFieldTest, AnOddChoiceListMakesNoButtonsAndLaterListsChangeNothing)
{
    auto *odd = make<ZunoRadioGroup>();
    // Three texts do not make pairs, and the whole list is refused. The list field is more lenient
    // and drops just the last text.
    odd->setProperties(props(QStringLiteral("Oui,O,Non")));
    EXPECT_TRUE(odd->buttons().isEmpty());
    EXPECT_EQ(odd->selectedKey(), QString());
    // The event exists even without buttons and carries an empty value.
    EXPECT_EQ(odd->getServerEvent()->valeur, QString());

    auto *radio = make<ZunoRadioGroup>(QStringLiteral("F2"));
    radio->setProperties(props(QStringLiteral("Oui,O,Non,N")));
    // The buttons are built from the first valid list, so this one neither adds a third button nor
    // renames the first two.
    radio->setProperties(props(QStringLiteral("A,1,B,2,C,3")));
    ASSERT_EQ(radio->buttons().size(), 2);
    EXPECT_EQ(radio->buttons().at(0)->text(), QStringLiteral("Oui"));
}

TEST_F(RadioGroupFieldTest, TheValueSelectsAndTheUserChangeIsReportedOnce)
{
    auto *radio = make<ZunoRadioGroup>(QStringLiteral("F1"), true);
    radio->setProperties(props(QStringLiteral("Oui,O,Non,N")));
    // Nothing received and nothing selected count as equal.
    EXPECT_FALSE(radio->isModified());
    radio->setDonnee(value(QStringLiteral("N")));
    EXPECT_TRUE(radio->buttons().at(1)->isChecked());
    EXPECT_EQ(radio->selectedKey(), QStringLiteral("N"));
    EXPECT_FALSE(radio->isModified());
    // A selection made by a received value is not reported back, or each answer of the server
    // would cause a new event.
    EXPECT_TRUE(form.sent.empty());

    // A value that is no key leaves the selection.
    radio->setDonnee(value(QStringLiteral("X")));
    EXPECT_TRUE(radio->buttons().at(1)->isChecked());
    // The received X is remembered although it selects nothing, so it differs from the selected N
    // and the group counts as modified. Receiving N again brings the two together before the click
    // below.
    EXPECT_TRUE(radio->isModified());
    radio->setDonnee(value(QStringLiteral("N")));

    QTest::mouseClick(radio->buttons().at(0), Qt::LeftButton);
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].evenement, QStringLiteral("L"));
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("O"));
    // Sending does not clear the change; a new value from the server is needed for that.
    EXPECT_TRUE(radio->isModified());
    // The button already selected again is no change.
    QTest::mouseClick(radio->buttons().at(0), Qt::LeftButton);
    EXPECT_EQ(form.sent.size(), 1u);
}

TEST_F(RadioGroupFieldTest, WithoutAValueRecordASelectionIsAChange)
{
    auto *radio = make<ZunoRadioGroup>();
    radio->setProperties(props(QStringLiteral("Oui,O,Non,N")));
    QTest::mouseClick(radio->buttons().at(1), Qt::LeftButton);
    // No record was received, so the selected N counts as a change. The group is not bound and
    // keeps it for the validation.
    EXPECT_TRUE(radio->isModified());
    EXPECT_TRUE(form.sent.empty());
    EXPECT_EQ(radio->getServerEvent()->valeur, QStringLiteral("N"));
}

using CheckBoxFieldTest = ValueFieldFixture;

TEST_F(CheckBoxFieldTest, OnlyLowerCaseTrueTicks)
{
    auto *box = make<ZunoCheckBox>();
    box->setProperties(props());
    EXPECT_EQ(box->text(), QStringLiteral("Champ"));
    struct Case
    {
        const char *valeur;
        bool ticked;
    };
    // The text is compared exactly, case included, and whatever is not "true" leaves the box
    // unticked.
    for (const Case &c : {Case{"true", true}, Case{"True", false}, Case{"TRUE", false}, Case{"1", false},
                          Case{"", false}, Case{"false", false}}) {
        box->setDonnee(value(QString::fromLatin1(c.valeur)));
        EXPECT_EQ(box->isChecked(), c.ticked) << c.valeur;
        // The state compared is the tick, not the text: after "1" the box is unticked and
        // unmodified, and its event says "false", not "1".
        EXPECT_FALSE(box->isModified()) << c.valeur;
        EXPECT_EQ(box->getServerEvent()->valeur, c.ticked ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Even after six values the box hands out no record; the tick is the state to ask for.
    EXPECT_EQ(box->donnee(), nullptr);
}

TEST_F(CheckBoxFieldTest, ServerBoundTickIsReportedAtOnce)
{
    auto *box = make<ZunoCheckBox>(QStringLiteral("F1"), true);
    box->setProperties(props());
    box->setDonnee(value(QStringLiteral("true")));
    // Aimed 16 pixels from the left edge at half height, where a click without a position would go
    // to the middle of the widget.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(16, box->height() / 2));
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].evenement, QStringLiteral("L"));
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("false"));
    EXPECT_TRUE(box->isModified());
    // The value turns the tick back on, and the count staying at 1 shows that a change made by the
    // server is not reported to it.
    box->setDonnee(value(QStringLiteral("true")));
    EXPECT_EQ(form.sent.size(), 1u);
}

} // namespace
