/*
 * Keeps one popup at a time in a shared slot and shows it through the window's PopupLayer. The
 * other methods reach the slot through currentPopup, which first empties it if the popup has left
 * its layer. Adding a popup removes the previous one and records the heights that later scaling
 * starts from.
 */
#include "ZunoPopupManager.h"

#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/PopupLayer.h"

#include <QApplication>

#include <cmath>

ZunoPopupManager *ZunoPopupManager::instance()
{
    static ZunoPopupManager manager;
    return &manager;
}

QWidget *ZunoPopupManager::currentPopup()
{
    ZunoPopupManager *self = instance();
    QWidget *popup = self->m_popup;
    // A popup that left the layer by other means no longer holds the slot.
    if (popup && !(popup->parentWidget() && ui::PopupLayer::of(popup)->contains(popup)))
        self->m_popup = nullptr;
    return self->m_popup;
}

void ZunoPopupManager::addPopUp(QWidget *popup, QWidget *parent, bool modal)
{
    // Runs before the arguments are tested, so a null popup or a parent without a layer still
    // closes the current one.
    removePopup();
    ui::PopupLayer *layer = ui::PopupLayer::of(parent);
    if (!popup || !layer)
        return;
    ZunoPopupManager *self = instance();
    self->m_popup = popup;
    layer->addPopup(popup, parent, modal);
    // Kept as the base for scalePopup, so scales do not add up: from 400, a factor 0.5 gives 200
    // and a later 1 gives 400 again.
    self->m_baseHeight = popup->height();
    self->m_baseWindowHeight = layer->window()->height();
}

int ZunoPopupManager::baseWindowHeight()
{
    return currentPopup() ? instance()->m_baseWindowHeight : 0;
}

void ZunoPopupManager::removePopup()
{
    ZunoPopupManager *self = instance();
    QWidget *popup = currentPopup();
    // Emptied before the signal, so a popup that a handler adds keeps the slot.
    self->m_popup = nullptr;
    if (!popup)
        return;
    ui::PopupLayer::of(popup)->removePopup(popup);
    emit self->popupRemoved(popup);
}

void ZunoPopupManager::backKey(ui::KeyDownEvent *event)
{
    if (!event || event->isDefaultPrevented())
        return;
    QWidget *slot = currentPopup();
    const QWidgetList windows = event->window() ? QWidgetList{event->window()->window()}
                                                : QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *layer = window->findChild<ui::PopupLayer *>(QString(), Qt::FindDirectChildrenOnly);
        if (!layer)
            continue;
        // Only message boxes stand modal on the layer outside the slot.
        for (QWidget *popup : layer->popups()) {
            // A visible modal popup outside the slot takes the key: it is marked handled and
            // nothing closes, not even the slot's popup.
            if (popup != slot && layer->isModal(popup) && popup->isVisible()) {
                event->preventDefault();
                return;
            }
        }
    }
    if (slot) {
        removePopup();
        event->preventDefault();
    }
}

void ZunoPopupManager::centerPopup()
{
    if (QWidget *popup = currentPopup())
        ui::PopupLayer::of(popup)->centerPopup(popup);
}

void ZunoPopupManager::scalePopup(double factor)
{
    QWidget *popup = currentPopup();
    if (!popup || !std::isfinite(factor) || factor <= 0)
        return;
    const double height = instance()->m_baseHeight * factor;
    // The cap keeps the rounded height within int for a huge factor.
    popup->resize(popup->width(), int(std::lround(std::min(height, 1e6))));
    centerPopup();
}
