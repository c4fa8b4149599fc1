#include "TrelmoTextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

TrelmoTextInput::TrelmoTextInput(QWidget *parent) : QLineEdit(parent)
{
    setMinimumHeight(48);
    setTextMargins(8, 0, 8, 0);
}

QSize TrelmoTextInput::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(QSize(0, 48));
}

QSize TrelmoTextInput::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint().expandedTo(QSize(0, 48));
}

void TrelmoTextInput::insertFromUser(const QString &text)
{
    Change change{true, text, false};
    emit changing(&change);
    if (change.cancelled)
        return;
    insert(change.text); // emits textEdited, as typing does
}

bool TrelmoTextInput::askDeletion()
{
    Change change{false, QString(), false};
    emit changing(&change);
    return !change.cancelled;
}

void TrelmoTextInput::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event == QKeySequence::Paste) {
        event->accept();
        QString text = QGuiApplication::clipboard()->text();
        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        if (!text.isEmpty())
            insertFromUser(text);
        return;
    }
    if (event == QKeySequence::Cut || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || event == QKeySequence::DeleteStartOfWord || event == QKeySequence::DeleteEndOfWord) {
        if (!askDeletion()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable) {
        event->accept();
        insertFromUser(text);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TrelmoTextInput::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Change change{true, event->commitString(), false};
    emit changing(&change);
    if (change.cancelled) {
        QInputMethodEvent none(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&none);
        return;
    }
    QInputMethodEvent rewritten(event->preeditString(), event->attributes());
    rewritten.setCommitString(change.text, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rewritten);
}

void TrelmoTextInput::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyUp(event->key());
}

void TrelmoTextInput::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusOut();
}
