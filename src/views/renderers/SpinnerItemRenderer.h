#pragma once

#include <QStyledItemDelegate>

// A row of a SpinnerList: the text centred in a tall row, the chosen row on
// the theme's border colour.
class SpinnerItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
