/*
 * Turns a decoded list answer into rows and serves each of them whole through RowRole, or as plain
 * text for display and accessibility. setDonnees() goes through rowsOf() into setRows(), which
 * replaces everything in one model reset.
 */
#include "SuiviModel.h"

#include "views/renderers/SuiviItemRenderer.h"

SuiviModel::SuiviModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<SuiviRow> SuiviModel::rowsOf(const amf::ArrayPtr &donnees)
{
    QList<SuiviRow> rows;
    if (!donnees)
        return rows;
    rows.reserve(donnees->dense.size());
    // Skipped items close up the numbering: an array, a number and an array give rows 0 and 1, so
    // a row number need not be the item's position in the answer.
    for (const amf::Value &v : donnees->dense) {
        if (auto cells = v.toArray())
            rows.append(SuiviRow(std::move(cells)));
    }
    return rows;
}

void SuiviModel::setDonnees(const amf::ArrayPtr &donnees)
{
    setRows(rowsOf(donnees));
}

void SuiviModel::setRows(QList<SuiviRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SuiviModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SuiviModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SuiviRow &row = m_rows.at(index.row());
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // The value cells, for accessibility and searches by text.
        QStringList texts;
        // The trailing cells are left out of the text. For a row shorter than them the count is
        // not positive, the loop does not run and the text is empty.
        const qsizetype values = row.length() - SuiviItemRenderer::INDEX_LAST_COL - 1;
        for (qsizetype i = 0; i < values; ++i) {
            const QString c = row.cell(i);
            if (!c.isEmpty())
                texts.append(c);
        }
        return texts.join(QLatin1Char(' '));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SuiviModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(RowRole, QByteArrayLiteral("row"));
    return names;
}
