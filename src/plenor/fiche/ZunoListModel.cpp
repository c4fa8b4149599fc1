/*
 * Stores the rows of a flat list and tells the attached views of each change, by a reset when the
 * rows are replaced and by a single-row signal when a tick changes.
 */
#include "ZunoListModel.h"

// A valid parent is itself a row, and rows have no children.
int ZunoListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ZunoListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.label;
    case Qt::CheckStateRole:
        return row.ticked ? Qt::Checked : Qt::Unchecked;
    case KeyRole:
        return row.key;
    case OutilMultipleRole:
        return row.outilmultiple;
    default:
        return {};
    }
}

QHash<int, QByteArray> ZunoListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(KeyRole, "key");
    names.insert(OutilMultipleRole, "outilmultiple");
    return names;
}

// The reset makes views drop the indexes they held, which would otherwise point into the old rows.
void ZunoListModel::setRows(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// A row out of range or already in the wanted state is skipped, so dataChanged is emitted only for
// a real change.
void ZunoListModel::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).ticked == ticked)
        return;
    m_rows[row].ticked = ticked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

void ZunoListModel::toggle(int row)
{
    if (row >= 0 && row < m_rows.size())
        setTicked(row, !m_rows.at(row).ticked);
}
