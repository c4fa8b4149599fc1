#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {
class KeyDownEvent;
}

// The one managed popup over the screens (the wait indicator, the action
// popup, the picture and signature popups, the selectors): showing one
// first takes off the one before, and the Back key empties the slot. Message
// boxes stay out of it and stand in front.
//
// The slot tells whoever listens to popupRemoved() each time it takes a
// popup off, so that an owner that counts its popup as shown learns that
// Back or another popup removed it.
class ZunoPopupManager : public QObject
{
    Q_OBJECT
public:
    static ZunoPopupManager *instance();

    // Empties the slot, then shows popup over parent (modal or not) and keeps
    // it in the slot. Its height at that moment is the base of scalePopup.
    static void addPopUp(QWidget *popup, QWidget *parent, bool modal = false);
    // Takes the popup in the slot off the screen, if any; the slot is empty
    // afterwards in any case.
    static void removePopup();
    // Centres the popup in the slot over the widget it was shown over.
    static void centerPopup();
    // Height = base height x factor, then centred; the factor is relative to
    // the popup's size when it was added, so calling it again with the same
    // factor changes nothing.
    static void scalePopup(double factor);

    // The Back key over the popups of window (of every window when null):
    // with a message box shown it does nothing, so the box keeps its screen
    // and its answer; else it takes off the popup in the slot. Either way
    // Back is taken (preventDefault) and the screen stays; with neither, the
    // event is left as it is.
    static void backKey(ui::KeyDownEvent *event);

    // The popup in the slot, or null.
    static QWidget *currentPopup();
    // The height of the window the popup in the slot went on, when it was
    // added; 0 with an empty slot. A resize's factor is the window's height
    // now over this one (times the density ratio), so that every resize, and
    // every screen that reports the same resize, scales from the same base.
    static int baseWindowHeight();

signals:
    void popupRemoved(QWidget *popup);

private:
    ZunoPopupManager() = default;
    QPointer<QWidget> m_popup;
    int m_baseHeight = 0;
    int m_baseWindowHeight = 0;
};
