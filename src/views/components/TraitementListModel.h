#pragma once

#include "TraitementEntry.h"

#include <QAbstractListModel>
#include <QList>

// The entries of the action popup, one row each, in the order given.
class TraitementListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        BoldRole = Qt::UserRole + 1, // bool
        EntryRole,                   // TraitementEntry
        PictureRole,                 // ui::Picture
    };

    explicit TraitementListModel(QObject *parent = nullptr);

    void setEntries(const QList<TraitementEntry> &entries);
    const QList<TraitementEntry> &entries() const { return m_entries; }
    // The entry of a row; an empty one for a row out of range.
    TraitementEntry entry(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<TraitementEntry> m_entries;
};
