#pragma once

#include "frontal/CarouselEntry.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The tiles of the home screen, each under its id ("groupeMenuItem" and the
// tile's position in the service's answer).
class CarouselModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PictureRole = Qt::UserRole + 1, // ui::Picture, none for a tile without image
        IdRole,
        TypeRole,
        EntryRole, // the CarouselEntry
    };

    explicit CarouselModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const QString &id, const CarouselEntry &entry);
    void clear();

    const CarouselEntry &entryAt(int row) const { return m_tiles.at(row).entry; }
    QString idAt(int row) const { return m_tiles.at(row).id; }
    int rowOf(const QString &id) const;

private:
    struct Tile
    {
        QString id;
        CarouselEntry entry;
    };
    QList<Tile> m_tiles;
};
