/*
 * Keeps two lists: m_source with the parcels handed in, and m_visible with those that pass the
 * filter, which rowCount(), data() and colisAt() use. setSource() rebuilds both, while
 * setFilterFunction() only stores the filter, so refresh() must follow before the rows reflect it.
 * refresh() is also needed after a parcel's own values change, since the model does not watch the
 * parcels.
 */
#include "ColisListModel.h"

ColisListModel::ColisListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ColisListModel::setSource(const QList<ColisPtr> &parcels)
{
    beginResetModel();
    m_source = parcels;
    m_visible = visibleParcels();
    endResetModel();
}

void ColisListModel::setFilterFunction(Filter filter)
{
    m_filter = std::move(filter);
}

QList<ColisPtr> ColisListModel::visibleParcels() const
{
    // Calling an empty std::function would throw; without a filter all parcels show.
    if (!m_filter)
        return m_source;
    QList<ColisPtr> out;
    out.reserve(m_source.size());
    for (const ColisPtr &c : m_source) {
        if (m_filter(*c))
            out.append(c);
    }
    return out;
}

void ColisListModel::refresh()
{
    QList<ColisPtr> visible = visibleParcels();
    // A reset costs a view its selection and current row, so it is kept for a changed set of rows.
    // With the same 5 rows, dataChanged spans rows 0 to 4.
    if (visible == m_visible) {
        // Same rows: only their values may have changed.
        if (!m_visible.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_visible.size()) - 1));
        return;
    }
    beginResetModel();
    m_visible = std::move(visible);
    endResetModel();
}

ColisPtr ColisListModel::colisAt(int row) const
{
    // A row out of range gives null, which data() relies on to return an empty value.
    return row >= 0 && row < m_visible.size() ? m_visible.at(row) : nullptr;
}

int ColisListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant ColisListModel::data(const QModelIndex &index, int role) const
{
    const ColisPtr c = index.isValid() ? colisAt(index.row()) : nullptr;
    if (!c)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case CodeColisRole:
        return c->CodeColis();
    case CodeRegroupementRole:
        return c->CodeRegroupement();
    case LibAnomalieRole:
        // A parcel without an event gets an empty label.
        return c->AnomalieEvt() ? c->AnomalieEvt()->libelle() : QString();
    case DateFlashageRole:
        return c->FormattedDateFlashage();
    case ScannedRole:
        return c->isScanned();
    case ColisRole:
        return QVariant::fromValue(c);
    default:
        return {};
    }
}

QHash<int, QByteArray> ColisListModel::roleNames() const
{
    return {{CodeColisRole, "codeBarre"},
            {CodeRegroupementRole, "codeRegroupement"},
            {LibAnomalieRole, "LibAnomalie"},
            {DateFlashageRole, "LibDateFlash"},
            {ScannedRole, "scanned"},
            {ColisRole, "colis"}};
}
