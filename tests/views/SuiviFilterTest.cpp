#include "views/SuiviFilter.h"

#include <gtest/gtest.h>

namespace {

// Three rows: shown cells, then the trailing cells, the record id among them.
const QList<QStringList> kRows{
    {"Dupont", "Lyon", "", "", "", "", "1201", "", "", "", "", ""},
    {"DUPONT et fils", "Paris", "", "", "", "", "1202", "", "", "", "", ""},
    {"Abc*", "Nantes", QString(), "", "", "", "1203", "", "", "", "", ""},
};

QList<int> passing(const QString &text)
{
    SuiviFilter f;
    f.setText(text);
    QList<int> out;
    for (int i = 0; i < kRows.size(); ++i) {
        if (f.accepts(kRows.at(i)))
            out.append(i);
    }
    return out;
}

TEST(SuiviFilterTest, TermsPatternsAndNegations)
{
    struct Case
    {
        const char *text;
        QList<int> rows;
    } cases[] = {
        {"", {0, 1, 2}},
        {"dupont", {0, 1}},
        {"Dupont -paris", {0}}, // any case of letters
        {"Dupont - paris", {0}}, // a lone "-" negates the next term
        {"-", {0, 1, 2}}, // "-" alone keeps every row
        {"lyon -", {0}}, // nothing after a final "-", but earlier terms count
        {"- ", {0, 1, 2}}, // "-" before an empty term
        {"a.c", {2}}, // "." matches any character
        {"c*", {2}}, // "*" stands for itself
        {"a*", {}},
        {"(", {}}, // not a pattern: matches no cell
        {"-(", {0, 1, 2}}, // negated, fails no row
        {"1202", {1}}, // a record id in a trailing cell
        {"-1202", {0, 2}},
        {"dupont  lyon", {0}}, // two blanks give an empty term, which any cell matches
        {"^dupont$", {0}},
        {"^nantes$", {2}},
        {"t.s", {2}},
        // Patterns that could span the end of a cell match within one cell only.
        {"es\\s", {}},
        {"s[^a]", {}},
        {"s[[:space:]]", {}},
        {"-s\\s", {0, 1, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(passing(QString::fromUtf8(c.text)), c.rows) << c.text;
}

TEST(SuiviFilterTest, KeepsItsTextInLowerCase)
{
    SuiviFilter f;
    f.setText(QStringLiteral("DuPont"));
    EXPECT_EQ(f.text(), QStringLiteral("dupont"));
    EXPECT_FALSE(f.isEmpty());
    f.setText(QString());
    EXPECT_TRUE(f.isEmpty());
    EXPECT_TRUE(f.accepts({}));
}

} // namespace
