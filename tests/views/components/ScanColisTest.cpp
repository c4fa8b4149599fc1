// The scan component: its event buttons, band, barcode input as a wedge
// scanner types into it, erase mode, recap and counters, over a pool with a
// fake road to the server.
#include "views/components/ScanColis.h"

#include "frontal/TrelmoTextInput.h"
#include "model/MissionPoolFixture.h"
#include "views/components/GenericTitle.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/lists/ColisList.h"
#include "views/models/ColisListModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

namespace {

// Tests build their mission with received(), open the component with show(), then type into
// tiBarcode() as a scanner would. The view model exists only once show() has run.
class ScanColisTest : public MissionPoolFixture
{
protected:
    void SetUp() override
    {
        MissionPoolFixture::SetUp();
        // The component takes its events from config when it is built, so a test that wants other
        // events changes this list before show().
        config.AnomalieList = events;
    }
    void TearDown() override
    {
        // The component goes first, then the view model it was given. Both were built on plain
        // pointers into the fixture (&config, pool.get()), so they must be gone before the base
        // tears down.
        component.reset();
        vm.reset();
        MissionPoolFixture::TearDown();
    }

    // Each pair is a parcel code and its group code, an empty group meaning none. Call it before
    // show(), which builds the view model for the same key. The returned mission is the pooled
    // object itself, so tests read the effect of scans on it.
    MissionPtr received(int key, const QList<std::pair<QString, QString>> &parcels)
    {
        auto m = std::make_shared<Mission>(key);
        m->NomTier = "Transports Martin";
        m->Ville = "Lyon";
        for (const auto &[code, group] : parcels) {
            auto c = std::make_shared<Colis>(key);
            c->setCodeColis(code);
            c->setCodeRegroupement(group);
            m->UpdateColis(c);
        }
        pool->MissionsPool.append(m);
        return m;
    }

    void show(int key)
    {
        component = std::make_unique<ScanColis>(nullptr, &config);
        // In Fatal mode the tester aborts on an inconsistent row signal or index. It is attached
        // before InitializeData() so that the first filling of the list is checked too.
        tester = std::make_unique<QAbstractItemModelTester>(component->listingDataProvider(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        component->resize(480, 700);
        component->show();
        // A widget reports hasFocus() only in the active window, so without this wait the focus
        // checks would fail whatever the component does.
        QApplication::setActiveWindow(component.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(component.get()));
        vm = std::make_shared<ScanColisViewModel>(key, pool.get());
        component->InitializeData(vm);
        component->setFocusScanner();
    }

    // Reads the rows the list shows, in order. They depend on the filter in force, so they may be
    // fewer than the mission's parcels.
    QStringList listed() const
    {
        QStringList out;
        ColisListModel *model = component->listingDataProvider();
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->index(i).data(ColisListModel::CodeColisRole).toString();
        return out;
    }

    std::unique_ptr<ScanColis> component;
    std::unique_ptr<QAbstractItemModelTester> tester;
    ScanColisViewModelPtr vm;
};

TEST_F(ScanColisTest, EventButtonsStandInRowsOfFour)
{
    struct Case
    {
        int events;
        int rows;
    };
    // No event gives no row, four fill one row exactly, and the fifth opens a second row.
    for (const Case c : {Case{0, 0}, Case{4, 1}, Case{5, 2}}) {
        config.AnomalieList.clear();
        for (int i = 0; i < c.events; ++i)
            config.AnomalieList.append(std::make_shared<Anomalie>(QString("E%1").arg(i), QString("Evénement %1").arg(i),
                                                                  0x102030 + i));
        ScanColis scan(nullptr, &config);
        scan.resize(480, 700);
        scan.show();
        // Lets the pending layout work run, so that visibility and widths are settled when read.
        QCoreApplication::processEvents();
        const auto &buttons = scan.eventButtons();
        // Rows are padded to four: 5 events give 8 buttons, of which the last 3 are hidden and
        // disabled. These fillers keep the fifth button at a quarter of the width.
        ASSERT_EQ(buttons.size(), c.rows * 4) << c.events;
        EXPECT_EQ(scan.grpBtnActions()->layout()->count(), c.rows);
        for (int i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->isVisible(), i < c.events) << i;
            EXPECT_EQ(buttons[i]->isEnabled(), i < c.events) << i;
            if (i < c.events) {
                EXPECT_EQ(buttons[i]->multilineDisplay(), QString("Evénement %1").arg(i));
                EXPECT_EQ(buttons[i]->backgroungColorOnSelected(), quint32(0x102030 + i));
            }
        }
        if (c.events == 5) {
            // The lone button of the second row is as wide as those above.
            EXPECT_NEAR(buttons[4]->width(), buttons[0]->width(), 2);
            EXPECT_NEAR(buttons[0]->width(), scan.grpBtnActions()->width() / 4, 12);
            // The first event is selected from the start, before any view model is attached, and
            // the band shows its label.
            EXPECT_TRUE(buttons[0]->isChecked());
            EXPECT_EQ(scan.bandText(), "Evénement 0");
            EXPECT_EQ(scan.bandBackground(), "0xDEDEDE");
            EXPECT_EQ(scan.sgAnomalieCode()->findChild<QLabel *>()->text(), "Evénement 0");
            EXPECT_EQ(scan.sgAnomalieCode()->palette().color(QPalette::Window), QColor(0xDE, 0xDE, 0xDE));
        }
        if (c.events == 0) {
            EXPECT_EQ(scan.bandText(), "<Evènement>");
        }
    }
}

// Covers three endings a scanner may send after a code: Return, Tab, and Return followed by a line
// feed. After each one the field must be empty and still focused, or the next code would be lost
// or glued to the last.
TEST_F(ScanColisTest, WedgeScannerCodesAreProcessedOnceEach)
{
    const MissionPtr m = received(501, {{"12345", ""}, {"67890", ""}, {"24680", ""}, {"99999", ""}});
    show(501);
    EXPECT_EQ(vm->SelectedAnomalie, ok);
    TrelmoTextInput *input = component->tiBarcode();
    ASSERT_TRUE(input->hasFocus());

    QTest::keyClicks(input, "12345");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(input->hasFocus());

    QTest::keyClicks(input, "67890");
    // Qt normally uses Tab to move to the next widget, so the input has to take the key for
    // itself.
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(input->hasFocus()) << "Tab moved the focus away";

    // CR LF: Return, then a line feed that names no key.
    QTest::keyClicks(input, "24680");
    QTest::sendKeyEvent(QTest::Click, input, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QStringLiteral("\n"), Qt::NoModifier);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(input->hasFocus());

    const QStringList scannedCodes{"12345", "67890", "24680"};
    // 99999 is in the mission but never typed, which shows that a scan marks its own parcel and no
    // other.
    for (const ColisPtr &c : m->ColisList()) {
        const bool expected = scannedCodes.contains(c->CodeColis());
        EXPECT_EQ(c->isScanned(), expected) << c->CodeColis().toStdString();
        if (expected) {
            EXPECT_EQ(c->AnomalieEvt(), ok);
            EXPECT_EQ(c->Commentaire, "Commentaire");
        }
    }
    EXPECT_EQ(component->NbColisScan(), 3);
    EXPECT_EQ(component->NbColisTotal(), 4);
    EXPECT_EQ(component->counter()->text(), "Colis flashés : 3 / 4");
    EXPECT_EQ(listed(), scannedCodes);

    // Once each: a rescan would have changed the date.
    const quint64 revision = m->revision();
    // The field is empty by now, so Return, Tab and the loss of focus have nothing to process. The
    // revision would move if one of them replayed the last code.
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClick(input, Qt::Key_Tab);
    input->clearFocus();
    EXPECT_EQ(m->revision(), revision);
}

TEST_F(ScanColisTest, FocusLossProcessesTheCode)
{
    const MissionPtr m = received(501, {{"12345", ""}});
    show(501);
    QTest::keyClicks(component->tiBarcode(), "12345");
    // No ending key is sent: leaving the field is enough to process what it holds.
    component->tiBarcode()->clearFocus();
    EXPECT_TRUE(m->ColisList().first()->isScanned());
    EXPECT_TRUE(component->tiBarcode()->text().isEmpty());
}

TEST_F(ScanColisTest, EraseModeUnscansOneCodeThenEnds)
{
    // A1 and A2 share group G and A3 has none, so typing G marks two parcels out of three.
    const MissionPtr m = received(501, {{"A1", "G"}, {"A2", "G"}, {"A3", ""}});
    show(501);
    TrelmoTextInput *input = component->tiBarcode();
    QTest::keyClicks(input, "G");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(m->NbScannedColis(), 2) << "a group code scans the whole group";

    int scans = 0;
    // Connected after the group scan, so the single signal expected below comes from the erasure
    // alone.
    QObject::connect(component.get(), &ScanColis::scan, [&] { ++scans; });
    component->switchState("Erase");
    EXPECT_TRUE(vm->EraseMode());
    EXPECT_EQ(component->bandText(), "Flashez le code barre à annuler");
    EXPECT_EQ(component->bandBackground(), "0xFFDEDE");
    EXPECT_FALSE(component->eventButtons().first()->isEnabled());

    // A parcel code erases that parcel alone, even inside a group: A1 stays scanned and remains in
    // the list.
    QTest::keyClicks(input, "A2");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_FALSE(m->ColisList().at(1)->isScanned());
    // For a received mission, erasing removes the scan mark and keeps the parcel, so the total is
    // unchanged.
    EXPECT_EQ(m->ColisList().size(), 3);
    EXPECT_EQ(m->GPSLat, 0);
    // The mode ends by itself after one code; no second switchState() is needed.
    EXPECT_FALSE(vm->EraseMode());
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(component->bandText(), "Conforme");
    EXPECT_EQ(component->bandBackground(), "0xDEDEDE");
    EXPECT_TRUE(component->eventButtons().first()->isEnabled());
    EXPECT_EQ(listed(), QStringList{"A1"});

    // The next code scans again.
    QTest::keyClicks(input, "A3");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(m->ColisList().at(2)->isScanned());
}

TEST_F(ScanColisTest, FreeScanAddsAndErasesParcels)
{
    // With key -1 there is no received mission: the third-party block stays hidden and parcels are
    // created by scanning them.
    show(-1);
    EXPECT_FALSE(component->bcTierInfos()->isVisible());
    TrelmoTextInput *input = component->tiBarcode();
    // The second F1 finds its parcel already there, so three scans leave two parcels.
    for (const char *code : {"F1", "F2", "F1"}) {
        QTest::keyClicks(input, code);
        QTest::keyClick(input, Qt::Key_Return);
    }
    EXPECT_EQ(component->NbColisTotal(), 2);
    EXPECT_EQ(component->NbColisScan(), 2);
    EXPECT_EQ(listed(), (QStringList{"F1", "F2"}));

    component->switchState("Erase");
    QTest::keyClicks(input, "F1");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{"F2"});
    // An unknown code removes nothing but still uses up the erase mode.
    component->switchState("Erase");
    QTest::keyClicks(input, "nowhere");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(component->NbColisTotal(), 1);
    EXPECT_FALSE(vm->EraseMode());

    // A free scan has no expected parcels, so a reset empties it. A received mission keeps its
    // parcels and loses only the scans.
    component->ResetAll();
    EXPECT_EQ(component->NbColisTotal(), 0);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(ScanColisTest, EventsAndRecapFilterTheParcels)
{
    auto blank = std::make_shared<Anomalie>("", "Sans code");
    config.AnomalieList = {ok, damaged, blank};
    const MissionPtr m = received(501, {{"A1", ""}, {"A2", ""}, {"A3", ""}, {"A4", ""}});
    show(501);
    TrelmoTextInput *input = component->tiBarcode();
    // The selected event both marks the scanned parcel and filters the list, so the button is
    // clicked before the code is typed.
    const auto scan = [&](int button, const char *code) {
        QTest::mouseClick(component->eventButtons().at(button), Qt::LeftButton);
        QTest::keyClicks(input, code);
        QTest::keyClick(input, Qt::Key_Return);
    };
    scan(0, "A1");
    scan(1, "A2");
    scan(2, "A3");
    EXPECT_EQ(vm->SelectedAnomalie, blank);
    EXPECT_TRUE(listed().isEmpty()) << "an event without code lists nothing";
    // The counter ignores the filter: all three scans count although the list is empty.
    EXPECT_EQ(component->NbColisScan(), 3);
    QTest::mouseClick(component->eventButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"A2"});
    EXPECT_EQ(component->bandText(), "Endommagé");
    // Clicking an event button must hand the focus back to the input, or the next scan would go to
    // the button.
    EXPECT_TRUE(input->hasFocus());

    // The recap drops the event filter and lists every parcel, A4 included although it was never
    // scanned.
    component->switchState("Display");
    EXPECT_TRUE(component->idNonScanne()->isVisible());
    EXPECT_EQ(listed(), (QStringList{"A1", "A2", "A3", "A4"}));
    component->idNonScanne()->setChecked(true);
    // A3 was scanned with an event that has no code, so this filter lists it beside A4 even though
    // the counter included it.
    EXPECT_EQ(listed(), (QStringList{"A3", "A4"}));
    // The same state name leaves the recap and brings back the list of the event still selected,
    // here A2.
    component->switchState("Display");
    EXPECT_EQ(listed(), QStringList{"A2"});
    // A state name the component does not know changes nothing.
    component->switchState("Other");
    EXPECT_EQ(listed(), QStringList{"A2"});

    component->ResetAll();
    EXPECT_EQ(component->NbColisScan(), 0);
    EXPECT_EQ(component->NbColisTotal(), 4);
}

TEST_F(ScanColisTest, WithoutEventsOnlyEraseModeProcessesCodes)
{
    config.AnomalieList.clear();
    show(-1);
    QTest::keyClicks(component->tiBarcode(), "F1");
    QTest::keyClick(component->tiBarcode(), Qt::Key_Return);
    EXPECT_EQ(component->tiBarcode()->text(), "F1") << "the code waits for an event";
    EXPECT_EQ(component->NbColisTotal(), 0);
    // The waiting text is kept across the switch, so Return alone now processes F1. No such parcel
    // exists, yet the field is cleared and the mode ends.
    component->switchState("Erase");
    QTest::keyClick(component->tiBarcode(), Qt::Key_Return);
    EXPECT_TRUE(component->tiBarcode()->text().isEmpty());
    EXPECT_FALSE(vm->EraseMode());
}

TEST_F(ScanColisTest, AMissionPurgedAndEventsReplacedWhileOpenStayWhole)
{
    const MissionPtr m = received(501, {{"A1", ""}, {"A2", ""}});
    show(501);
    // A login replaces the events, a pass purges the mission: the screen's
    // objects live on.
    config.AnomalieList = {std::make_shared<Anomalie>("ZZ", "Autre")};
    events = config.AnomalieList;
    pool->MissionsPool.clear();
    // The fixture gives up its own reference to the event as well, so the scan below must work
    // with the objects the open screen has kept.
    ok.reset();
    QTest::keyClicks(component->tiBarcode(), "A1");
    QTest::keyClick(component->tiBarcode(), Qt::Key_Return);
    ASSERT_TRUE(m->ColisList().first()->isScanned());
    EXPECT_EQ(m->ColisList().first()->AnomalieEvt()->libelle(), "Conforme");
    EXPECT_EQ(component->bandText(), "Conforme");
    component->Validate();
    EXPECT_TRUE(pool->MissionsPool.contains(m)) << "validated again into the pool";
}

TEST_F(ScanColisTest, AttachingTwiceKeepsTheFirstModel)
{
    received(501, {{"A1", ""}});
    show(501);
    auto other = std::make_shared<ScanColisViewModel>(-1, pool.get());
    // A second model is ignored. Had it been accepted, its key of -1 would have hidden the
    // third-party block.
    component->InitializeData(other);
    EXPECT_EQ(component->scanColisVM(), vm);
    EXPECT_TRUE(component->bcTierInfos()->isVisible());
}

} // namespace
