/*
 * Draws a row from five model roles and keeps no state of its own. The scanned flag picks only the
 * background; the four texts sit in two stacked bands, each band holding one text at the left and
 * one at the right. Because the fill covers the whole row, it has to come before the rule and the
 * texts.
 */
#include "ColisListItemRenderer.h"

#include "views/models/ColisListModel.h"

#include <QPainter>

ColisListItemRenderer::ColisListItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize ColisListItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Before the view has given the row a width, 200 stands in so that the hint is never empty.
    return {option.rect.width() > 0 ? option.rect.width() : 200, Height};
}

void ColisListItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    const bool scanned = index.data(ColisListModel::ScannedRole).toBool();
    painter->fillRect(r, scanned ? QColor(0xF4, 0xFB, 0xE6) : QColor(Qt::white));
    painter->setPen(QColor(0xDD, 0xDD, 0xDD));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    const int pad = 8;
    const QRect top(r.left() + pad, r.top() + 4, r.width() - 2 * pad, r.height() / 2 - 4);
    const QRect bottom(r.left() + pad, r.top() + r.height() / 2, r.width() - 2 * pad, r.height() / 2 - 4);

    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(ColisListModel::CodeColisRole).toString());
    // Only the code at the left is bold; the other three texts use the plain font set here.
    painter->setFont(option.font);
    painter->setPen(QColor(0x66, 0x66, 0x66));
    painter->drawText(top, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(ColisListModel::CodeRegroupementRole).toString());
    // Darker than the band's purple, to read on the scanned rows' green.
    painter->setPen(QColor(0x5B, 0x4E, 0x9E));
    painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(ColisListModel::LibAnomalieRole).toString());
    painter->setPen(QColor(0x66, 0x66, 0x66));
    painter->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(ColisListModel::DateFlashageRole).toString());
    painter->restore();
}
