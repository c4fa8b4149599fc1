#pragma once

#include "frontal/MenuEntry.h"

#include <QAbstractListModel>
#include <QList>

// The user's flat server menu, in its pre-order, one row per entry.
class MenuModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // mentype as the server sent it
        DepthRole, // niv
        HeadingRole, // true for an entry without kind
        EntryRole, // the MenuEntry
    };

    explicit MenuModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(const QList<MenuEntry> &entries);
    QList<MenuEntry> entries() const { return m_entries; }
    const MenuEntry &entryAt(int row) const { return m_entries.at(row); }

private:
    QList<MenuEntry> m_entries;
};
