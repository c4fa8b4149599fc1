#pragma once

#include <QStyledItemDelegate>

// A mission row of the missions screen, on the colour of the mission's state:
// the mission type's picture, the key and the trip, the state, the customer
// and address, the parcel counts, the last sending and the attempts.
class MissionsItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int Height = 104;

    explicit MissionsItemRenderer(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
