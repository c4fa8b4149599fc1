/*
 * Draws a list row as a background, a rule and one line of text, with a fixed height and the width
 * the view offers.
 */
#include "ChartItemRenderer.h"

#include "platform/ui/FittedText.h"

#include <QPainter>

ChartItemRenderer::ChartItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ChartItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? QColor(0xE4F4C0) : QColor(Qt::white));
    painter->setPen(QColor(0xDDDDDD));
    // bottomLeft() and bottomRight() lie inside the rectangle, so the rule takes the row's own
    // last pixel line and the next row's fill does not cover it.
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 1.15);
    painter->setFont(font);
    painter->setPen(QColor(0x333333));
    const QRect textRect = r.adjusted(16, 0, -16, 0);
    // The text is fitted with the enlarged font set on the painter, since measuring with
    // option.font would give a narrower result.
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data(Qt::DisplayRole).toString(), font, textRect.size()));
    painter->restore();
}

QSize ChartItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), RowHeight);
}
