#pragma once

#include "views/SortColumnEntry.h"

#include <QAbstractListModel>
#include <QList>

// The entries of the sort screen and their rules: checking, priorities moved
// by the arrows, and the screen's order.
class SortModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        CheckedRole = Qt::UserRole + 1,
        NomRole,
        OrderRole,
    };

    explicit SortModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The offered columns, with the stored choice merged over them: the
    // checked state, order and caption of each stored entry whose column is
    // still offered. With a stored choice the entries take the screen's
    // order; without, they stay in structure order.
    void build(const QList<SortColumnEntry> &offered, const QList<SortColumnEntry> &stored, bool hasStored);

    QList<SortColumnEntry> entries() const { return m_entries; }
    int nbFilter() const { return m_nbFilter; }

    // The box of the entry at row: a checked entry comes last among the
    // checked ones, an unchecked one leaves them; then re-sort.
    void setChecked(int row, bool checked);
    // Up (-1) or down (+1): swaps the priorities of the entry at row and the
    // target, when the target lies within 0..nbFilter; no renumbering.
    void moveFilter(int row, int step);
    // Screen order, then checked entries numbered from 0 and the others 0.
    void reSort();

signals:
    // The list goes back to its top after every reordering.
    void reordered();

private:
    void applyScreenOrder();

    QList<SortColumnEntry> m_entries;
    int m_nbFilter = 0;
};
