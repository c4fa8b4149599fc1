/*
 * Draws the rows of a spinner list, larger than the view's own font, and gives them their fixed
 * height.
 */
#include "SpinnerItemRenderer.h"

#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "views/components/SpinnerList.h"

#include <QPainter>

QSize SpinnerItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Before the view has a width, option.rect is empty and 80 stands in for it.
    return {option.rect.width() > 0 ? option.rect.width() : 80, SpinnerList::RowHeight};
}

void SpinnerItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    RessourcesCSS *css = Ressources::css();
    const bool chosen = opt.state & QStyle::State_Selected;
    const QRect r = opt.rect;
    if (chosen)
        painter->fillRect(r.adjusted(2, 2, -2, -2), QColor::fromRgb(css->borderColor()));
    QFont font = opt.font;
    // Bold is set before the font goes to both painter and metrics, so the eliding measures what
    // is drawn.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(chosen);
    painter->setFont(font);
    painter->setPen(chosen ? QColor(Qt::white) : opt.palette.color(QPalette::Text));
    // The 12 is the 6 pixel inset on both sides: a 100 wide row leaves 88.
    painter->drawText(r.adjusted(6, 0, -6, 0), Qt::AlignCenter,
                      QFontMetrics(font).elidedText(opt.text, Qt::ElideRight, r.width() - 12));
    painter->restore();
}
