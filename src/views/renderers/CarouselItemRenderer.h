#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A home tile: its picture, at most 128 by 128 and smoothed, above its
// caption, both centred in the cell. The whole cell is the touch target.
class CarouselItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int PictureSize = 128;

    explicit CarouselItemRenderer(QObject *parent = nullptr);

    void setTextColor(const QColor &color) { m_text = color; }
    // 1 at rest; the home screen's scale effect plays it down to 0.95.
    void setScale(qreal scale) { m_scale = scale; }
    qreal scale() const { return m_scale; }
    // The grid's cell, which a tile fills; the natural size until set.
    void setCellSize(const QSize &size) { m_cell = size; }
    static QSize naturalSize();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The picture's square and the caption's box inside a cell.
    static QRect pictureRect(const QRect &cell);
    static QRect labelRect(const QRect &cell);

private:
    QColor m_text{0x22, 0x22, 0x22};
    qreal m_scale = 1.0;
    QSize m_cell;
};
