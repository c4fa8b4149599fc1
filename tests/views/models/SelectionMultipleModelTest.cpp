/*
 * Follows a SelectionMultipleModel from its first answer through toggles to a later search,
 * comparing the rows as shown and the joined keys of the checked ones. Checks belong to keys, not
 * rows: the key stands in cell 2, and rows sharing it are ticked together. The cells picked by
 * shownCells make up the row text.
 */
#include "views/models/SelectionMultipleModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

amf::ArrayPtr rows(std::initializer_list<QStringList> list)
{
    QList<amf::Value> out;
    for (const QStringList &cells : list) {
        QList<amf::Value> values;
        for (const QString &c : cells)
            values.append(amf::Value(c));
        out.append(amf::Value(amf::makeArray(values)));
    }
    return amf::makeList(out);
}

QStringList shown(const SelectionMultipleModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.append((m.isChecked(r) ? "[x] " : "[ ] ") + m.index(r).data().toString());
    return out;
}

class SelectionMultipleModelTest : public ::testing::Test
{
protected:
    SelectionMultipleModel model;
    // Declared after the model, so it is destroyed first and does not outlive what it watches.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Names are counted from cell 2: in "Code,Nom, ,Ville" the blank third name uses up cell 4, so
// Ville is cell 5.
TEST_F(SelectionMultipleModelTest, ShownCellsSkipEmptyAndBlankColumnNames)
{
    struct Case
    {
        QString colonnes;
        QList<int> cells;
    } cases[] = {
        {"Code,Nom, ,Ville", {2, 3, 5}},
        {"Code", {2}},
        {"", {}},
        {",Nom", {3}},
        {"Code,  ,Nom", {2, 3, 4}}, // two blanks are a name
    };
    for (const Case &c : cases)
        EXPECT_EQ(SelectionMultipleModel::shownCells(c.colonnes), c.cells) << c.colonnes.toStdString();
}

// K9 matches no row and is missing from the checked value, and the trailing comma adds no key; K3
// comes from the second list.
TEST_F(SelectionMultipleModelTest, FirstAnswerChecksTheKnownKeysOfBothValueLists)
{
    model.setFirstAnswer(rows({{"", "", "K1", "Dupont"}, {"", "", "K2", "Martin"}, {"", "", "K3"}}),
                         SelectionMultipleModel::shownCells("Code,Nom,Ville"), "K1,K9,", "K3");
    // An absent cell adds nothing between its commas.
    EXPECT_EQ(shown(model), (QStringList{"[x] K1,Dupont,", "[ ] K2,Martin,", "[x] K3,,"}));
    EXPECT_EQ(model.checkedValue(), QStringLiteral("K1,K3"));
}

TEST_F(SelectionMultipleModelTest, OneCheckPerKeyWhateverRowTogglesIt)
{
    model.setFirstAnswer(rows({{"", "", "K1", "a"}, {"", "", "K2", "b"}, {"", "", "K1", "c"}}), {2, 3}, "", "");
    model.toggle(0);
    EXPECT_EQ(shown(model), (QStringList{"[x] K1,a", "[ ] K2,b", "[x] K1,c"}));
    EXPECT_EQ(model.checkedValue(), QStringLiteral("K1")); // sent once
    model.toggle(2); // unticked from its other row
    EXPECT_EQ(model.checkedValue(), QString());
    EXPECT_EQ(shown(model), (QStringList{"[ ] K1,a", "[ ] K2,b", "[ ] K1,c"}));
    EXPECT_TRUE(model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.checkedValue(), QStringLiteral("K2"));
}

TEST_F(SelectionMultipleModelTest, SearchKeepsTheCheckedRowsAboveTheNewOnesInReverseOrder)
{
    model.setFirstAnswer(rows({{"", "", "K1", "a"}, {"", "", "K2", "b"}, {"", "", "K3", "c"}}), {2, 3}, "K1,K3", "");
    // The rows of K1 and K3 are kept and turned round; the second K1 row arrives ticked because
    // its key already is.
    model.setSearchAnswer(rows({{"", "", "K5", "e"}, {"", "", "K1", "a2"}}));
    EXPECT_EQ(shown(model), (QStringList{"[x] K3,c", "[x] K1,a", "[ ] K5,e", "[x] K1,a2"}));
    EXPECT_EQ(model.checkedValue(), QStringLiteral("K3,K1"));
    // A null answer adds no rows, and the checked ones turn round again. K1 now stands once, with
    // its text a.
    model.setSearchAnswer(nullptr);
    EXPECT_EQ(shown(model), (QStringList{"[x] K1,a", "[x] K3,c"}));
}

} // namespace
