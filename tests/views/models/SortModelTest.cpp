#include "views/models/SortModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

QList<SortColumnEntry> offered()
{
    return {{"Nom", "COL1", false, 0}, {"Ville", "COL2", false, 0}, {"Code", "COL3", false, 0},
            {"CA", "COL10", false, 0}};
}

// "nom:order" for checked entries, "nom" for the others, in screen order.
QStringList state(const SortModel &m)
{
    QStringList out;
    for (const SortColumnEntry &e : m.entries())
        out.append(e.checked ? QStringLiteral("%1:%2").arg(e.nom).arg(e.order) : e.nom);
    return out;
}

int rowOf(const SortModel &m, const QString &nom)
{
    const auto entries = m.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).nom == nom)
            return i;
    }
    return -1;
}

class SortModelTest : public ::testing::Test
{
protected:
    SortModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SortModelTest, CheckingAppendsToThePrioritiesAndUncheckingRenumbers)
{
    model.build(offered(), {}, false);
    EXPECT_EQ(state(model), (QStringList{"COL1", "COL2", "COL3", "COL10"}));

    model.setChecked(rowOf(model, "COL3"), true);
    model.setChecked(rowOf(model, "COL1"), true);
    model.setChecked(rowOf(model, "COL2"), true);
    EXPECT_EQ(state(model), (QStringList{"COL3:0", "COL1:1", "COL2:2", "COL10"}));
    EXPECT_EQ(model.nbFilter(), 3);

    model.setChecked(rowOf(model, "COL3"), false);
    EXPECT_EQ(state(model), (QStringList{"COL1:0", "COL2:1", "COL10", "COL3"}));
    EXPECT_EQ(model.nbFilter(), 2);

    // Through the model's own check state role, as a view would.
    EXPECT_TRUE(model.setData(model.index(rowOf(model, "COL10")), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(state(model), (QStringList{"COL1:0", "COL2:1", "COL10:2", "COL3"}));
}

TEST_F(SortModelTest, ArrowsSwapPrioritiesWithinTheCheckedEntriesAndOneBeyond)
{
    model.build(offered(), {}, false);
    model.setChecked(rowOf(model, "COL2"), true);
    model.setChecked(rowOf(model, "COL3"), true);
    ASSERT_EQ(state(model), (QStringList{"COL2:0", "COL3:1", "COL1", "COL10"}));

    model.moveFilter(0, -1); // above the first: nothing
    model.moveFilter(2, +1); // beyond the first unchecked: nothing
    EXPECT_EQ(state(model), (QStringList{"COL2:0", "COL3:1", "COL1", "COL10"}));

    model.moveFilter(1, -1);
    EXPECT_EQ(state(model), (QStringList{"COL3:0", "COL2:1", "COL1", "COL10"}));

    // Down from the last checked: it stays last among the checked, and the
    // first unchecked gets an order that puts it below the other unchecked
    // entries until a re-sort.
    model.moveFilter(1, +1);
    EXPECT_EQ(state(model), (QStringList{"COL3:0", "COL2:2", "COL10", "COL1"}));
    model.reSort();
    EXPECT_EQ(state(model), (QStringList{"COL3:0", "COL2:1", "COL1", "COL10"}));
}

TEST_F(SortModelTest, StoredChoiceMergesOverTheOfferedColumns)
{
    const QList<SortColumnEntry> stored{{"Commune", "COL2", true, 0}, {"Ancienne", "COL7", true, 1},
                                        {"Nom", "COL1", false, 0}};
    model.build(offered(), stored, true);
    // The stored caption wins; the column no longer offered is gone; the
    // unchecked ones follow by name as text.
    EXPECT_EQ(state(model), (QStringList{"COL2:0", "COL1", "COL10", "COL3"}));
    EXPECT_EQ(model.entries().first().libelle, QStringLiteral("Commune"));
    EXPECT_EQ(model.nbFilter(), 1);
}

} // namespace
