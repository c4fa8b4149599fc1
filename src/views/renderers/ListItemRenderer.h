#pragma once

#include <QStyledItemDelegate>

// A row of a list field: a check box (only in choice mode) and the label,
// on the theme's border colour when ticked and on a pale grey otherwise.
class ListItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr quint32 COLOR_UNSELECTED = 15000815; // 0xE4E4EF
    static constexpr int RowHeight = 48;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The background of a row in that state.
    static quint32 colorBG(bool ticked);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
