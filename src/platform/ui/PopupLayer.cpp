/*
 * Keeps the popups of a window as a back-to-front list and makes the real widget stacking follow
 * it. Adding, removing, reordering and the destruction of a popup all end in restack(), which also
 * places the single dimming overlay under the frontmost modal entry. The overlay blocks pointer
 * input, while a handler on the application's focusChanged signal guards the keyboard. Entries
 * hold guarded pointers, so a popup or its target may be deleted by its owner at any time.
 */
#include "PopupLayer.h"

#include "Navigator.h"
#include "View.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace ui {

namespace {

// Dims what lies beneath a modal popup and swallows the input aimed at it.
class ModalOverlay : public QWidget
{
public:
    explicit ModalOverlay(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("modalOverlay"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(20, 20, 30, 110));
    }
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            // Accepting and returning true ends the event here; an ignored press would travel on
            // to the parent window.
            e->accept();
            return true;
        default:
            return QWidget::event(e);
        }
    }
};

// Where widget stands in window once the screens are at rest: a screen of a
// navigator fills its viewport, wherever a transition has it at the moment.
QPoint restingPosition(QWidget *widget, QWidget *window)
{
    QPoint at;
    for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        QWidget *viewport = w->parentWidget();
        const bool screen = qobject_cast<View *>(w) && viewport
            && qobject_cast<Navigator *>(viewport->parentWidget());
        // A screen's own offset is left out because it is zero at rest. With a screen caught at x
        // = 300 in a slide and a widget at (40, 60) inside it, the screen adds nothing and the
        // widget adds (40, 60).
        if (!screen)
            at += w->pos();
    }
    return at;
}

} // namespace

// The layer is a direct child of the window: of() finds it again that way, and it is destroyed
// along with the window.
PopupLayer::PopupLayer(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("popupLayer"));
    m_overlay = new ModalOverlay(window);
    m_overlay->setGeometry(window->rect());
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &PopupLayer::keepFocusInFront);
}

// The overlay stops presses; this stops the keyboard (Tab, or a program
// moving focus) from reaching what lies beneath a modal popup.
void PopupLayer::keepFocusInFront(QWidget *old, QWidget *now)
{
    // A null `now` means that no widget of the application has focus; other windows are left
    // alone.
    if (!now || now->window() != m_window)
        return;
    qsizetype frontModal = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).popup && m_entries.at(i).modal)
            frontModal = i;
    if (frontModal < 0)
        return;
    // The front modal popup and those in front of it may hold focus, so the search starts there.
    for (qsizetype i = frontModal; i < m_entries.size(); ++i) {
        QWidget *p = m_entries.at(i).popup;
        if (p && (p == now || p->isAncestorOf(now)))
            return;
    }
    QWidget *modal = m_entries.at(frontModal).popup;
    // Focus returns to the widget that just lost it if that was inside the modal popup, else to
    // the popup's own last focus widget, else to the popup itself. This setFocus() emits
    // focusChanged again, and that nested call returns in the loop above.
    QWidget *back = old && modal->isAncestorOf(old) ? old : modal->focusWidget();
    (back && modal->isAncestorOf(back) ? back : modal)->setFocus(Qt::PopupFocusReason);
}

PopupLayer *PopupLayer::of(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    if (auto *layer = window->findChild<PopupLayer *>(QString(), Qt::FindDirectChildrenOnly))
        return layer;
    return new PopupLayer(window);
}

// Callers must rule out null first: a null argument would match an entry whose popup has been
// destroyed but not yet purged.
qsizetype PopupLayer::indexOf(const QWidget *popup) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).popup == popup)
            return i;
    return -1;
}

bool PopupLayer::contains(const QWidget *popup) const
{
    return popup && indexOf(popup) >= 0;
}

bool PopupLayer::isModal(const QWidget *popup) const
{
    const qsizetype i = popup ? indexOf(popup) : -1;
    return i >= 0 && m_entries.at(i).modal;
}

QWidget *PopupLayer::over(const QWidget *popup) const
{
    const qsizetype i = popup ? indexOf(popup) : -1;
    return i >= 0 ? m_entries.at(i).over.data() : nullptr;
}

QList<QWidget *> PopupLayer::popups() const
{
    QList<QWidget *> list;
    for (const Entry &e : m_entries)
        if (e.popup)
            list.append(e.popup);
    return list;
}

QWidget *PopupLayer::frontPopup() const
{
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->popup)
            return it->popup;
    return nullptr;
}

QWidget *PopupLayer::modalOverlay() const
{
    return m_overlay;
}

void PopupLayer::addPopup(QWidget *popup, QWidget *over, bool modal)
{
    if (!popup || popup == m_window || popup == m_overlay)
        return;
    if (contains(popup))
        removePopup(popup);
    // Reparenting hides a widget, so show() has to come after this.
    if (popup->parentWidget() != m_window)
        popup->setParent(m_window);
    // WA_Resized is set once a widget was given an explicit size; such a size is kept.
    if (!popup->testAttribute(Qt::WA_Resized))
        popup->adjustSize();
    m_entries.append({popup, over ? over : m_window, modal});
    connect(popup, &QObject::destroyed, this, &PopupLayer::forget, Qt::UniqueConnection);
    popup->show();
    restack();
    if (modal) {
        // A popup that already chose one of its children for focus keeps that choice.
        QWidget *focus = m_window->focusWidget();
        if (!focus || !popup->isAncestorOf(focus))
            popup->setFocus(Qt::PopupFocusReason);
    }
}

void PopupLayer::removePopup(QWidget *popup)
{
    const qsizetype i = popup ? indexOf(popup) : -1;
    if (i < 0)
        return;
    // The entry goes before hide(), because hiding can move focus, and keepFocusInFront() would
    // pull it back into a modal popup still listed. The signal comes after restack(), so receivers
    // see the final order. Destruction through forget() does not emit it.
    m_entries.removeAt(i);
    disconnect(popup, &QObject::destroyed, this, &PopupLayer::forget);
    popup->hide();
    restack();
    emit popupRemoved(popup);
    if (popup->testAttribute(Qt::WA_DeleteOnClose))
        popup->deleteLater();
}

void PopupLayer::centerPopup(QWidget *popup)
{
    const qsizetype i = popup ? indexOf(popup) : -1;
    if (i < 0)
        return;
    QWidget *target = m_entries.at(i).over;
    QRect area = m_window->rect();
    // A target that is gone, or lies outside this window, leaves the whole window as the area.
    if (target && target != m_window && m_window->isAncestorOf(target))
        area = QRect(restingPosition(target, m_window), target->size());
    // QRect::center() rounds down, hence the + 1: a 200x100 popup in an 800x600 window has centre
    // (399, 299) and goes to (300, 250).
    QPoint topLeft(area.center().x() - popup->width() / 2 + 1, area.center().y() - popup->height() / 2 + 1);
    // The lower bound is applied last, so a popup larger than the window starts at 0 and its top
    // left corner stays visible.
    topLeft.setX(qMax(0, qMin(topLeft.x(), m_window->width() - popup->width())));
    topLeft.setY(qMax(0, qMin(topLeft.y(), m_window->height() - popup->height())));
    popup->move(topLeft);
}

void PopupLayer::bringToFront(QWidget *popup)
{
    const qsizetype i = popup ? indexOf(popup) : -1;
    if (i < 0 || i == m_entries.size() - 1)
        return;
    m_entries.append(m_entries.takeAt(i));
    restack();
}

void PopupLayer::restack()
{
    // Purging first lets the loop below use each popup without a null check.
    m_entries.removeIf([](const Entry &e) { return e.popup.isNull(); });
    if (!m_overlay)
        return;
    qsizetype frontModal = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // Raising in list order leaves the last entry on top. The overlay must be placed
        // afterwards: for A, B (modal), C the result is A, overlay, B, C.
        m_entries.at(i).popup->raise();
        if (m_entries.at(i).modal)
            frontModal = i;
    }
    if (frontModal < 0) {
        m_overlay->hide();
        return;
    }
    m_overlay->setGeometry(m_window->rect());
    m_overlay->show();
    m_overlay->stackUnder(m_entries.at(frontModal).popup);
}

void PopupLayer::forget(QObject *object)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // The guarded pointer may already be cleared when destroyed() arrives, so a null entry
        // counts as a match too.
        if (m_entries.at(i).popup.isNull() || m_entries.at(i).popup == object) {
            m_entries.removeAt(i);
            // Removal shifts the next entry into this index, so it is looked at again.
            --i;
        }
    }
    restack();
}

bool PopupLayer::eventFilter(QObject *watched, QEvent *event)
{
    // No layout manages the overlay, so it has to follow the window's size here.
    if (watched == m_window && event->type() == QEvent::Resize && m_overlay)
        m_overlay->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}

void applyPopupShadow(QWidget *card)
{
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    // The card takes ownership of the effect, and a previous effect is deleted.
    card->setGraphicsEffect(shadow);
}

} // namespace ui
