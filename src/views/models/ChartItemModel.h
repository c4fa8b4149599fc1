#pragma once

#include <QAbstractListModel>
#include <QList>

class ChartItem;

// The statistics of a list file, one row per item, showing its `mdata`.
// Owns its items.
class ChartItemModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit ChartItemModel(QObject *parent = nullptr);
    ~ChartItemModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Takes the items, in place of the former ones.
    void setItems(const QList<ChartItem *> &items);
    ChartItem *itemAt(int row) const { return m_items.value(row); }

private:
    void itemChanged();

    QList<ChartItem *> m_items;
};
