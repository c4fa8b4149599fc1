/*
 * Types into a TrelmoTextInput and checks what it reports. The changing signal comes before an
 * edit is made and passes a pointer to the pending change. The handler may rewrite its text or
 * cancel it, and the input then acts on what the handler left there. The second test covers key
 * releases and the loss of focus, which need a shown and active window.
 */
#include "frontal/TrelmoTextInput.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TrelmoTextInputTest, AnOwnerMayRewriteOrCancelAChangeBeforeItIsMade)
{
    TrelmoTextInput input;
    bool upperCase = true;
    bool refuseDeletion = false;
    QList<bool> insertions;
    QObject::connect(&input, &TrelmoTextInput::changing, &input, [&](TrelmoTextInput::Change *change) {
        insertions.append(change->insertion);
        // Upper-casing comes first and leaves "!" as it is, so the comparison below still
        // recognises it.
        if (change->insertion && upperCase)
            change->text = change->text.toUpper();
        if (change->insertion && change->text == QStringLiteral("!"))
            change->cancelled = true;
        if (!change->insertion && refuseDeletion)
            change->cancelled = true;
    });
    QSignalSpy edited(&input, &QLineEdit::textEdited);

    QTest::keyClicks(&input, QStringLiteral("ab!c"));
    EXPECT_EQ(input.text(), QStringLiteral("ABC"));
    // Four keys but three edits, because the cancelled "!" sends no textEdited.
    EXPECT_EQ(edited.count(), 3);

    refuseDeletion = true;
    QTest::keyClick(&input, Qt::Key_Backspace);
    EXPECT_EQ(input.text(), QStringLiteral("ABC"));
    // With the refusal lifted the same key deletes one character, so it was the handler that
    // stopped it before.
    refuseDeletion = false;
    QTest::keyClick(&input, Qt::Key_Backspace);
    EXPECT_EQ(input.text(), QStringLiteral("AB"));

    QGuiApplication::clipboard()->setText(QStringLiteral("xy\nz"));
    QTest::keySequence(&input, QKeySequence::Paste);
    // The caret stands after "AB". The pasted "xy\nz" has its line break turned into a space and
    // is upper-cased by the handler, which gives "ABXY Z".
    EXPECT_EQ(input.text(), QStringLiteral("ABXY Z"));

    // Moving the caret is no change.
    insertions.clear();
    QTest::keyClick(&input, Qt::Key_Left);
    QTest::keyClick(&input, Qt::Key_Home);
    EXPECT_TRUE(insertions.isEmpty());
    EXPECT_EQ(input.cursorPosition(), 0);
}

TEST(TrelmoTextInputTest, TellsOfKeyReleasesAndFocusLoss)
{
    QWidget window;
    auto *input = new TrelmoTextInput(&window);
    auto *other = new TrelmoTextInput(&window);
    other->move(0, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Qt sends focus events only within the active window, so the window is activated before
    // setFocus().
    QApplication::setActiveWindow(&window);
    input->setFocus();
    QSignalSpy keyUp(input, &TrelmoTextInput::keyUp);
    QSignalSpy focusOut(input, &TrelmoTextInput::focusOut);
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_EQ(keyUp.count(), 1);
    EXPECT_EQ(keyUp.at(0).at(0).toInt(), int(Qt::Key_Return));
    // Moving the focus to the second input is what takes it from the first.
    other->setFocus();
    EXPECT_EQ(focusOut.count(), 1);
    EXPECT_GE(input->sizeHint().height(), 48);
}
