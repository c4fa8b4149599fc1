#pragma once

#include "views/SuiviFilter.h"

#include <QSortFilterProxyModel>
#include <QStringList>

class SuiviModel;

// The rows of a list that pass the local filter, in the order of the list
// model. A new filter text hides and shows rows through the model's row
// signals; the view keeps what it worked out for the rows that stay. Each
// row's filter text is made once per set of rows, as the rows arrive, not at
// every keystroke; a keystroke filters every row in one pass, and the proxy
// reads the answers.
class SuiviFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SuiviFilterModel(QObject *parent = nullptr);

    void setRowsModel(SuiviModel *rows);
    SuiviModel *rowsModel() const { return m_rows; }

    // The filter text (any case); "" shows every row. Returns whether the
    // filter changed.
    bool setFilterText(const QString &text);
    QString filterText() const { return m_filter.text(); }

    // The list model's row shown at a row of this model, -1 for none.
    int sourceRow(int row) const;

    // The cells the filter looks at: every cell of the row, the trailing
    // ones included; absent ones are null texts.
    static QStringList filterCells(const class SuiviRow &row);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void forgetTexts();
    void makeTexts() const;
    void filterRows() const;

    SuiviModel *m_rows = nullptr;
    SuiviFilter m_filter;
    mutable SuiviFilter::Rows m_texts;
    mutable bool m_haveTexts = false;
    // What the filter answered for each row, made at the first row asked.
    mutable std::vector<char> m_accepted;
    mutable bool m_haveAnswers = false;
};
