/*
 * Checks how SuiviModel turns an answer's array into rows and how SuiviRow reads the cells of one
 * row. A row holds value cells followed by trailing ones for recid, cleChamps and trt; the display
 * text joins the value cells alone. Null and short rows must answer with null texts instead of
 * reading out of bounds.
 */
#include "views/models/SuiviModel.h"

#include "views/renderers/SuiviSamples.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace suivisamples;

TEST(SuiviModel, RowsOfAnAnswer)
{
    SuiviModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Items that are not rows are left out; the arrays are shared, not copied.
    const amf::ArrayPtr first = rowArray({"a", "b"}, {QStringLiteral("12"), QStringLiteral("K12"), QStringLiteral("1,2")});
    auto donnees = amf::makeList({amf::Value(first), amf::Value(QStringLiteral("bad")), amf::Value::null(),
                                  amf::Value(rowArray({"c", QString()}))});
    // Of the four items the text and the null are dropped, so the row of c moves up from position
    // 3 to row 1.
    model.setDonnees(donnees);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowAt(0).cells(), first);
    const SuiviRow r = model.index(0).data(SuiviModel::RowRole).value<SuiviRow>();
    EXPECT_EQ(r.recid(), QStringLiteral("12"));
    EXPECT_EQ(r.cleChamps(), QStringLiteral("K12"));
    EXPECT_EQ(r.trt(), QStringLiteral("1,2"));
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("a b"));
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("c"));

    model.setDonnees(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(SuiviRow, BoundsChecked)
{
    const SuiviRow none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.recid().isNull());
    const SuiviRow shortRow(amf::makeArray({amf::Value(QStringLiteral("x")), amf::Value(7)}));
    EXPECT_EQ(shortRow.cell(1), QStringLiteral("7"));
    EXPECT_TRUE(shortRow.cell(2).isNull());
    EXPECT_TRUE(shortRow.cell(-1).isNull());
    EXPECT_TRUE(shortRow.recid().isNull());
    // trt is counted from the end: it is the last cell but one, here cell 0 of two, and a row of
    // one cell has none.
    EXPECT_EQ(shortRow.trt(), QStringLiteral("x"));
    EXPECT_TRUE(SuiviRow(amf::makeArray({amf::Value(QStringLiteral("x"))})).trt().isNull());

    // What a cell holds, read in place.
    const SuiviRow mixed(amf::makeArray({amf::Value(QStringLiteral("true")), amf::Value(QStringLiteral("")),
                                         amf::Value::null(), amf::Value(3.5), amf::Value(true)}));
    EXPECT_EQ(mixed.state(0), SuiviRow::State::Text);
    EXPECT_EQ(mixed.state(1), SuiviRow::State::Empty);
    EXPECT_EQ(mixed.state(2), SuiviRow::State::Absent);
    EXPECT_EQ(mixed.state(3), SuiviRow::State::Text);
    // A boolean counts as absent though a number counts as text, so cellIs does not match it with
    // the word true.
    EXPECT_EQ(mixed.state(4), SuiviRow::State::Absent);
    EXPECT_EQ(mixed.state(9), SuiviRow::State::Absent);
    EXPECT_TRUE(mixed.cellIs(0, QLatin1StringView("true")));
    EXPECT_FALSE(mixed.cellIs(4, QLatin1StringView("true")));
}
