/*
 * Presents chart items as rows and reports a change inside an item as dataChanged for its row.
 * setItems() swaps the whole set and starts listening to the new items.
 */
#include "ChartItemModel.h"

#include "valueObjects/ChartItem.h"

ChartItemModel::ChartItemModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ChartItemModel::~ChartItemModel() = default;

int ChartItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ChartItemModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ChartItem *item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item->mdata();
    case ItemRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

void ChartItemModel::setItems(const QList<ChartItem *> &items)
{
    beginResetModel();
    // The former items are deleted here, so the new list must not contain one of them.
    qDeleteAll(m_items);
    m_items = items;
    for (ChartItem *item : m_items) {
        // As children of the model, the items are deleted along with it.
        item->setParent(this);
        connect(item, &ChartItem::propertyChange, this, &ChartItemModel::itemChanged);
    }
    endResetModel();
}

void ChartItemModel::itemChanged()
{
    // sender() names the changed item, so this has to run from a signal; an item not in the list
    // gives -1 and no notice.
    const int row = int(m_items.indexOf(qobject_cast<ChartItem *>(sender())));
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}
