#pragma once

#include "events/MessageBoxEvent.h"
#include "platform/ui/Picture.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QHBoxLayout;
class QScrollArea;

// The modal message box: a title, a text, an icon and a row of buttons. A
// press on a button emits messageBoxEvent() with that button's answer while
// the box is still shown, then the box takes itself off the screen and is
// deleted; it answers once. A MB_PENDING box has no button: its caller
// closes it with dispose(). Boxes stand on the popup layer beside the managed
// popup, never in its slot: the Back key does not close them.
//
// Title and text are shown as plain text, whatever they hold.
class MessageBox : public QWidget
{
    Q_OBJECT
public:
    static inline const QString MB_OK = QStringLiteral("ST_OK");
    static inline const QString MB_OKCANCEL = QStringLiteral("ST_OKCANCEL");
    static inline const QString MB_YESNO = QStringLiteral("ST_YESNO");
    static inline const QString MB_PENDING = QStringLiteral("ST_PENDING");
    static constexpr int WIDTH = 420;

    explicit MessageBox(QWidget *parent = nullptr);
    ~MessageBox() override;

    // Opens a new box over parent (the active window when null), modal,
    // centred and in front of every popup shown so far, and returns it; add
    // listeners on it afterwards. A type other than the four gives an OK box;
    // a null title or message shows an empty line. Without any window to
    // show on, the box is never shown and goes away by itself.
    static MessageBox *show(QWidget *parent, const QString &type, const ui::Picture &icon,
                            const QString &title, const QString &message);

    // Takes the box off the screen without any answer.
    void dispose();

    QString type() const { return m_type; }
    // One of the four types; any other value keeps the current type.
    void setType(const QString &type);
    ui::Picture icon() const { return m_icon; }
    void setIcon(const ui::Picture &icon);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    QPushButton *okayBtn() const { return m_okayBtn; }
    QPushButton *yesBtn() const { return m_yesBtn; }
    QPushButton *noBtn() const { return m_noBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

signals:
    void messageBoxEvent(const MessageBoxEvent &event);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return or Enter answer a box of one button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyType();
    void answer(const QString &eventType);
    void takeOff();
    void fitHeight();

    QString m_type = MB_OK;
    ui::Picture m_icon;
    QString m_title = QStringLiteral("Information");
    QString m_message = QStringLiteral("Default Message");
    bool m_done = false;
    // The window's room; a taller text scrolls.
    int m_maxHeight = QWIDGETSIZE_MAX;

    QLabel *m_iconDisplay;
    QLabel *m_titleDisplay;
    QLabel *m_messageDisplay;
    QScrollArea *m_messageScroll;
    QWidget *m_divider;
    QWidget *m_buttonRow;
    QHBoxLayout *m_buttons;
    QPushButton *m_okayBtn;
    QPushButton *m_yesBtn;
    QPushButton *m_noBtn;
    QPushButton *m_cancelBtn;
};
