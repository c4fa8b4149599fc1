#pragma once

#include <QStyledItemDelegate>

// A row of the action popup: the entry's icon, 32 x 32, and its label, in
// bold for the entry that stands for the current choice. Rows are tall
// enough to be tapped.
class TraitementListItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 56;
    static constexpr int IconSize = 32;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Sets the weight anew for each entry, so a reused option never keeps the
    // weight of the row drawn before.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
