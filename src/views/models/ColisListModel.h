#pragma once

#include "model/Colis.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The scan component's parcels: the mission's parcel objects, of which the
// rows show those that the filter lets through. Hidden parcels stay in the
// collection; refresh() applies the filter again.
class ColisListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        CodeColisRole = Qt::UserRole + 1,
        CodeRegroupementRole,
        LibAnomalieRole, // the label of the parcel's scan event
        DateFlashageRole,
        ScannedRole,
        ColisRole, // the parcel (ColisPtr)
    };
    using Filter = std::function<bool(const Colis &)>;

    explicit ColisListModel(QObject *parent = nullptr);

    // Empties the collection, hidden parcels included, and fills it again.
    void setSource(const QList<ColisPtr> &parcels);
    const QList<ColisPtr> &source() const { return m_source; }
    void setFilterFunction(Filter filter);
    void refresh();

    ColisPtr colisAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ColisPtr> visibleParcels() const;

    QList<ColisPtr> m_source;
    QList<ColisPtr> m_visible;
    Filter m_filter;
};

Q_DECLARE_METATYPE(ColisPtr)
