// The colour, date and time fields and their selectors.
#include "ValueFieldFixture.h"

#include "plenor/fiche/ZunoColorChooser.h"
#include "plenor/fiche/ZunoDate.h"
#include "plenor/fiche/ZunoTime.h"
#include "platform/ui/ScreenDensity.h"
#include "views/components/DateSpinner.h"
#include "views/components/SpinnerList.h"
#include "views/components/ZunoColorPicker.h"
#include "views/components/ZunoDateSelector.h"
#include "views/components/ZunoTimeSelector.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

using ColorFieldTest = ValueFieldFixture;

TEST_F(ColorFieldTest, ReadsTheValueAsAColourNumber)
{
    auto *colour = make<ZunoColorChooser>();
    colour->setProperties(props());
    struct Case
    {
        const char *valeur;
        quint32 shown;
    };
    // Each value received becomes the new reference, so the field counts as unmodified even when
    // "abc" is shown as black.
    for (const Case &c : {Case{"16711680", 0xFF0000u}, Case{"0xFF", 255u}, Case{"", 0u}, Case{"abc", 0u}}) {
        colour->setDonnee(value(QString::fromLatin1(c.valeur)));
        EXPECT_EQ(colour->selectedColor(), c.shown) << c.valeur;
        EXPECT_FALSE(colour->isModified()) << c.valeur;
    }
    colour->setDonnee(value(QStringLiteral("16711680")));
    const QImage shot = colour->grab().toImage();
    // Checks what is painted, not just the stored number, at the middle of the field.
    EXPECT_EQ(shot.pixelColor(shot.rect().center()), QColor(Qt::red));
    // donnee() gives null even right after a value was set; the colour is read through
    // selectedColor().
    EXPECT_EQ(colour->donnee(), nullptr);
}

TEST_F(ColorFieldTest, PickerStartsOnTheColourAndConfirmingItChangesNothing)
{
    auto *colour = make<ZunoColorChooser>();
    colour->setProperties(props());
    // Gives 1193046, with a different value in each channel so that swapped sliders would show up
    // below.
    colour->setDonnee(value(QString::number(18 * 65536 + 52 * 256 + 86)));
    QTest::mouseClick(colour, Qt::LeftButton);
    auto *picker = openSelector<ZunoColorPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title(), QStringLiteral("Choix couleur"));
    EXPECT_EQ(picker->width(), SelectorPopup::WIDTH);
    EXPECT_EQ(picker->rSlide()->value(), 18);
    EXPECT_EQ(picker->vSlide()->value(), 52);
    EXPECT_EQ(picker->bSlide()->value(), 86);
    // No slider moved, so the picker hands back 1193046 and the field, which compares with what it
    // received, stays unmodified.
    QTest::mouseClick(picker->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_FALSE(colour->isModified());
}

TEST_F(ColorFieldTest, GreenOnBlackGoesWithTheValidationOnly)
{
    // Server-bound and inactive: the colour still opens and never reports.
    auto *colour = make<ZunoColorChooser>(QStringLiteral("F1"), true);
    // The third argument makes the field inactive. Unlike the date field, the colour field opens
    // its selector all the same.
    colour->setProperties(props(QString(), QString(), false));
    colour->setDonnee(value(QStringLiteral("0")));
    QTest::mouseClick(colour, Qt::LeftButton);
    auto *picker = openSelector<ZunoColorPicker>();
    ASSERT_NE(picker, nullptr);
    // Green alone at 255 on black is 255 * 256 = 65280.
    picker->vSlide()->setValue(255);
    EXPECT_EQ(picker->colorValue(), 65280u);
    QTest::mouseClick(picker->confirmButton(), Qt::LeftButton);
    // Although the field is made with serveur true, confirming sends nothing to the form. The
    // change shows only in isModified() and in the event that getServerEvent() builds on request.
    EXPECT_TRUE(form.sent.empty());
    ASSERT_TRUE(colour->isModified());
    auto event = colour->getServerEvent();
    EXPECT_EQ(event->evenement, QStringLiteral("L"));
    EXPECT_EQ(event->valeur, QStringLiteral("65280"));
}

TEST_F(ColorFieldTest, CloseAndBackLeaveTheColour)
{
    auto *colour = make<ZunoColorChooser>();
    colour->setProperties(props());
    colour->setDonnee(value(QStringLiteral("255")));
    // Both ways out of the picker are tried on the same field, so the second round also shows that
    // the first left nothing behind.
    for (bool back : {false, true}) {
        colour->openPicker();
        auto *picker = openSelector<ZunoColorPicker>();
        ASSERT_NE(picker, nullptr);
        // Moved first so that a draft leaking into the field would be seen: it would hold 200 *
        // 65536 + 255 = 13107455 instead of 255.
        picker->rSlide()->setValue(200);
        if (back)
            pressBack();
        else
            QTest::mouseClick(picker->closeButton(), Qt::LeftButton);
        EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
        EXPECT_EQ(colour->selectedColor(), 255u);
        EXPECT_FALSE(colour->isModified());
    }
}

using DateFieldTest = ValueFieldFixture;

TEST_F(DateFieldTest, ArrowsStepCalendarDays)
{
    auto *date = make<ZunoDate>();
    date->setProperties(props());
    struct Case
    {
        const char *received;
        bool next;
        const char *shown;
    };
    // An arrow on text that is not a full date, such as "demain" or "31/02", leaves it as it is.
    for (const Case &c : {Case{"31/12/2023", true, "01/01/2024"}, Case{"01/03/2024", false, "29/02/2024"},
                          Case{"", true, ""}, Case{"demain", false, "demain"}, Case{"31/02", true, "31/02"}}) {
        date->setDonnee(value(QString::fromLatin1(c.received)));
        QTest::mouseClick((c.next ? date->nextButton() : date->previousButton()), Qt::LeftButton);
        EXPECT_EQ(date->text(), QString::fromLatin1(c.shown)) << c.received;
        // Received and shown text differ just in the rows where a step was made, and only those
        // count as modified.
        EXPECT_EQ(date->isModified(), qstrcmp(c.received, c.shown) != 0) << c.received;
    }
    // The modified state is a comparison with the received text, not a flag that sticks: stepping
    // to 16/06/2024 sets it, and stepping back to 15/06/2024 clears it.
    date->setDonnee(value(QStringLiteral("15/06/2024")));
    QTest::mouseClick(date->nextButton(), Qt::LeftButton);
    EXPECT_TRUE(date->isModified());
    EXPECT_EQ(date->getServerEvent()->valeur, QStringLiteral("16/06/2024"));
    QTest::mouseClick(date->previousButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QStringLiteral("15/06/2024"));
    EXPECT_FALSE(date->isModified());
}

TEST_F(DateFieldTest, SelectorStartsOnTheDateOrOnToday)
{
    auto *date = make<ZunoDate>();
    date->setProperties(props());
    struct Case
    {
        const char *received;
        QDate start;
    };
    // Text that is no date opens the selector on today, but that start is only a proposal.
    for (const Case &c : {Case{"05/11/2024", QDate(2024, 11, 5)}, Case{"", QDate::currentDate()},
                          Case{"demain", QDate::currentDate()}, Case{"3", QDate::currentDate()}}) {
        date->setDonnee(value(QString::fromLatin1(c.received)));
        QTest::mouseClick(date->dateButton(), Qt::LeftButton);
        auto *selector = openSelector<ZunoDateSelector>();
        ASSERT_NE(selector, nullptr) << c.received;
        EXPECT_EQ(selector->title(), QStringLiteral("Choix date"));
        EXPECT_EQ(selector->dateSp()->date(), c.start) << c.received;
        // Closing empties the popup slot for the next round and must leave even unreadable text
        // such as "demain" in the field.
        QTest::mouseClick(selector->closeButton(), Qt::LeftButton);
        EXPECT_EQ(date->text(), QString::fromLatin1(c.received));
        EXPECT_FALSE(date->isModified());
    }
}

TEST_F(DateFieldTest, ConfirmAndBlankShowTheirItemAndABoundFieldReportsIt)
{
    // The second argument sets serveur, which makes this field report at each confirmation instead
    // of waiting for validation.
    auto *date = make<ZunoDate>(QStringLiteral("F1"), true);
    date->setProperties(props());
    date->setDonnee(value(QStringLiteral("28/02/2023")));

    date->openSelector();
    auto *selector = openSelector<ZunoDateSelector>();
    ASSERT_NE(selector, nullptr);
    // The days follow the month: no 31 in February.
    EXPECT_EQ(selector->dateSp()->dayList()->count(), 28);
    // February has 28 days in 2023 and 29 in 2024, so this date can be shown only if the day list
    // grows with the year.
    selector->dateSp()->setDate(QDate(2024, 2, 29));
    QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QStringLiteral("29/02/2024"));
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].evenement, QStringLiteral("L"));
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("29/02/2024"));

    date->openSelector();
    // Confirming took the first selector out of the slot, so the pointer has to be fetched again
    // after each opening.
    selector = openSelector<ZunoDateSelector>();
    ASSERT_NE(selector, nullptr);
    // Checked apart from the selector because the click below needs a button to act on.
    ASSERT_NE(selector->blankButton(), nullptr);
    QTest::mouseClick(selector->blankButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QString());
    // Still compared with the received 28/02/2023, so an emptied field counts as modified, and the
    // blank is reported as an event with empty text.
    EXPECT_TRUE(date->isModified());
    ASSERT_EQ(form.sent.size(), 2u);
    EXPECT_EQ(form.sent[1].valeur, QString());

    // Back changes nothing.
    date->openSelector();
    pressBack();
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_EQ(date->text(), QString());
    EXPECT_EQ(form.sent.size(), 2u);
}

TEST_F(DateFieldTest, ADisabledDateIgnoresTaps)
{
    auto *date = make<ZunoDate>();
    date->setProperties(props(QString(), QString(), false));
    date->setDonnee(value(QStringLiteral("01/01/2024")));
    // The slots are called directly instead of clicking, so it is the field's own check that is
    // tested and not just a disabled button.
    date->nextDay();
    date->openSelector();
    EXPECT_EQ(date->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
}

using TimeFieldTest = ValueFieldFixture;

TEST_F(TimeFieldTest, ShowsTheColonThatTheFormatGives)
{
    auto *time = make<ZunoTime>();
    struct Case
    {
        const char *format;
        const char *received;
        const char *shown;
        bool modified;
    };
    // "0705" is reshaped to "07:05" and so differs from what was received, which already counts as
    // modified without any tap. "2599" would become 25:99, which is no time, so it stays as
    // received, as do "7" and "abc". "HHMM" has no colon to put in.
    for (const Case &c : {Case{"HH:MM", "0705", "07:05", true}, Case{"HH:MM", "07:05", "07:05", false},
                          Case{"HH:MM", "", "", false}, Case{"HH:MM", "abc", "abc", false},
                          Case{"HH:MM", "7", "7", false}, Case{"HHMM", "0705", "0705", false},
                          Case{"HH:MM", "2599", "2599", false}}) {
        // The properties go in before the value, so the format is known when the text arrives.
        time->setProperties(props(QString(), QString(), true, QString::fromLatin1(c.format)));
        time->setDonnee(value(QString::fromLatin1(c.received)));
        EXPECT_EQ(time->text(), QString::fromLatin1(c.shown)) << c.received;
        EXPECT_EQ(time->isModified(), c.modified) << c.received;
    }
}

// Hour and minute each from their leading digits, 0 where there are none.
TEST_F(TimeFieldTest, SelectorStartsOnTheTimeOrOnMidnight)
{
    auto *time = make<ZunoTime>();
    time->setProperties(props(QString(), QString(), true, QStringLiteral("HH:MM")));
    struct Case
    {
        const char *received;
        int hour;
        int minute;
    };
    // Each part is judged alone: "24:30" loses only its hour and starts at 0:30, and "12:60"
    // starts at 12:00. The minute needs a colon before it, so "7h30" gives 7:00 while "7h:30"
    // gives 7:30. Leading spaces are skipped, a sign is not, so "-3:20" starts at 0:20. Whatever
    // follows a second colon is ignored.
    const Case cases[] = {
        {"07:05", 7, 5},     {"0705", 7, 5},   {"", 0, 0},       {"abc", 0, 0},
        {"25:70", 0, 0},     {"24:30", 0, 30}, {"12:60", 12, 0}, {"23:59:10", 23, 59},
        {"7h:30", 7, 30},    {"9:45pm", 9, 45}, {" 8: 15", 8, 15}, {"007:05", 7, 5},
        {"14:3x", 14, 3},    {"7h30", 7, 0},   {"1:2:3:4", 1, 2}, {"-3:20", 0, 20},
        {":45", 0, 45},      {"6:", 6, 0},
    };
    for (const Case &c : cases) {
        time->setDonnee(value(QString::fromLatin1(c.received)));
        // Taken after the value is set and not assumed, because "0705" is already shown as "07:05"
        // and modified before the selector opens.
        const QString before = time->text();
        const bool modified = time->isModified();
        QTest::mouseClick(time, Qt::LeftButton);
        auto *selector = openSelector<ZunoTimeSelector>();
        ASSERT_NE(selector, nullptr) << c.received;
        EXPECT_EQ(selector->title(), QStringLiteral("Choix Heure"));
        EXPECT_EQ(selector->hour()->selectedIndex(), c.hour) << c.received;
        EXPECT_EQ(selector->minute()->selectedIndex(), c.minute) << c.received;
        // Leaves by Back so that the slot is empty for the next round and the wheels' start never
        // reaches the field: "25:70" stays as it is although the selector showed 0 and 0.
        pressBack();
        EXPECT_EQ(time->text(), before);
        EXPECT_EQ(time->isModified(), modified);
    }
}

TEST_F(TimeFieldTest, ConfirmGivesTwoDigitsAndBlankGivesMidnight)
{
    auto *time = make<ZunoTime>(QStringLiteral("F1"), true);
    time->setProperties(props(QString(), QString(), true, QStringLiteral("HH:MM")));
    time->setDonnee(value(QStringLiteral("07:05")));

    time->openSelector();
    auto *selector = openSelector<ZunoTimeSelector>();
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(time->text(), QStringLiteral("07:05"));
    // Confirming the same time leaves the field unmodified, yet the bound field still sends its
    // event.
    EXPECT_FALSE(time->isModified());
    ASSERT_EQ(form.sent.size(), 1u);
    EXPECT_EQ(form.sent[0].valeur, QStringLiteral("07:05"));

    time->openSelector();
    selector = openSelector<ZunoTimeSelector>();
    ASSERT_NE(selector, nullptr);
    // Blank means 00:00 here, whereas the date field's blank gives empty text.
    QTest::mouseClick(selector->blankButton(), Qt::LeftButton);
    EXPECT_EQ(time->text(), QStringLiteral("00:00"));
    EXPECT_TRUE(time->isModified());
    EXPECT_EQ(form.sent.size(), 2u);

    time->openSelector();
    selector = openSelector<ZunoTimeSelector>();
    // The wheels are moved to 09:03 before closing, so a draft that leaked would replace 00:00 or
    // add a third event.
    selector->hour()->setSelectedIndex(9);
    selector->minute()->setSelectedIndex(3);
    QTest::mouseClick(selector->closeButton(), Qt::LeftButton);
    EXPECT_EQ(time->text(), QStringLiteral("00:00"));
    EXPECT_EQ(form.sent.size(), 2u);
}

TEST_F(TimeFieldTest, TimeSelectorHeightKeepsOffTheWindowEdges)
{
    auto *time = make<ZunoTime>();
    time->setProperties(props());
    // A low window makes the limit bite: the selector may be at most 400 - 100 = 300 high. Events
    // are processed first so that the new size has taken effect when the selector opens.
    window.resize(480, 400);
    QCoreApplication::processEvents();
    time->openSelector();
    auto *selector = openSelector<ZunoTimeSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_LE(selector->height(), window.height() - 100);
    EXPECT_TRUE(window.rect().contains(selector->geometry()));
}

} // namespace

namespace {

using SelectorSizeTest = ValueFieldFixture;

// The selectors keep within 0.8 of the window's height, scaled by the ratio
// of the design density to the device's.
TEST_F(SelectorSizeTest, SelectorsFitTheWindowAtTheDeviceDensity)
{
    // The densities are shared by the whole program. They are saved when the guard is built,
    // before the call below changes them, and its destructor puts them back even when an ASSERT
    // leaves the test early.
    struct DensityGuard
    {
        double app = ui::ScreenDensity::applicationDpi(), run = ui::ScreenDensity::runtimeDpi();
        ~DensityGuard() { ui::ScreenDensity::setDensities(app, run); }
    } guard;
    // The ratio is 160 / 320 = 0.5, so in a window 800 high a selector may take at most 800 * 0.8
    // * 0.5 = 320.
    ui::ScreenDensity::setDensities(160, 320);
    auto *date = make<ZunoDate>();
    date->setProperties(props());
    auto *colour = make<ZunoColorChooser>();
    colour->setProperties(props());

    date->openSelector();
    auto *dates = openSelector<ZunoDateSelector>();
    ASSERT_NE(dates, nullptr);
    // Only the height follows the density; the width stays the fixed one.
    EXPECT_EQ(dates->width(), SelectorPopup::WIDTH);
    EXPECT_LE(dates->height(), int(window.height() * 0.8 * 0.5));
    EXPECT_TRUE(window.rect().contains(dates->geometry()));

    // Opened while the date selector is still up, so this also shows that the slot then holds the
    // colour picker.
    colour->openPicker();
    EXPECT_EQ(ZunoPopupManager::currentPopup()->objectName(), QStringLiteral("zunoColorPicker"));
    EXPECT_LE(ZunoPopupManager::currentPopup()->height(), int(window.height() * 0.8 * 0.5));
}

} // namespace
