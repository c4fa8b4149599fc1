#pragma once

// The message boxes a person sees over a window, for the screen tests.

#include "components/MessageBox.h"
#include "platform/ui/PopupLayer.h"

#include <QList>
#include <QWidget>

namespace messageboxes {

// The boxes on show over `window`, oldest first.
inline QList<MessageBox *> shown(QWidget *window)
{
    QList<MessageBox *> out;
    if (ui::PopupLayer *layer = ui::PopupLayer::of(window)) {
        for (QWidget *popup : layer->popups()) {
            if (auto *box = qobject_cast<MessageBox *>(popup); box && box->isVisible())
                out.append(box);
        }
    }
    return out;
}

// Every box over `window`, on show or not, put away.
inline void disposeAll(QWidget *window)
{
    if (ui::PopupLayer *layer = ui::PopupLayer::of(window)) {
        for (QWidget *popup : layer->popups()) {
            if (auto *box = qobject_cast<MessageBox *>(popup))
                box->dispose();
        }
    }
}

} // namespace messageboxes
