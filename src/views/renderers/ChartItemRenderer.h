#pragma once

#include <QStyledItemDelegate>

// A row of the statistics list: the label on one line, a thin rule below.
class ChartItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 52;

    explicit ChartItemRenderer(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
