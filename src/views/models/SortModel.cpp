/*
 * Keeps the sort columns together with a running count of the checked ones, which is also the
 * priority the next checked column receives. build() loads the entries, then setChecked() and
 * moveFilter() change priorities and let SortChoice::screenOrder() place the rows. These two
 * announce reordered() once the reset is over; build() does not.
 */
#include "SortModel.h"

#include "views/SortChoice.h"

SortModel::SortModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int SortModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant SortModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SortColumnEntry &e = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.libelle;
    case Qt::CheckStateRole:
        return e.checked ? Qt::Checked : Qt::Unchecked;
    case CheckedRole:
        return e.checked;
    case NomRole:
        return e.nom;
    case OrderRole:
        return e.order;
    default:
        return {};
    }
}

bool SortModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Goes through setChecked() so that the count and the priorities follow the box. That call
    // resets the model, so the index is stale afterwards.
    setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags SortModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> SortModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CheckedRole, "checked");
    names.insert(NomRole, "nom");
    names.insert(OrderRole, "order");
    return names;
}

void SortModel::build(const QList<SortColumnEntry> &offered, const QList<SortColumnEntry> &stored, bool hasStored)
{
    beginResetModel();
    m_entries = offered;
    m_nbFilter = 0;
    if (hasStored) {
        for (const SortColumnEntry &s : stored) {
            // Matched by nom. A stored entry whose column is no longer offered finds no match and
            // is not counted, and an offered column without a stored entry keeps its own values.
            for (SortColumnEntry &e : m_entries) {
                if (e.nom != s.nom)
                    continue;
                e.checked = s.checked;
                e.order = s.order;
                e.libelle = s.libelle;
                if (s.checked)
                    ++m_nbFilter;
                break;
            }
        }
        SortChoice::screenOrder(m_entries);
    }
    endResetModel();
}

void SortModel::setChecked(int row, bool checked)
{
    // Leaving when the state is unchanged keeps m_nbFilter right: a second check of the same entry
    // would count it twice.
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).checked == checked)
        return;
    SortColumnEntry &e = m_entries[row];
    e.checked = checked;
    if (checked) {
        // With priorities 0 and 1 in use the count is 2, so the new entry gets 2 and comes last
        // among the checked ones.
        e.order = m_nbFilter;
        ++m_nbFilter;
    } else {
        // This can leave a gap, such as 0 and 2 after the middle of three is unchecked; reSort()
        // closes it to 0 and 1.
        e.order = 0;
        --m_nbFilter;
    }
    reSort();
}

void SortModel::moveFilter(int row, int step)
{
    const int target = row + step;
    if (row < 0 || row >= m_entries.size() || target < 0 || target > m_nbFilter || target >= m_entries.size())
        return;
    // The priorities are written from row numbers, not exchanged, so this relies on checked
    // entries standing at the row of their priority. Moving row 2 up gives it 1 and gives row 1
    // the priority 2.
    m_entries[row].order = target;
    m_entries[target].order = row;
    applyScreenOrder();
}

void SortModel::reSort()
{
    beginResetModel();
    // Sorted first because the numbering below follows list order.
    SortChoice::screenOrder(m_entries);
    int next = 0;
    for (SortColumnEntry &e : m_entries)
        e.order = e.checked ? next++ : 0;
    // Again once renumbered, so the unchecked entries stand by name, as the
    // stored choice keeps them.
    SortChoice::screenOrder(m_entries);
    endResetModel();
    emit reordered();
}

void SortModel::applyScreenOrder()
{
    beginResetModel();
    SortChoice::screenOrder(m_entries);
    endResetModel();
    emit reordered();
}
