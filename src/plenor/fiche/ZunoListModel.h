#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The rows of a list field, in the order of the choice list, each ticked or
// not.
class ZunoListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Row
    {
        QString label;
        QString key; // as received, case kept
        QString outilmultiple; // "true" when the field has a tool
        bool ticked = false;
    };
    enum Roles { KeyRole = Qt::UserRole + 1, OutilMultipleRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }
    void setTicked(int row, bool ticked);
    void toggle(int row);

private:
    QList<Row> m_rows;
};
