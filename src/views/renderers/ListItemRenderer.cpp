/*
 * Draws a row whose tick state sets both background and text colour, and whose check box depends
 * on a second model role. The box is drawn by the widget's style, so it looks like the other check
 * boxes there. Nothing here handles input.
 */
#include "ListItemRenderer.h"

#include "plenor/fiche/ZunoListModel.h"
#include "platform/ui/FittedText.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QApplication>
#include <QPainter>

quint32 ListItemRenderer::colorBG(bool ticked)
{
    return ticked ? Ressources::css()->borderColor() : COLOR_UNSELECTED;
}

QSize ListItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 200, RowHeight};
}

void ListItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // The test is on the exact text "false": another value, or none, gives a row without a box.
    const bool withBox = index.data(ZunoListModel::OutilMultipleRole).toString() == QLatin1String("false");
    // One pixel is left free above and below, so neighbouring backgrounds stay 2 apart.
    const QRect r = option.rect.adjusted(0, 1, 0, -1);
    // fromRgb ignores the alpha byte, so a plain 0xRRGGBB number paints opaque.
    painter->fillRect(r, QColor::fromRgb(colorBG(ticked)));

    int x = r.left() + 12;
    if (withBox) {
        QStyleOptionButton box;
        box.rect = QRect(x, r.top() + (r.height() - 28) / 2, 28, 28);
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        if (!(option.state & QStyle::State_Enabled))
            box.state &= ~QStyle::State_Enabled;
        const QWidget *w = option.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
        // The label starts 52 from the left edge with a box (12 + 28 + 12) and 12 without.
        x += 28 + 12;
    }
    painter->setPen(ticked ? QColor(Qt::white) : option.palette.color(QPalette::Text));
    const QRect textRect(x, r.top(), r.right() - x - 8, r.height());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data().toString(), option.font, textRect.size()));
    painter->restore();
}
