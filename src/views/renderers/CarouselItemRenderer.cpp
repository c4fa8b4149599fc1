/*
 * Paints one tile per model index and reports the size of its cell. The static rectangle helpers
 * split a cell into picture and caption without touching any state, so paint and other callers get
 * the same layout. Scale, text colour and cell size are plain members read at the next paint or
 * size query; their setters request no repaint.
 */
#include "CarouselItemRenderer.h"

#include "platform/ui/Picture.h"
#include "views/models/CarouselModel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Padding = 10;
constexpr int LabelHeight = 44;

} // namespace

CarouselItemRenderer::CarouselItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRect CarouselItemRenderer::pictureRect(const QRect &cell)
{
    const QRect inner = cell.adjusted(Padding, Padding, -Padding, -Padding - LabelHeight);
    // The smallest of the three limits wins, and a cell too small for its padding gives 0 rather
    // than a negative side. A 168 by 202 cell leaves 148 by 138, so the side is 128.
    const int side = qMax(0, qMin(PictureSize, qMin(inner.width(), inner.height())));
    return QRect(inner.left() + (inner.width() - side) / 2, inner.top() + (inner.height() - side) / 2,
                 side, side);
}

QRect CarouselItemRenderer::labelRect(const QRect &cell)
{
    // bottom() is the last row inside the cell, hence the + 1: in a cell 202 high the caption
    // covers rows 148 to 191, starting right where the picture's area ends.
    return QRect(cell.left() + Padding / 2, cell.bottom() - Padding - LabelHeight + 1,
                 cell.width() - Padding, LabelHeight);
}

QSize CarouselItemRenderer::naturalSize()
{
    return {PictureSize + 4 * Padding, PictureSize + LabelHeight + 3 * Padding};
}

QSize CarouselItemRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // A default QSize is invalid, which is what selects the natural size.
    return m_cell.isValid() ? m_cell : naturalSize();
}

void CarouselItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // Scale about the cell's centre.
    const QPointF centre = QRectF(option.rect).center();
    // Painter transforms apply to points last call first: the centre moves to the origin, is
    // scaled there, then moves back. Everything drawn below shrinks with the tile.
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);

    const QRectF card = QRectF(option.rect).adjusted(6, 6, -6, -6);
    QPainterPath shape;
    shape.addRoundedRect(card, 14, 14);
    // The shadow goes first, 2 lower, so that the card covers all but its lower edge.
    painter->fillPath(shape.translated(0, 2), QColor(0, 0, 0, 28));
    const bool pressed = option.state & (QStyle::State_Selected | QStyle::State_Sunken);
    painter->fillPath(shape, pressed ? QColor(255, 255, 255, 170) : QColor(255, 255, 255, 230));

    const auto picture = index.data(CarouselModel::PictureRole).value<ui::Picture>();
    const QRect pictureBox = pictureRect(option.rect);
    if (!picture.isNull() && !pictureBox.isEmpty())
        painter->drawPixmap(pictureBox, picture.pixmap(pictureBox.size(), painter->device()->devicePixelRatioF()));

    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(m_text);
    painter->drawText(labelRect(option.rect), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
