#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

// The popups shown over the screens of one window, back to front in the
// order they were added or brought forward. A modal popup puts a dimming
// overlay right beneath it that takes every press aimed at what lies under
// it, so only it and the popups in front of it take input.
//
// The layer does not own its popups: taking one off hides it and leaves it to
// its owner, except that a popup with Qt::WA_DeleteOnClose is deleted then.
class PopupLayer : public QObject
{
    Q_OBJECT
public:
    // The layer of the window that `widget` is in, made on first use; null
    // for a null widget.
    static PopupLayer *of(QWidget *widget);

    QWidget *window() const { return m_window; }

    // Shows popup in front of every popup shown so far, as a child of the
    // window, placed where it was (centre it with centerPopup). A popup that
    // is already shown is taken off first. `over` is the widget it belongs
    // over, used for centring.
    void addPopup(QWidget *popup, QWidget *over, bool modal = false);
    // Hides popup and forgets it; nothing when it is not shown.
    void removePopup(QWidget *popup);
    // Centres popup over the widget it was shown over (the window once that
    // widget is gone), kept inside the window; over a screen as it stands at
    // rest, so a popup shown during a transition is not carried off.
    void centerPopup(QWidget *popup);
    void bringToFront(QWidget *popup);

    bool contains(const QWidget *popup) const;
    bool isModal(const QWidget *popup) const;
    QWidget *over(const QWidget *popup) const;
    QList<QWidget *> popups() const;
    QWidget *frontPopup() const;
    // The overlay beneath the front modal popup; hidden when none is modal.
    QWidget *modalOverlay() const;

signals:
    void popupRemoved(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupLayer(QWidget *window);
    struct Entry
    {
        QPointer<QWidget> popup;
        QPointer<QWidget> over;
        bool modal = false;
    };
    qsizetype indexOf(const QWidget *popup) const;
    void restack();
    void forget(QObject *object);
    void keepFocusInFront(QWidget *old, QWidget *now);

    QWidget *m_window;
    QPointer<QWidget> m_overlay;
    QList<Entry> m_entries;
};

// Gives a popup's card the soft shadow that lifts every popup off the screen.
void applyPopupShadow(QWidget *card);

} // namespace ui
