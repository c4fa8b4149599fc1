/*
 * Serves the menu entries as a flat list in the order given. Nesting appears only as the number
 * under DepthRole, not as parent and child indexes, and setEntries() replaces the list as a whole.
 */
#include "MenuModel.h"

MenuModel::MenuModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant MenuModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MenuEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.mentitre;
    case KindRole:
        return entry.mentype;
    case DepthRole:
        return entry.niv;
    case HeadingRole:
        // An empty mentype makes the entry a heading; it still has a row and an EntryRole value
        // like the others.
        return entry.mentype.isEmpty();
    case EntryRole:
        return QVariant::fromValue(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(KindRole, "mentype");
    names.insert(DepthRole, "niv");
    names.insert(HeadingRole, "heading");
    names.insert(EntryRole, "entry");
    return names;
}

void MenuModel::setEntries(const QList<MenuEntry> &entries)
{
    // The reset tells views to drop their indexes, as old and new rows need not correspond.
    beginResetModel();
    m_entries = entries;
    endResetModel();
}
