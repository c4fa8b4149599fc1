/*
 * Holds the tiles as a flat list and serves them to a view by role. append() and clear() are the
 * two ways the list changes, and both announce the change through the begin and end calls that
 * keep attached views in step. Ids are stored as given, with no test for duplicates.
 */
#include "CarouselModel.h"

CarouselModel::CarouselModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CarouselModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant CarouselModel::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is out of range or belongs to another model, so at() below gets a
    // row that exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tile &tile = m_tiles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return tile.entry.label;
    case PictureRole:
        return QVariant::fromValue(tile.entry.srcimage);
    case IdRole:
        return tile.id;
    case TypeRole:
        return tile.entry.type;
    case EntryRole:
        return QVariant::fromValue(tile.entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> CarouselModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(PictureRole, "srcimage");
    names.insert(IdRole, "id");
    names.insert(TypeRole, "type");
    names.insert(EntryRole, "entry");
    return names;
}

void CarouselModel::append(const QString &id, const CarouselEntry &entry)
{
    const int row = int(m_tiles.size());
    // First and last new row are both the old size: with 3 tiles present, row 3 is inserted.
    beginInsertRows({}, row, row);
    m_tiles.append({id, entry});
    endInsertRows();
}

void CarouselModel::clear()
{
    if (m_tiles.isEmpty())
        return;
    beginResetModel();
    m_tiles.clear();
    endResetModel();
}

int CarouselModel::rowOf(const QString &id) const
{
    // Stops at the first match, so the lower row wins if two tiles share an id.
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles.at(i).id == id)
            return i;
    }
    return -1;
}
