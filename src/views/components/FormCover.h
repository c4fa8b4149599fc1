#pragma once

#include "services/utilities/ZunoPopupManager.h"

#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// A popup laid exactly over the form it opens on, which follows that form as
// it moves or resizes: what the picture and signature popups share.
struct FormCover
{
    QPointer<QWidget> form;

    // Covers `parent` from now on; the popup's event filter hears its moves.
    void follow(QWidget *popup, QWidget *parent)
    {
        if (form == parent)
            return;
        if (form)
            form->removeEventFilter(popup);
        form = parent;
        if (parent)
            parent->installEventFilter(popup);
    }

    // Always exactly over the form it covers.
    void fit(QWidget *popup) const
    {
        if (!form || !popup->parentWidget())
            return;
        const QRect area(form->mapTo(popup->parentWidget(), QPoint(0, 0)), form->size());
        popup->setMinimumSize(area.size());
        popup->setMaximumSize(area.size());
        popup->setGeometry(area);
    }

    // Shows the popup over `parent` in the managed popup slot, modal, laid
    // over it and following it from now on.
    void show(QWidget *popup, QWidget *parent)
    {
        follow(popup, parent);
        ZunoPopupManager::addPopUp(popup, parent, true);
        fit(popup);
    }

    bool formMoved(QObject *watched, QEvent *event) const
    {
        return watched == form && (event->type() == QEvent::Resize || event->type() == QEvent::Move);
    }

    static void paint(QWidget *popup, const QColor &background)
    {
        popup->setAutoFillBackground(true);
        QPalette p = popup->palette();
        p.setColor(QPalette::Window, background);
        popup->setPalette(p);
    }

    // The bar at the foot: one finger-sized OK button.
    static void fillOkBar(QHBoxLayout *bar, QPushButton *ok)
    {
        ok->setMinimumHeight(60);
        bar->setContentsMargins(8, 4, 8, 8);
        bar->addWidget(ok);
    }
};
