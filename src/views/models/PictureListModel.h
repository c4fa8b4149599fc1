#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>

// The pictures of one picture field, as the picture popup shows them: the
// field's own list, not a copy, so that a deletion here is the field's.
class PictureListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PictureListModel(QObject *parent = nullptr);

    // The list shown; null shows nothing. The list must outlive the model
    // or be replaced before it goes.
    void setPictures(QList<QImage> *pictures);
    QList<QImage> *pictures() const { return m_pictures; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The picture as DecorationRole.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    QList<QImage> *m_pictures = nullptr;
};
