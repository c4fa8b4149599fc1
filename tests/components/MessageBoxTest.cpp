/*
 * Checks the message box as the user meets it: which buttons it shows, what it answers, how it is
 * placed and when it goes away. MessageBox::show puts a box in the popup layer over the current
 * screen, and a button, or Return on a box with one button, sends a messageBoxEvent. The box then
 * leaves the layer at once but is deleted later, so tests call flushDeletes() before they expect a
 * QPointer to be null. A box that is not answered is closed with dispose(), which sends no event.
 */
#include "components/MessageBox.h"

#include "services/utilities/Ressources.h"
#include "services/utilities/ScreenFixture.h"
#include "views/components/TraitementList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

#include <algorithm>

namespace {

// The window, its current screen and the popup layer come from the base fixture; this class adds
// only a way to read the button row.
class MessageBoxTest : public ScreenFixture
{
protected:
    // The buttons the box shows, left to right.
    static QList<QPushButton *> shownButtons(MessageBox *box)
    {
        QList<QPushButton *> out;
        for (QPushButton *b : {box->okayBtn(), box->yesBtn(), box->noBtn(), box->cancelBtn()})
            if (b->isVisible())
                out.append(b);
        // Sorted by position on screen, so the tests compare the order the user sees and not the
        // order of the list above.
        std::sort(out.begin(), out.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        return out;
    }
};

} // namespace

TEST_F(MessageBoxTest, EachTypeShowsItsButtonsInOrder)
{
    // Empty, null and unknown types all fall back to ST_OK. The match is case-sensitive:
    // "st_yesno" gives the OK box, not the yes/no one.
    const struct
    {
        QString type;
        QString shownType;
        QStringList buttons;
    } cases[] = {
        {MessageBox::MB_OK, QStringLiteral("ST_OK"), {QStringLiteral("okayBtn")}},
        {QStringLiteral(""), QStringLiteral("ST_OK"), {QStringLiteral("okayBtn")}},
        {QString(), QStringLiteral("ST_OK"), {QStringLiteral("okayBtn")}},
        {QStringLiteral("st_yesno"), QStringLiteral("ST_OK"), {QStringLiteral("okayBtn")}},
        {MessageBox::MB_OKCANCEL, QStringLiteral("ST_OKCANCEL"), {QStringLiteral("okayBtn"), QStringLiteral("cancelBtn")}},
        {MessageBox::MB_YESNO, QStringLiteral("ST_YESNO"), {QStringLiteral("yesBtn"), QStringLiteral("noBtn")}},
        {MessageBox::MB_PENDING, QStringLiteral("ST_PENDING"), {}},
    };
    for (const auto &c : cases) {
        MessageBox *box = MessageBox::show(screen(), c.type, Ressources::IC_INFO, QStringLiteral("Titre"),
                                           QStringLiteral("Texte"));
        QStringList names;
        for (QPushButton *b : shownButtons(box))
            names.append(b->objectName());
        EXPECT_EQ(box->type(), c.shownType) << c.type.toStdString();
        EXPECT_EQ(names, c.buttons) << c.type.toStdString();

        const QList<QPushButton *> shown = shownButtons(box);
        // A pending box has no buttons, so there is no row to measure.
        if (!shown.isEmpty()) {
            // One button fills the row and each of two takes about half; the 8 pixels of tolerance
            // leave room for the gap between them.
            const int row = shown.first()->parentWidget()->width();
            if (shown.size() == 1)
                EXPECT_EQ(shown.first()->width(), row); // the whole row
            else
                EXPECT_NEAR(shown.first()->width(), row / 2, 8); // half the row
        }
        EXPECT_EQ(box->width(), MessageBox::WIDTH);
        // Each box is closed before the next case, so the boxes do not pile up in the layer.
        box->dispose();
    }
}

TEST_F(MessageBoxTest, AButtonAnswersOnceWhileShownThenTheBoxGoes)
{
    // A QPointer turns null when its object is deleted, which lets the end of the test see the
    // deletion without touching freed memory.
    QPointer<MessageBox> box =
        MessageBox::show(screen(), MessageBox::MB_YESNO, Ressources::IC_HELP, QStringLiteral("Q"), QStringLiteral("?"));
    QStringList answers;
    bool shownDuringAnswer = false;
    QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&](const MessageBoxEvent &e) {
        answers.append(e.type());
        // Read inside the handler: the event is sent while the box is still visible and in the
        // layer, so a listener can still use it.
        shownDuringAnswer = box && box->isVisible() && layer()->contains(box);
        EXPECT_FALSE(e.bubbles());
    });
    box->yesBtn()->click();
    // The box has been answered but not yet deleted, so the button still exists; this second click
    // must add no answer.
    box->noBtn()->click();
    EXPECT_EQ(answers, QStringList{MessageBoxEvent::MESSAGEBOX_YES});
    EXPECT_TRUE(shownDuringAnswer);
    // Leaving the layer is immediate, whereas the object itself goes only when the deferred
    // deletes run.
    EXPECT_FALSE(layer()->contains(box));
    flushDeletes();
    EXPECT_TRUE(box.isNull());
}

TEST_F(MessageBoxTest, EveryButtonGivesItsAnswer)
{
    const struct
    {
        QString type;
        // A pointer to the getter of the button to press, so that one loop can serve all the
        // types.
        QPushButton *(MessageBox::*button)() const;
        QString answer;
    } cases[] = {
        {MessageBox::MB_OK, &MessageBox::okayBtn, MessageBoxEvent::MESSAGEBOX_OK},
        {MessageBox::MB_OKCANCEL, &MessageBox::cancelBtn, MessageBoxEvent::MESSAGEBOX_CANCEL},
        {MessageBox::MB_YESNO, &MessageBox::yesBtn, MessageBoxEvent::MESSAGEBOX_YES},
        {MessageBox::MB_YESNO, &MessageBox::noBtn, MessageBoxEvent::MESSAGEBOX_NO},
    };
    for (const auto &c : cases) {
        // No dispose() is needed in this loop, because the answer itself closes the box.
        MessageBox *box = MessageBox::show(screen(), c.type, {}, QString(), QString());
        QString answer;
        QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&](const MessageBoxEvent &e) { answer = e.type(); });
        (box->*c.button)()->click();
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(MessageBoxTest, PendingBoxSurvivesBackAndGoesOnlyByDispose)
{
    // With a second view on the stack, Back would have a screen to leave if the box let it
    // through; the length of 2 checked below shows it did not.
    window.navigator()->pushView([] { return new ui::View; });
    QPointer<MessageBox> box = MessageBox::show(screen(), MessageBox::MB_PENDING, Ressources::IC_SAVE,
                                                QStringLiteral("Traitement"), QStringLiteral("Traitement de la signature..."));
    int answers = 0;
    QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&] { ++answers; });

    // Both ways of going back are tried: the key sent to the window's own handler, and Escape as a
    // real key event.
    window.dispatchKey(Qt::Key_Back);
    QTest::keyClick(&window, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(window.navigator()->length(), 2); // the box keeps its screen
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());

    box->dispose();
    flushDeletes();
    EXPECT_TRUE(box.isNull());
    // dispose() closes the box without an answer, so code waiting for messageBoxEvent hears
    // nothing from a pending box.
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(layer()->modalOverlay()->isVisible());
}

TEST_F(MessageBoxTest, BoxesStackNewestInFrontAndAnsweringOneLeavesTheOther)
{
    QPointer<MessageBox> first = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("1"), QString());
    QPointer<MessageBox> second = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("2"), QString());
    EXPECT_EQ(layer()->frontPopup(), second.data());
    // The layer lists its popups from back to front, so the newest box is last.
    EXPECT_EQ(layer()->popups(), (QList<QWidget *>{first.data(), second.data()}));

    // Only the answered box goes; the older one becomes the front popup again, and the overlay
    // stays up for it.
    second->okayBtn()->click();
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(layer()->frontPopup(), first.data());
    EXPECT_TRUE(layer()->modalOverlay()->isVisible()); // the first one is still modal
}

TEST_F(MessageBoxTest, ABoxLeavesTheActionPopupInItsSlot)
{
    // The action list takes the single slot of ZunoPopupManager. A message box goes only into the
    // layer, in front of it, so currentPopup() does not change.
    auto *actions = new TraitementList;
    actions->show(screen(), {openEntry()},
                  QStringLiteral("Fonctions"));
    MessageBox *box = MessageBox::show(screen(), MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Attention"),
                                       QStringLiteral("Texte"));
    EXPECT_EQ(ZunoPopupManager::currentPopup(), actions);
    EXPECT_TRUE(actions->isVisible());
    EXPECT_EQ(layer()->frontPopup(), box);

    // Back is for the box, which it leaves: nothing moves.
    window.dispatchKey(Qt::Key_Back);
    // Had Back passed through the box, it would have closed the action list, as it does for a
    // managed popup with no box in front.
    EXPECT_TRUE(actions->isVisible());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(ZunoPopupManager::currentPopup(), actions);
}

TEST_F(MessageBoxTest, ServerTextsArePlainAndMissingOnesEmpty)
{
    // The texts contain markup on purpose: as plain text the tags show as typed, and no bold or
    // image is made from them.
    MessageBox *tagged = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("<b>Erreur</b>"),
                                          QStringLiteral("<img src=x>a & b"));
    auto *title = tagged->findChild<QLabel *>(QStringLiteral("titleDisplay"));
    auto *text = tagged->findChild<QLabel *>(QStringLiteral("messageDisplay"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), QStringLiteral("<img src=x>a & b"));
    // No icon was given, so the icon's label is hidden.
    EXPECT_FALSE(tagged->findChild<QLabel *>(QStringLiteral("iconDisplay"))->isVisible());

    MessageBox *empty = MessageBox::show(screen(), MessageBox::MB_OK, {}, QString(), QString());
    EXPECT_EQ(empty->title(), QString(QLatin1String("")));
    EXPECT_EQ(empty->message(), QString(QLatin1String("")));

    // Built directly and not through show(), the box has its default texts, type ST_OK and no
    // icon. Null texts passed to show() replace those defaults with empty ones, as the box above
    // shows.
    MessageBox fresh;
    EXPECT_EQ(fresh.type(), MessageBox::MB_OK);
    EXPECT_EQ(fresh.title(), QStringLiteral("Information"));
    EXPECT_EQ(fresh.message(), QStringLiteral("Default Message"));
    EXPECT_TRUE(fresh.icon().isNull());
}

TEST_F(MessageBoxTest, ABoxIsCentredOverItsParentAndHeightFollowsItsText)
{
    MessageBox *shortBox = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("T"), QStringLiteral("a"));
    MessageBox *longBox = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("T"),
                                           QString(QStringLiteral("une ligne de texte ")).repeated(20));
    // The long text is 19 characters repeated 20 times, 380 in all. The box's width is fixed, so
    // the text wraps and the box grows in height by more than 40 pixels.
    EXPECT_GT(longBox->height(), shortBox->height() + 40);
    // The screen's centre is mapped to window coordinates, which are those of the box's geometry;
    // the 2 pixels of tolerance absorb the rounding of halves.
    const QPoint screenCentre = screen()->mapTo(&window, screen()->rect().center());
    EXPECT_NEAR(shortBox->geometry().center().x(), screenCentre.x(), 2);
    EXPECT_NEAR(shortBox->geometry().center().y(), screenCentre.y(), 2);
}

TEST_F(MessageBoxTest, AMessageTallerThanTheWindowScrollsAndKeepsItsButtonsInReach)
{
    // 51 characters repeated 80 times make 4080, far more than the window can show at once.
    const QString detail = QString(QStringLiteral("System.NullReferenceException at Tracabilite.Fiche ")).repeated(80);
    QPointer<MessageBox> box = MessageBox::show(screen(), MessageBox::MB_OKCANCEL, Ressources::IC_CANCEL,
                                                QStringLiteral("Erreur"), detail);
    // The box stops growing at the window's edges, yet the whole message stays in its label, to be
    // reached by scrolling.
    EXPECT_TRUE(window.rect().contains(box->geometry())) << box->height();
    EXPECT_EQ(box->message(), detail);
    EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("messageDisplay"))->text(), detail);
    for (QPushButton *b : {box->okayBtn(), box->cancelBtn()}) {
        // A button's own position is relative to its parent, so it is mapped to the window before
        // the comparison.
        const QRect r(b->mapTo(&window, QPoint(0, 0)), b->size());
        EXPECT_TRUE(window.rect().contains(r)) << b->objectName().toStdString();
    }

    QString answer;
    QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&](const MessageBoxEvent &e) { answer = e.type(); });
    // A mouse click at the button's place, unlike click(), goes through the widget's event
    // handling, so it shows that the button can really be used.
    QTest::mouseClick(box->cancelBtn(), Qt::LeftButton);
    EXPECT_EQ(answer, MessageBoxEvent::MESSAGEBOX_CANCEL);
}

TEST_F(MessageBoxTest, OnlyABoxOfOneButtonIsAnsweredByReturnOrEnter)
{
    // With two buttons the key could mean either, and a pending box has nothing to answer, so in
    // those cases Return and Enter do nothing.
    const struct
    {
        QString type;
        int key;
        QString answer; // empty: the box stays
    } cases[] = {
        {MessageBox::MB_OK, Qt::Key_Return, MessageBoxEvent::MESSAGEBOX_OK},
        {MessageBox::MB_OK, Qt::Key_Enter, MessageBoxEvent::MESSAGEBOX_OK},
        {MessageBox::MB_OKCANCEL, Qt::Key_Return, QString()},
        {MessageBox::MB_YESNO, Qt::Key_Enter, QString()},
        {MessageBox::MB_PENDING, Qt::Key_Return, QString()},
    };
    for (const auto &c : cases) {
        QPointer<MessageBox> box = MessageBox::show(screen(), c.type, {}, QStringLiteral("Titre"), QString());
        QStringList answers;
        QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&](const MessageBoxEvent &e) { answers << e.type(); });
        // Where the keyboard sends it: the widget that has the focus.
        QWidget *focus = window.focusWidget();
        // Even a box without buttons takes the focus; otherwise the key would go to a widget of
        // the screen behind it.
        ASSERT_TRUE(focus && box->isAncestorOf(focus)) << c.type.toStdString();
        QTest::keyClick(focus, Qt::Key(c.key));
        flushDeletes();
        if (c.answer.isEmpty()) {
            EXPECT_TRUE(answers.isEmpty()) << c.type.toStdString();
            ASSERT_FALSE(box.isNull());
            EXPECT_TRUE(box->isVisible());
            // A box that ignored the key is still open and has to be closed here, or it would stay
            // under the next case's box.
            box->dispose();
            flushDeletes();
        } else {
            EXPECT_EQ(answers, QStringList{c.answer}) << c.type.toStdString();
            EXPECT_TRUE(box.isNull());
        }
    }
}

// Return held down from before the box (the key that sent the form, say)
// repeats into it: only a new press answers.
TEST_F(MessageBoxTest, AHeldReturnDoesNotAnswerTheBox)
{
    QPointer<MessageBox> box = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("Titre"), QString());
    QStringList answers;
    QObject::connect(box, &MessageBox::messageBoxEvent, &window, [&](const MessageBoxEvent &e) { answers << e.type(); });
    QWidget *focus = window.focusWidget();
    ASSERT_TRUE(focus && box->isAncestorOf(focus));
    // The last argument marks the press as an auto-repeat, which is how Qt reports a key that is
    // held down.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focus, &repeated);
    flushDeletes();
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(answers.isEmpty());

    // The same key on the same widget, this time as a fresh press, answers the box; only the
    // repeat was ignored.
    QTest::keyClick(focus, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(answers, QStringList{MessageBoxEvent::MESSAGEBOX_OK});
    EXPECT_TRUE(box.isNull());
}

TEST_F(MessageBoxTest, ABoxShownWhileAScreenSlidesInIsCentredOnTheWindow)
{
    // The transitions setting is shared by all navigators, so its value is kept here and put back
    // once the box has been placed.
    const bool transitions = ui::Navigator::transitionsEnabled();
    ui::Navigator::setTransitionsEnabled(true);
    MessageBox *still = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("Erreur"), QString());
    // The place of a box over a screen at rest, taken as the reference for the one shown during
    // the slide.
    const QRect atRest = still->geometry();
    still->dispose();

    window.navigator()->pushView([] { return new ui::View; });
    // Without a screen that is off its final place, the test would prove nothing about boxes shown
    // during a slide.
    ASSERT_NE(screen()->x(), 0) << "the new screen is still sliding in";
    MessageBox *box = MessageBox::show(screen(), MessageBox::MB_OK, {}, QStringLiteral("Erreur"), QString());
    ui::Navigator::setTransitionsEnabled(transitions);
    // Had the box been centred on the moving screen, it would be shifted by that screen's offset
    // and left off-centre when the slide ended.
    EXPECT_EQ(box->geometry(), atRest);
    EXPECT_NEAR(box->geometry().center().x(), window.rect().center().x(), 1);
    box->dispose();
    window.navigator()->popView();
}
