/*
 * Paints an entry of the action list by hand: state background, hairline, icon, then the label cut
 * to the width left. Measuring and painting both copy the option and pass it through
 * initStyleOption, so the bold weight counts in the height as well as in the drawing. Colours are
 * read from the shared style at each paint.
 */
#include "TraitementListItemRenderer.h"

#include "views/components/TraitementListModel.h"

#include "platform/ui/FittedText.h"
#include "platform/ui/Picture.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QApplication>
#include <QPainter>

void TraitementListItemRenderer::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(index.data(TraitementListModel::BoldRole).toBool());
    option->decorationSize = QSize(IconSize, IconSize);
}

QSize TraitementListItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With a font 50 high, 50 + 16 = 66 wins over the fixed 56, so large text still fits.
    const int text = QFontMetrics(opt.font).height() + 16;
    // An option without a width yet gets 200.
    return {opt.rect.width() > 0 ? opt.rect.width() : 200, qMax(RowHeight, text)};
}

void TraitementListItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    RessourcesCSS *css = Ressources::css();
    const QRect r = opt.rect;
    // Selected or pressed comes first, so a pressed row under the pointer does not get the paler
    // hover colour.
    if (opt.state & (QStyle::State_Selected | QStyle::State_Sunken))
        painter->fillRect(r, QColor::fromRgb(css->innerColor()));
    else if (opt.state & QStyle::State_MouseOver)
        painter->fillRect(r, QColor::fromRgb(css->innerColor()).lighter(103));
    // A hairline between rows.
    painter->fillRect(QRect(r.left() + 16, r.bottom(), r.width() - 32, 1),
                      QColor::fromRgb(css->colorOf(QStringLiteral("innerColorDarker"))));

    int x = r.left() + 16;
    const auto picture = index.data(TraitementListModel::PictureRole).value<ui::Picture>();
    if (!picture.isNull()) {
        const QRect iconRect(x, r.top() + (r.height() - IconSize) / 2, IconSize, IconSize);
        painter->drawPixmap(iconRect, picture.pixmap(QSize(IconSize, IconSize)));
    }
    // Moved on even without a picture, so that labels line up: each starts 16 + 32 + 14 = 62 from
    // the left edge.
    x += IconSize + 14;

    painter->setFont(opt.font);
    painter->setPen(QColor::fromRgb(css->colorOf(QStringLiteral("card"))));
    const QRect textRect(x, r.top(), r.right() - x - 12, r.height());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(opt.text, opt.font, textRect.size()));
    painter->restore();
}
