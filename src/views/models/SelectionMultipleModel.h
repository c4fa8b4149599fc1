#pragma once

#include "platform/amf/Value.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QStringList>

// The candidate rows of the multiple-selection picker. Cell 2 of a row is its
// key; the shown cells are those the answer's column names point at. The
// checked state is held per key: a key shown in several rows is one check,
// untick-able from any of them.
class SelectionMultipleModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int KEY_INDEX = 2;

    enum Role {
        KeyRole = Qt::UserRole + 1,
    };

    explicit SelectionMultipleModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The cells 2 + k of the names of `colonnes` (split at ",") that are
    // neither "" nor " ".
    static QList<int> shownCells(const QString &colonnes);

    // The rows of the first answer, with the keys of `valeur` and
    // `valeurSans` checked where a row has them.
    void setFirstAnswer(const amf::ArrayPtr &donnees, const QList<int> &fields, const QString &valeur,
                        const QString &valeurSans);
    // The rows of a search answer, the checked rows of the current list
    // above them (each put first, so they stand in reverse order).
    void setSearchAnswer(const amf::ArrayPtr &donnees);

    QString keyAt(int row) const;
    bool isChecked(int row) const;
    void toggle(int row);
    // The checked keys in list order, each once, joined by ",".
    QString checkedValue() const;
    QList<int> fields() const { return m_fields; }

private:
    static QStringList cellsOf(const amf::Value &row);

    QList<QStringList> m_rows;
    QList<int> m_fields;
    QSet<QString> m_checked;
};
