/*
 * Checks the sorting rules without a screen: which columns are offered, how entries are ordered,
 * how a choice is stored and read back, and how rows are finally arranged. The list content comes
 * from sortfixtures, and the results are compared by column name or by row index.
 */
#include "views/SortChoice.h"

#include "SortFixtures.h"

#include <gtest/gtest.h>

namespace {

QStringList noms(const QList<SortColumnEntry> &entries)
{
    QStringList out;
    for (const SortColumnEntry &e : entries)
        out.append(e.nom);
    return out;
}

TEST(SortChoiceTest, OffersVisibleCaptionedColumnsInStructureOrder)
{
    const auto s = sortfixtures::suivi();
    const auto offered = SortChoice::offeredColumns(s->Modele().get());
    EXPECT_EQ(noms(offered), (QStringList{"COL1", "COL2", "COL3", "COL10"}));
    EXPECT_EQ(offered.at(2).libelle, QStringLiteral("Code postal"));
    EXPECT_TRUE(SortChoice::offeredColumns(nullptr).isEmpty());
    EXPECT_EQ(SortChoice::key(*s), QStringLiteral("clt_sv.w_MOB"));
}

TEST(SortChoiceTest, ScreenOrderPutsCheckedFirstThenOrderThenNameAsText)
{
    QList<SortColumnEntry> entries{
        {"a", "COL2", false, 0}, {"b", "COL10", false, 0}, {"c", "COL3", true, 1}, {"d", "COL1", true, 0}};
    // Checked entries come first by their order value, so COL1 (0) precedes COL3 (1). The
    // unchecked ones follow by name compared as text, which puts COL10 before COL2 because '1'
    // sorts before '2'.
    SortChoice::screenOrder(entries);
    EXPECT_EQ(noms(entries), (QStringList{"COL1", "COL3", "COL10", "COL2"}));
}

TEST(SortChoiceTest, StoredChoiceSurvivesItsStoredFormAndSkipsDamagedEntries)
{
    const QList<SortColumnEntry> entries{{"Ville", "COL2", true, 0}, {"Nom", "COL1", false, 0}};
    amf::Value stored = SortChoice::toStored(entries);
    EXPECT_EQ(SortChoice::fromStored(stored), entries);

    // An element that is no entry is passed over and its neighbours are kept, while a stored value
    // that is not an array at all reads as an empty choice.
    stored.toArray()->dense.append(amf::Value(QStringLiteral("not an entry")));
    EXPECT_EQ(SortChoice::fromStored(stored), entries);
    EXPECT_TRUE(SortChoice::fromStored(amf::Value(42)).isEmpty());
}

TEST(SortChoiceTest, SortCellsFollowCheckedPriorityOverOfferedColumns)
{
    const auto s = sortfixtures::suivi();
    const QList<SortColumnEntry> stored{
        {"", "COL3", true, 1}, {"", "COL1", true, 0}, {"", "COL2", false, 0}, {"", "COL4", true, 2}, {"", "COL99", true, 3}};
    // COL1 is cell 1 and COL3 cell 3; the hidden COL4 and the vanished COL99 sort nothing.
    EXPECT_EQ(SortChoice::sortCells(stored, s->Modele().get()), (QList<int>{1, 3}));
    EXPECT_TRUE(SortChoice::sortCells({{"", "COL2", false, 0}}, s->Modele().get()).isEmpty());
}

TEST(SortChoiceTest, RowsOrderAsTextByEachCellInTurnKeepingTies)
{
    const QList<QStringList> rows{{"9", "b"}, {"10", "z"}, {"9", "a"}, {"10", "z"}, {"", "c"}};
    const auto text = [&rows](int r, int c) { return rows.at(r).at(c); };
    // As text the first cells sort "" < "10" < "9", giving row 4, then 1 and 3, then 0 and 2, with
    // equal rows in their original order. Adding cell 1 swaps the last two, since "a" precedes
    // "b"; rows 1 and 3 still tie.
    EXPECT_EQ(SortChoice::orderRows(rows.size(), {0}, text), (QList<int>{4, 1, 3, 0, 2}));
    EXPECT_EQ(SortChoice::orderRows(rows.size(), {0, 1}, text), (QList<int>{4, 1, 3, 2, 0}));
    EXPECT_EQ(SortChoice::orderRows(rows.size(), {}, text), (QList<int>{0, 1, 2, 3, 4}));
}

} // namespace
