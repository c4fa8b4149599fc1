/*
 * Checks how rows returned by the server are folded into the rows a list already holds. The
 * helpers build small rows and reduce a list to its labels, so each case compares a short run of
 * letters with the order expected after the merge. The held rows are built anew for each case,
 * because merge changes the list it is given.
 */
#include "views/SuiviRowMerge.h"

#include <gtest/gtest.h>

namespace {

// A row: a shown label, then the seven trailing cells with the record id
// first and the field key third.
amf::Value row(const QString &label, const QString &id, const QString &key = QString())
{
    // Id and key are found by counting from the end. In these eight cells the id is at index 1 and
    // the key at index 3.
    return amf::Value(amf::makeArray({amf::Value(label), amf::Value(id), amf::Value(QStringLiteral("")),
                                      amf::Value(key), amf::Value(""), amf::Value(""), amf::Value(""),
                                      amf::Value("")}));
}

QStringList labels(const QList<amf::Value> &rows)
{
    QStringList out;
    for (const amf::Value &r : rows)
        out.append(r.toArray()->dense.first().toString());
    return out;
}

QList<amf::Value> heldRows()
{
    // Rows b and c share the id 12, so a case can show which twin is taken.
    return {row("a", "10"), row("b", "12"), row("c", "12"), row("d", "14", "K4"), row("e", "")};
}

TEST(SuiviRowMergeTest, ReadsIdAndKeyFromTheEnd)
{
    EXPECT_EQ(SuiviRowMerge::recordId(row("x", "42", "K")), QStringLiteral("42"));
    EXPECT_EQ(SuiviRowMerge::fieldKey(row("x", "42", "K")), QStringLiteral("K"));
    // A row too short to have trailing cells, like a value that is no row, gives an empty id.
    EXPECT_EQ(SuiviRowMerge::recordId(amf::Value(amf::makeArray({amf::Value("short")}))), QString());
    EXPECT_EQ(SuiviRowMerge::recordId(amf::Value(QStringLiteral("not a row"))), QString());
}

TEST(SuiviRowMergeTest, ReplacesRemovesAndAppends)
{
    struct Case
    {
        const char *name;
        QList<amf::Value> returned;
        QStringList after;
        // The indexes of the held rows in the order they are searched. With {2, 1} row c is met
        // before b, so c is the one replaced for id 12.
        QList<int> walk = {};
    } cases[] = {
        {"an id replaces its first row in place", {row("B", "12")}, {"a", "B", "c", "d", "e"}},
        {"the walk order decides which is first", {row("C", "12")}, {"a", "b", "C", "d", "e"}, {2, 1}},
        {"a negative id removes every twin", {row("-", "-12")}, {"a", "d", "e"}},
        {"an unknown id with an empty key is appended", {row("f", "99")}, {"a", "b", "c", "d", "e", "f"}},
        {"an unknown id with a known key replaces", {row("D", "99", "K4")}, {"a", "b", "c", "D", "e"}},
        {"an empty id is no id", {row("E", "")}, {"a", "b", "c", "d", "e", "E"}},
        {"rows apply in turn", {row("g", "50"), row("G", "50")}, {"a", "b", "c", "d", "e", "G"}},
    };
    for (const Case &c : cases) {
        QList<amf::Value> held = heldRows();
        SuiviRowMerge::merge(held, c.returned, c.walk);
        EXPECT_EQ(labels(held), c.after) << c.name;
    }
}

TEST(SuiviRowMergeTest, TheSameMergeTwiceChangesNothingMore)
{
    QList<amf::Value> held = heldRows();
    const QList<amf::Value> returned{row("B", "12"), row("f", "99"), row("-", "-14")};
    EXPECT_TRUE(SuiviRowMerge::merge(held, returned));
    const QStringList once = labels(held);
    EXPECT_EQ(once, (QStringList{"a", "B", "c", "e", "f"}));
    // The second time 12 and 99 meet rows already equal to them and -14 finds nothing to remove,
    // so merge reports no change.
    EXPECT_FALSE(SuiviRowMerge::merge(held, returned));
    EXPECT_EQ(labels(held), once);
}

TEST(SuiviRowMergeTest, MergesIntoNoRows)
{
    QList<amf::Value> held;
    // The row added for id 1 is taken away by -1 within the same call.
    SuiviRowMerge::merge(held, {row("a", "1"), row("-", "-1"), row("b", "2")});
    EXPECT_EQ(labels(held), (QStringList{"b"}));
}

} // namespace
