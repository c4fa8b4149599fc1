#pragma once

#include <QStyledItemDelegate>

// One parcel row, 60 high: the barcode and the grouping code on the first
// line, the scan event's label and the scan date on the second. A missing
// value shows nothing.
class ColisListItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int Height = 60;

    explicit ColisListItemRenderer(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
