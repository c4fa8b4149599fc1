#pragma once

#include <QLineEdit>

// The application's single-line text input, tall enough to be tapped. Beside
// what a line edit offers it tells its owner of each change the user is
// about to make, so that the owner may rewrite the text being inserted or
// cancel the change, and of key releases and focus loss.
class TrelmoTextInput : public QLineEdit
{
    Q_OBJECT
public:
    // A change about to be made by the user: an insertion (typing, pasting,
    // an input method) with its text, or a deletion.
    struct Change
    {
        bool insertion = true;
        QString text;
        bool cancelled = false;
    };

    explicit TrelmoTextInput(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Before the change; a handler may set change->text or change->cancelled.
    void changing(TrelmoTextInput::Change *change);
    void keyUp(int key);
    void focusOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromUser(const QString &text);

private:
    bool askDeletion();
};
