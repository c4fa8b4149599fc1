#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// What the value selectors of the record forms share: a modal managed popup
// with a title, a close picture, the value control and a confirm button (and
// a blank button for dates and times). The close picture and the Back key
// take it off without a word; confirm and blank take it off first, then the
// selector emits its item. A new selector is made for each opening and
// deletes itself once off the screen.
class SelectorPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 420;

    QString title() const { return m_title; }
    QToolButton *closeButton() const { return m_close; }
    QPushButton *confirmButton() const { return m_confirm; }
    // Null for a selector without one.
    QPushButton *blankButton() const { return m_blank; }

protected:
    enum class Width { Fixed, Free };
    enum class Blank { None, Shown };
    SelectorPopup(Width width, Blank withBlank, QWidget *parent = nullptr);

    // Sets the title, takes the slot (modal, over parent), limits the height
    // and centres the popup; the subclass then sets its controls.
    void place(QWidget *parent, const QString &title);
    // The largest height the popup may take in a window of that height.
    virtual int heightLimit(int windowHeight) const;

    // Where the subclass puts its value control.
    QVBoxLayout *content() const { return m_content; }

    virtual void confirm() = 0;
    virtual void blank() {}
    // Takes the popup off before the subclass emits; false when it has
    // already been confirmed once, so an item goes out once only.
    bool leave();

    void paintEvent(QPaintEvent *event) override;

private:
    Width m_width;
    QString m_title;
    QLabel *m_titleDisplay;
    QToolButton *m_close;
    QScrollArea *m_scroll;
    QVBoxLayout *m_content;
    QPushButton *m_confirm;
    QPushButton *m_blank = nullptr;
    bool m_left = false;
};
