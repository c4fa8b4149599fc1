#pragma once

#include "SuiviRow.h"

#include <QAbstractListModel>
#include <QList>

// The rows of a list answer, in the order shown. Setting rows shares the
// decoded arrays; nothing is copied cell by cell.
class SuiviModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { RowRole = Qt::UserRole + 1 };

    explicit SuiviModel(QObject *parent = nullptr);

    // The answer's donnees; items that are not arrays are left out. None
    // empties the model.
    void setDonnees(const amf::ArrayPtr &donnees);
    void setRows(QList<SuiviRow> rows);
    const QList<SuiviRow> &rows() const { return m_rows; }
    SuiviRow rowAt(int row) const { return m_rows.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QList<SuiviRow> rowsOf(const amf::ArrayPtr &donnees);

private:
    QList<SuiviRow> m_rows;
};
