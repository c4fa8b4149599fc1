/*
 * Holds the popup's entries and serves them to the view as a flat, read-only list. setEntries()
 * replaces the whole list at once, and data() gives out single fields for drawing or the complete
 * entry under EntryRole.
 */
#include "TraitementListModel.h"

TraitementListModel::TraitementListModel(QObject *parent) : QAbstractListModel(parent) { }

void TraitementListModel::setEntries(const QList<TraitementEntry> &entries)
{
    // The swap stays between the two reset calls so that attached views drop their old indexes and
    // read the rows afresh.
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

TraitementEntry TraitementListModel::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : TraitementEntry();
}

int TraitementListModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TraitementListModel::data(const QModelIndex &index, int role) const
{
    // Also refuses rows past the end, which at() below must not be given.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TraitementEntry &e = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return e.label;
    case Qt::DecorationRole:
        // A null picture gives an invalid variant, so a view sees no decoration instead of an
        // empty icon.
        return e.icon.isNull() ? QVariant() : QVariant(e.icon.icon());
    case BoldRole:
        return e.bold;
    case EntryRole:
        return QVariant::fromValue(e);
    case PictureRole:
        return QVariant::fromValue(e.icon);
    default:
        return {};
    }
}

QHash<int, QByteArray> TraitementListModel::roleNames() const
{
    auto names = QAbstractListModel::roleNames();
    names.insert(BoldRole, "bold");
    names.insert(EntryRole, "entry");
    names.insert(PictureRole, "picture");
    return names;
}
