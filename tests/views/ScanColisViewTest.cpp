// The scan screen: opened from the home tile and the list row, OK, Cancel,
// reset, erase and recap, and the Back key, over the session's pool.
#include "views/ScanColisView.h"

#include "ScanScreensFixture.h"
#include "frontal/TrelmoTextInput.h"
#include "model/MissionRecord.h"
#include "model/MissionScans.h"
#include "views/MissionsView.h"
#include "views/ScreenTargets.h"
#include "views/components/ScanColis.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/models/ColisListModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "support/ReadableText.h"

namespace {

using missiontest::scansOf;
using screens::ScanScreenTest;

// Drives the scan screen by keys and clicks, then reads the result from the mission objects and
// the pool. Missions made by received are shared with the screen, so a test sees each scan on its
// own pointer without asking the view. The base fixture supplies two events, ok (CC) first and
// damaged (LD) second, and answers sending calls at once.
class ScanColisViewTest : public ScanScreenTest
{
protected:
    // Fails the test and returns null if the active view is of another type. EXPECT is used
    // because a fatal assertion cannot stand in a function that returns a value.
    ScanColisView *open(const QVariant &data = {})
    {
        ScreenTargets::push(nav, ScreenTargets::ScanColisView, data);
        auto *view = qobject_cast<ScanColisView *>(active());
        EXPECT_TRUE(view);
        return view;
    }
    ScanColisView *openMission(int key) { return open(QVariantMap{{QStringLiteral("recid"), key}}); }

    // Return is what hands the code over for processing. Tests that want a code left waiting in
    // the input send the keys themselves.
    void type(ScanColisView *view, const QString &code)
    {
        TrelmoTextInput *input = view->scanColis()->tiBarcode();
        QTest::keyClicks(input, code);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // Returns null unless exactly one box is on show, so callers assert the pointer before using
    // it. A wrong title fails the test but still gives the box back.
    MessageBox *onlyBox(const char *title)
    {
        const QList<MessageBox *> shown = boxes();
        EXPECT_EQ(shown.size(), 1);
        if (shown.size() != 1)
            return nullptr;
        EXPECT_EQ(shown.first()->title(), QString::fromUtf8(title));
        return shown.first();
    }
};

TEST_F(ScanColisViewTest, PushedWithoutDataOpensAFreeScanTitledByTheModule)
{
    ScanColisView *view = open();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->viewModel());
    EXPECT_TRUE(view->viewModel()->ScanLibre);
    EXPECT_EQ(view->title(), "Flashage colis");
    // The screen and its scan component must share one view model, or scans made in the component
    // would be lost to OK and Cancel.
    EXPECT_EQ(view->scanColis()->scanColisVM(), view->viewModel());
    EXPECT_EQ(view->viewMenuItems().size(), 3);
    EXPECT_TRUE(view->scanColis()->tiBarcode()->hasFocus());

    auto vm = std::make_shared<ScanColisViewModel>(-1);
    nav->popView();
    // A view model passed as the data is used as it is: the pointers must be equal.
    ScanColisView *given = open(QVariant::fromValue(vm));
    EXPECT_EQ(given->viewModel(), vm);
}

TEST_F(ScanColisViewTest, OkOnAnEmptyScanIsRefused)
{
    ScanColisView *view = open();
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    MessageBox *box = onlyBox("Aucun colis flashé");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), "Il n'y a aucun colis flashé. Validation impossible.");
    EXPECT_EQ(box->type(), MessageBox::MB_OK);
    EXPECT_EQ(box->icon(), Ressources::IC_ALERT);
    QTest::mouseClick(box->okayBtn(), Qt::LeftButton);
    EXPECT_EQ(active(), view);
    // A free scan joins the pool on validation, so a refused one leaves no trace there.
    EXPECT_TRUE(pool->MissionsPool.isEmpty());

    // A key the pool lacks opens an empty mission: the same answer.
    nav->popView();
    QTest::mouseClick(openMission(4242)->okButton(), Qt::LeftButton);
    ASSERT_TRUE(onlyBox("Aucun colis flashé"));
}

TEST_F(ScanColisViewTest, OkWithMissingParcelsAsksAndYesValidates)
{
    const MissionPtr m = received(501, {"A1", "A2", "A3"});
    ScanColisView *view = openMission(501);
    // The screen works on the pool's own mission, not on a copy, which is why the checks on m
    // below see what was scanned.
    ASSERT_EQ(view->viewModel()->_CurrentMission(), m);
    EXPECT_TRUE(view->scanColis()->bcTierInfos()->isVisible());

    // None scanned still asks.
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    MessageBox *box = onlyBox("Colis manquants");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), "Des colis n'ont pas été flashés. Souhaitez-vous tout de même valider ?");
    EXPECT_EQ(box->type(), MessageBox::MB_YESNO);
    QTest::mouseClick(box->noBtn(), Qt::LeftButton);
    EXPECT_EQ(active(), view);
    EXPECT_FALSE(m->IsProcessed);

    // One of three parcels scanned still leaves two, so the question comes back.
    type(view, "A1");
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    box = onlyBox("Colis manquants");
    ASSERT_TRUE(box);
    QTest::mouseClick(box->yesBtn(), Qt::LeftButton);
    EXPECT_NE(active(), view);
    EXPECT_TRUE(m->IsProcessed);
    // Validation leaves the mission pending with the pool's timer running; sending is a later
    // step, covered by the test that sets the delay to 0.
    EXPECT_EQ(m->State, Mission::STATE_PENDING);
    EXPECT_EQ(m->NbScannedColis(), 1);
    EXPECT_TRUE(pool->isTimerRunning());
}

TEST_F(ScanColisViewTest, OkWithEveryParcelScannedValidatesAtOnce)
{
    ScanColisView *view = open();
    type(view, "F1");
    type(view, "F2");
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), view);
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    // The free scan enters the pool under a negative key, apart from the positive keys the
    // received missions have here.
    EXPECT_LT(pool->MissionsPool.first()->CleMission, 0);
    EXPECT_EQ(pool->MissionsPool.first()->State, Mission::STATE_PENDING);
}

// A code typed without Enter or Tab counts when OK is clicked: the last
// parcel of a mission, or the only one of a free scan.
TEST_F(ScanColisViewTest, OkProcessesACodeLeftInTheInput)
{
    const MissionPtr m = received(502, {"B1", "B2"});
    ScanColisView *view = openMission(502);
    type(view, "B1");
    QTest::keyClicks(view->scanColis()->tiBarcode(), QStringLiteral("B2"));
    // If B2 were not processed first, only one of two parcels would be scanned and the question
    // about unscanned parcels would appear instead of the screen closing.
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), view);
    EXPECT_EQ(m->NbScannedColis(), 2);
    EXPECT_TRUE(m->IsProcessed);

    view = open();
    QTest::keyClicks(view->scanColis()->tiBarcode(), QStringLiteral("F9"));
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), view);
    // The pool now holds mission 502 and, appended after it, the free scan.
    ASSERT_EQ(pool->MissionsPool.size(), 2);
    EXPECT_EQ(pool->MissionsPool.last()->NbScannedColis(), 1);
}

TEST_F(ScanColisViewTest, CancelWithYesPutsEveryParcelBack)
{
    const MissionPtr m = received(501, {"A1", "A2", "A3"});
    // Set before the screen opens, so cancelling has to bring this event back and not merely clear
    // the parcel.
    m->PoserAnomalie("A2", damaged, "avant");
    const QStringList before = scansOf(*m);
    ScanColisView *view = openMission(501);
    type(view, "A1");
    type(view, "A2");
    // Erase mode applies to the next code, so the second A2 removes what the parcel carried.
    view->scanColis()->switchState("Erase");
    type(view, "A2");
    // Guards the test itself: had nothing changed, finding the old state after Cancel would prove
    // nothing.
    ASSERT_NE(scansOf(*m), before);

    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    MessageBox *box = onlyBox("Annuler");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), "Confirmez-vous l'annulation?");
    EXPECT_EQ(box->icon(), Ressources::IC_HELP);
    QTest::mouseClick(box->noBtn(), Qt::LeftButton);
    EXPECT_EQ(active(), view);

    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    QTest::mouseClick(onlyBox("Annuler")->yesBtn(), Qt::LeftButton);
    EXPECT_NE(active(), view);
    // Both kinds of change are undone: A1 is unscanned again and A2, scanned and then erased, has
    // its earlier event.
    EXPECT_EQ(scansOf(*m), before);
    EXPECT_EQ(m->ColisList().at(1)->AnomalieEvt(), damaged);
    EXPECT_FALSE(m->IsProcessed);
}

TEST_F(ScanColisViewTest, BackOnAFreeScanAsksBeforeDroppingIt)
{
    ScanColisView *view = open();
    type(view, "F1");
    window->dispatchKey(Qt::Key_Back);
    MessageBox *box = onlyBox("Annuler");
    ASSERT_TRUE(box);
    // Back again while the question shows leaves nothing.
    window->dispatchKey(Qt::Key_Back);
    EXPECT_EQ(active(), view);
    QTest::mouseClick(box->noBtn(), Qt::LeftButton);
    EXPECT_EQ(active(), view);
    // Answering No keeps the parcel as well as the screen.
    EXPECT_EQ(view->viewModel()->NbColisTotal(), 1);

    window->dispatchKey(Qt::Key_Back);
    QTest::mouseClick(onlyBox("Annuler")->yesBtn(), Qt::LeftButton);
    EXPECT_NE(active(), view);
    // The dropped scan was never in the pool, so leaving must not add it.
    EXPECT_TRUE(pool->MissionsPool.isEmpty());

    // An empty free scan leaves at once.
    ScanColisView *empty = open();
    window->dispatchKey(Qt::Key_Back);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), empty);
}

TEST_F(ScanColisViewTest, BackOnAPoolMissionKeepsItsScans)
{
    const MissionPtr m = received(501, {"A1", "A2"});
    ScanColisView *view = openMission(501);
    type(view, "A1");
    window->dispatchKey(Qt::Key_Back);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), view);
    EXPECT_TRUE(m->ColisList().first()->isScanned());
    // Leaving by Back has to release the mission, or the pool would still count it as held by a
    // screen.
    EXPECT_FALSE(pool->isHeld(*m));

    ScanColisView *again = openMission(501);
    // The scan is read back from the mission itself, since no draft was restored.
    EXPECT_EQ(again->scanColis()->NbColisScan(), 1);
    EXPECT_FALSE(again->viewModel()->restoredFromDraft()) << "Back leaves no draft";
}

TEST_F(ScanColisViewTest, BackOnAValidatedMissionKeepsItValidatedWithItsNewScans)
{
    // With no delay the validated mission can go out on the next pool pass; the fixture's
    // tear-down puts the setting back.
    config->DelayBeforeSending = 0;
    const MissionPtr m = received(501, {"A1", "A2", "A3"});
    ScanColisView *view = openMission(501);
    type(view, "A1");
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    QTest::mouseClick(onlyBox("Colis manquants")->yesBtn(), Qt::LeftButton);
    ASSERT_NE(active(), view);
    ASSERT_TRUE(m->IsProcessed);

    // Reopened before it went out: one more parcel, then Back.
    view = openMission(501);
    // A1 went in before validation and A2 after it; both must be in what is sent.
    type(view, "A2");
    window->dispatchKey(Qt::Key_Back);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_NE(active(), view);
    EXPECT_TRUE(m->IsProcessed);
    EXPECT_EQ(m->State, Mission::STATE_PENDING);

    ScreenTargets::push(nav, ScreenTargets::MissionsView);
    auto *missions = qobject_cast<MissionsView *>(active());
    ASSERT_TRUE(missions);
    // Deleting from the list is a probe: had Back returned the mission to its unvalidated state,
    // it would not be expected to survive this.
    QTest::mouseClick(missions->DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(pool->MissionsPool.contains(m)) << "not a mission still to scan";

    // Reopening, Back and the delete button must not have sent anything, so the single call below
    // comes from the pool pass.
    ASSERT_TRUE(sentPairs.isEmpty());
    pool->ManageMissionsPool(false); // the next tick
    ASSERT_EQ(sentPairs.size(), 1);
    QStringList events;
    // Each pair carries one parcel as XML under the mission's key; it is decoded into code=event
    // so that one comparison covers content and order.
    for (const auto &pair : sentPairs.first()) {
        EXPECT_EQ(pair->cle, "501");
        const amf::Value parcel = MissionRecord::decodeXml(pair->valeur, "Colis");
        events << MissionRecord::member(parcel, "CodeColis").toString() + '='
                + MissionRecord::member(parcel, "CodeAnomalie").toString();
    }
    // No event was picked, so both scans carry CC, the first configured one. A3 was not scanned
    // and still goes out, with an empty event code.
    EXPECT_EQ(events, (QStringList{"A1=CC", "A2=CC", "A3="}));
    // The fixture's transport replies inside the call, so the state is final without waiting.
    EXPECT_EQ(m->State, Mission::STATE_SENT);
}

TEST_F(ScanColisViewTest, EraseButtonShowsTheModeAndComesBackAfterOneCode)
{
    const MissionPtr m = received(501, {"A1", "A2"});
    ScanColisView *view = openMission(501);
    type(view, "A1");
    EXPECT_EQ(view->iconEraseClass(), Ressources::icon_erase_48);
    QTest::mouseClick(view->menuErase(), Qt::LeftButton);
    EXPECT_EQ(view->iconEraseClass(), Ressources::icon_erase_48_highlight);
    // The click must not keep the focus on the button, or the next code would not reach the input.
    EXPECT_TRUE(view->scanColis()->tiBarcode()->hasFocus());
    // In erase mode a code undoes its scan instead of repeating it, and the mode ends by itself.
    type(view, "A1");
    EXPECT_EQ(view->iconEraseClass(), Ressources::icon_erase_48);
    EXPECT_FALSE(m->ColisList().first()->isScanned());

    // The menu's first entry does the same, and a second press ends the mode.
    view->viewMenuItems().at(0)->trigger();
    EXPECT_TRUE(view->viewModel()->EraseMode());
    view->viewMenuItems().at(0)->trigger();
    EXPECT_FALSE(view->viewModel()->EraseMode());
    EXPECT_EQ(view->iconEraseClass(), Ressources::icon_erase_48);
}

TEST_F(ScanColisViewTest, RecapAndResetFromTheButtonsAndTheMenu)
{
    const MissionPtr m = received(501, {"A1", "A2", "A3"});
    ScanColisView *view = openMission(501);
    type(view, "A1");
    ScanColis *scan = view->scanColis();
    QTest::mouseClick(view->menuInfo(), Qt::LeftButton);
    EXPECT_TRUE(scan->showRecap());
    // Entry 1 leaves the recap and entry 2 brings it back, so the two checks cannot pass on one
    // unchanged state.
    view->viewMenuItems().at(1)->trigger();
    EXPECT_FALSE(scan->showRecap());
    view->viewMenuItems().at(2)->trigger();
    EXPECT_TRUE(scan->showRecap());

    QTest::mouseClick(view->menuDeleteAll(), Qt::LeftButton);
    MessageBox *box = onlyBox("Réinitialisation flashage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), "Confirmez-vous la réinitialisation du Flashage?");
    QTest::mouseClick(box->noBtn(), Qt::LeftButton);
    EXPECT_EQ(m->NbScannedColis(), 1);
    QTest::mouseClick(view->menuDeleteAll(), Qt::LeftButton);
    QTest::mouseClick(onlyBox("Réinitialisation flashage")->yesBtn(), Qt::LeftButton);
    EXPECT_EQ(m->NbScannedColis(), 0);
    // Reset clears the scans but keeps the mission's three expected parcels.
    EXPECT_EQ(scan->NbColisTotal(), 3);
}

TEST_F(ScanColisViewTest, AMessageBoxKeepsItsFocus)
{
    const MissionPtr m = received(501, {"A1", "A2"});
    ScanColisView *view = openMission(501);
    TrelmoTextInput *input = view->scanColis()->tiBarcode();
    ASSERT_TRUE(input->hasFocus());
    // Typed without Return, so the code is still waiting in the input when the box opens.
    QTest::keyClicks(input, "A1");
    QTest::mouseClick(view->menuDeleteAll(), Qt::LeftButton);
    MessageBox *box = onlyBox("Réinitialisation flashage");
    ASSERT_TRUE(box);
    // The box took the focus: the code typed so far is processed, and the
    // input does not take the focus back.
    box->yesBtn()->setFocus();
    // Focus changes can queue work; it has to run before the checks, or a late attempt by the
    // input to regain the focus would go unseen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->ColisList().first()->isScanned());
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_FALSE(input->hasFocus());
    EXPECT_TRUE(box->yesBtn()->hasFocus());
    // Closing the box is the moment the input should take the focus again.
    QTest::mouseClick(box->noBtn(), Qt::LeftButton);
    EXPECT_TRUE(input->hasFocus()) << "the scanner's next code lands in the input";
}

TEST_F(ScanColisViewTest, ASelectedEventButtonKeepsItsColourUnderThePointerAndTheFinger)
{
    received(502, {"003500000005020000"});
    ScanColisView *view = openMission(502);
    TrelmoRadioButton *button = view->scanColis()->eventButtons().at(1);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isChecked());
    // The expected colour is read from the button, so the test does not depend on the configured
    // value.
    const QColor selected = QColor::fromRgb(button->backgroungColorOnSelected());
    // Low at the left, where neither the label nor the highlight reach.
    const QPoint probe(8, button->height() - 8);
    // A grabbed image is measured in device pixels, so the probe is scaled: at a ratio of 2, the
    // point (8, 40) is read at (16, 80).
    auto fill = [&] { return button->grab().toImage().pixelColor(probe * button->devicePixelRatioF()); };
    // Allows small rendering differences: 255 against 252 passes in a channel, 255 against 251
    // does not.
    auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
            && std::abs(a.blue() - b.blue()) <= 3;
    };

    // The mouse events below go to the top-level window, so the point must be in its coordinates.
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    QTest::mouseMove(window->windowHandle(), centre);
    QCoreApplication::processEvents();
    // Without real hovering the colour check would pass for the wrong reason.
    ASSERT_TRUE(button->underMouse());
    EXPECT_TRUE(near(fill(), selected)) << "hovered: " << fill().name().toStdString();

    // Press and release are sent apart so that the button can be grabbed while it is down.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->isDown());
    EXPECT_TRUE(near(fill(), selected)) << "pressed: " << fill().name().toStdString();
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(button->isChecked());
}

TEST_F(ScanColisViewTest, ScreenshotsOfScansEraseModeAndRecap)
{
    // Of the four parcels, two are scanned with the first event, one with the second and the last
    // is left unscanned, so the pictures show each state.
    const MissionPtr m = received(501, {"003500000005010000", "003500000005010001", "003500000005010002",
                                        "003500000005010003"});
    ScanColisView *view = openMission(501);
    type(view, "003500000005010000");
    type(view, "003500000005010001");
    QTest::mouseClick(view->scanColis()->eventButtons().at(1), Qt::LeftButton);
    type(view, "003500000005010002");
    QTest::mouseClick(view->scanColis()->eventButtons().at(0), Qt::LeftButton);
    saveScreenshot(QStringLiteral("scan_colis.png"));
    EXPECT_GE(readabletext::expectAtLeast(window.get()), 6);
    for (TrelmoRadioButton *b : view->scanColis()->eventButtons()) {
        EXPECT_GE(QFontInfo(b->font()).pixelSize(), 15);
    }
    QTest::mouseClick(view->menuErase(), Qt::LeftButton);
    saveScreenshot(QStringLiteral("scan_colis_erase.png"));
    // A second press ends erase mode, so the recap picture is not taken with the mode still on.
    QTest::mouseClick(view->menuErase(), Qt::LeftButton);
    QTest::mouseClick(view->menuInfo(), Qt::LeftButton);
    view->scanColis()->idNonScanne()->setChecked(false);
    saveScreenshot(QStringLiteral("scan_colis_recap.png"));
    // Unchecking the box has not shortened this listing: it has four rows for four parcels, the
    // unscanned one included.
    EXPECT_EQ(view->scanColis()->listingDataProvider()->rowCount(), 4);
}

} // namespace
