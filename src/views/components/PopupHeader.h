#pragma once

#include "services/utilities/Ressources.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

// The band at the top of the kit's popups: a bold white title at the left
// and a finger-sized close picture at the right.
struct PopupHeader
{
    QLabel *title = nullptr;
    QToolButton *close = nullptr;

    static PopupHeader fill(QWidget *header, const QString &text = QString())
    {
        PopupHeader h;
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(20, 0, 8, 0);
        h.title = new QLabel(text, header);
        h.title->setObjectName(QStringLiteral("titleDisplay"));
        h.title->setTextFormat(Qt::PlainText);
        QFont font = h.title->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.3);
        h.title->setFont(font);
        QPalette palette = h.title->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        h.title->setPalette(palette);
        h.close = new QToolButton(header);
        h.close->setObjectName(QStringLiteral("closeButton"));
        h.close->setIcon(Ressources::icon_close.icon());
        h.close->setIconSize(QSize(32, 32));
        h.close->setAutoRaise(true);
        h.close->setFixedSize(48, 48);
        h.close->setFocusPolicy(Qt::NoFocus);
        row->addWidget(h.title, 1);
        row->addWidget(h.close);
        return h;
    }
};
