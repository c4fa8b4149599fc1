#include "SuiviFilterModel.h"

#include "SuiviModel.h"

SuiviFilterModel::SuiviFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

void SuiviFilterModel::setRowsModel(SuiviModel *rows)
{
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    forgetTexts();
    if (rows) {
        // Before the proxy sees the new rows, so that it filters with their texts.
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::dataChanged, this, &SuiviFilterModel::forgetTexts);
    }
    setSourceModel(rows);
}

void SuiviFilterModel::forgetTexts()
{
    m_haystacks.clear();
    m_haveTexts = false;
}

QStringList SuiviFilterModel::filterCells(const SuiviRow &row)
{
    QStringList cells;
    const qsizetype n = row.length();
    cells.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        cells.append(row.cell(i));
    return cells;
}

void SuiviFilterModel::makeTexts() const
{
    if (m_haveTexts || !m_rows)
        return;
    const QList<SuiviRow> &rows = m_rows->rows();
    m_haystacks.clear();
    m_haystacks.reserve(rows.size());
    for (const SuiviRow &r : rows)
        m_haystacks.append(SuiviFilter::haystackOf(filterCells(r)));
    m_haveTexts = true;
}

bool SuiviFilterModel::setFilterText(const QString &text)
{
    const QString before = m_filter.text();
    m_filter.setText(text);
    if (m_filter.text() == before)
        return false;
    invalidateFilter();
    return true;
}

int SuiviFilterModel::sourceRow(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

bool SuiviFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_filter.isEmpty() || !m_rows)
        return true;
    makeTexts();
    if (sourceRow < 0 || sourceRow >= m_haystacks.size())
        return true;
    return m_filter.accepts(m_haystacks.at(sourceRow),
                            [this, sourceRow] { return filterCells(m_rows->rows().at(sourceRow)); });
}
