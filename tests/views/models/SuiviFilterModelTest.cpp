#include "views/models/SuiviFilterModel.h"

#include "views/models/SuiviModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

amf::Value row(QList<amf::Value> cells)
{
    return amf::Value(amf::makeArray(std::move(cells)));
}

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The rows' texts are made as the rows arrive, read in place from the
// decoded cells: each row must pass as the filter passes its cells alone,
// whatever the cells hold (numbers, absent or empty cells, letters beyond
// ASCII), and a new set of rows must be filtered with its own texts.
TEST(SuiviFilterModel, RowTextsMadeOnArrivalAnswerAsTheCellsDo)
{
    SuiviModel model;
    SuiviFilterModel shown;
    shown.setRowsModel(&model);
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const amf::ArrayPtr first = amf::makeList({
        row({amf::Value(s("DUPONT")), amf::Value(1201), amf::Value(s("Lyon"))}),
        row({amf::Value(s("Martin")), amf::Value(3.5), amf::Value::null(), amf::Value(s(""))}),
        row({amf::Value(s("ÉCOLE Straße")), amf::Value(true), amf::Value(s("PARIS"))}),
        row({amf::Value::null(), amf::Value(s("İstanbul"))}),
        row({}),
    });
    const amf::ArrayPtr second = amf::makeList({
        row({amf::Value(s("Durand")), amf::Value(s("PARIS"))}),
        row({amf::Value(s("Dupont")), amf::Value(-7), amf::Value(s("Nantes"))}),
    });
    const char *const texts[] = {"dupont", "1201", "3.5", "école", "strasse", "straße", "paris -dup", "i̇stanbul",
                                 "istanbul", "true", "-7", "a  b", "^lyon$", "dup.nt", "\\bpar"};
    for (const amf::ArrayPtr &donnees : {first, second}) {
        model.setDonnees(donnees);
        for (const char *text : texts) {
            SuiviFilter reference;
            reference.setText(s(text));
            QList<int> expected;
            for (int r = 0; r < model.rowCount(); ++r) {
                if (reference.accepts(SuiviFilterModel::filterCells(model.rowAt(r))))
                    expected.append(r);
            }
            shown.setFilterText(s(text));
            QList<int> got;
            for (int r = 0; r < shown.rowCount(); ++r)
                got.append(shown.sourceRow(r));
            EXPECT_EQ(got, expected) << text;
            shown.setFilterText(QString());
        }
    }
    // The texts follow the rows set while a filter is in force.
    model.setDonnees(first);
    shown.setFilterText(s("nantes"));
    EXPECT_EQ(shown.rowCount(), 0);
    model.setDonnees(second);
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(shown.sourceRow(0), 1);
}

} // namespace
