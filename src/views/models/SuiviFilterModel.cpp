/*
 * Filters the rows of a SuiviModel by a text, with two caches. m_texts holds the cell texts of all
 * rows and lives as long as the rows do; m_accepted holds one answer per row and lives as long as
 * both the rows and the filter text do. Signals of the list model drop and rebuild the texts,
 * while the answers are worked out when the proxy first asks about a row.
 */
#include "SuiviFilterModel.h"

#include "SuiviModel.h"

namespace {

// Hands each present cell of the row, read in place, to cell.
template<class Cell>
void eachCellOf(const SuiviRow &row, Cell &&cell)
{
    // For a number cell the view points into scratch, which the next number overwrites, so the
    // callback must not keep it.
    QStringView text;
    QString scratch;
    for (qsizetype i = 0, n = row.length(); i < n; ++i) {
        if (row.readCell(i, &text, &scratch))
            cell(text);
    }
}

} // namespace

SuiviFilterModel::SuiviFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

void SuiviFilterModel::setRowsModel(SuiviModel *rows)
{
    // Without this, signals of the former model would go on clearing the caches of the new one.
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    forgetTexts();
    if (rows) {
        // Before the proxy sees the new rows, so that it filters with their
        // texts; they are made as the rows arrive, so that the first
        // keystroke costs no more than the next ones.
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &SuiviFilterModel::forgetTexts);
        // dataChanged has two slots, which run in the order they were connected. Dropping must
        // come first, as makeTexts() does nothing while m_haveTexts is set.
        connect(rows, &QAbstractItemModel::dataChanged, this, &SuiviFilterModel::forgetTexts);
        connect(rows, &QAbstractItemModel::modelReset, this, &SuiviFilterModel::makeTexts);
        connect(rows, &QAbstractItemModel::rowsInserted, this, &SuiviFilterModel::makeTexts);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &SuiviFilterModel::makeTexts);
        connect(rows, &QAbstractItemModel::dataChanged, this, &SuiviFilterModel::makeTexts);
    }
    // Comes after the connections so that the slots above run before the proxy's own handlers for
    // the same signals.
    setSourceModel(rows);
    makeTexts();
}

void SuiviFilterModel::forgetTexts()
{
    m_texts.clear();
    m_haveTexts = false;
    m_accepted.clear();
    m_haveAnswers = false;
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
    m_texts.clear();
    // Only an estimate for reserve(): the length of a string cell plus one, and a flat 8 for other
    // cells.
    qsizetype characters = 0;
    for (const SuiviRow &r : rows) {
        if (const amf::ArrayPtr &cells = r.cells()) {
            for (const amf::Value &v : cells->dense)
                characters += v.isString() ? v.stringView().size() + 1 : 8;
        }
    }
    m_texts.reserve(rows.size(), characters);
    // endRow() is called for a row without cells too, so that the nth text row stays the nth row
    // of the list.
    for (const SuiviRow &r : rows) {
        eachCellOf(r, [this](QStringView text) { m_texts.appendCell(text); });
        m_texts.endRow();
    }
    m_haveTexts = true;
}

void SuiviFilterModel::filterRows() const
{
    if (m_haveAnswers)
        return;
    makeTexts();
    const QList<SuiviRow> &rows = m_rows->rows();
    m_accepted = m_filter.accepted(
        m_texts, [&rows](qsizetype row) { return filterCells(rows.at(row)); },
        [&rows](qsizetype row, const std::function<void(QStringView)> &cell) { eachCellOf(rows.at(row), cell); });
    m_haveAnswers = true;
}

bool SuiviFilterModel::setFilterText(const QString &text)
{
    const QString before = m_filter.text();
    m_filter.setText(text);
    // Compared as the filter hands the text back, so an input it stores identically causes no new
    // pass.
    if (m_filter.text() == before)
        return false;
    // The old answers must go before invalidateFilter(), which asks filterAcceptsRow() again. The
    // row texts stay, since the rows have not changed.
    m_accepted.clear();
    m_haveAnswers = false;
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
    // The first row asked about runs the pass for all rows; the following ones only read their
    // answer.
    filterRows();
    if (sourceRow < 0 || std::size_t(sourceRow) >= m_accepted.size())
        return true;
    return m_accepted[std::size_t(sourceRow)] != 0;
}
