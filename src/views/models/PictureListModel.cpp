/*
 * Presents images straight from a list held by pointer, and removes rows from that same list. With
 * a null pointer there are no rows and removals are refused.
 */
#include "views/models/PictureListModel.h"

PictureListModel::PictureListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void PictureListModel::setPictures(QList<QImage> *pictures)
{
    beginResetModel();
    m_pictures = pictures;
    endResetModel();
}

int PictureListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_pictures ? 0 : int(m_pictures->size());
}

QVariant PictureListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_pictures)
        return {};
    if (role == Qt::DecorationRole)
        return m_pictures->at(index.row());
    return {};
}

bool PictureListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The range must fit whole: of 5 pictures, row 2 with count 3 passes (2 + 3 = 5), while count
    // 4 removes nothing.
    if (parent.isValid() || !m_pictures || count <= 0 || row < 0 || row + count > m_pictures->size())
        return false;
    // The last row is given inclusively, and views must be told before the list changes.
    beginRemoveRows(parent, row, row + count - 1);
    m_pictures->remove(row, count);
    endRemoveRows();
    return true;
}
