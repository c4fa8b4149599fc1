#pragma once

#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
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

    // The card the popup stands on: rounded, with the band's colour over its
    // top `bandHeight` pixels and a thin outline.
    static void paintCard(QWidget *popup, int bandHeight)
    {
        QPainter p(popup);
        p.setRenderHint(QPainter::Antialiasing);
        RessourcesCSS *css = Ressources::css();
        const QRectF card = QRectF(popup->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(card, 16, 16);
        p.fillPath(shape, QColor::fromRgb(css->colorOf(QStringLiteral("card"), QStringLiteral("backgroundColor"))));
        QPainterPath band;
        band.addRect(QRectF(card.left(), card.top(), card.width(), bandHeight));
        p.fillPath(shape.intersected(band), QColor::fromRgb(css->borderColor()));
        p.setPen(QPen(QColor::fromRgb(css->colorOf(QStringLiteral("innerColorDarker"))), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
};
