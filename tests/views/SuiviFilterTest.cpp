#include "views/SuiviFilter.h"

#include <QRegularExpression>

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

// A set of rows is filtered in one pass, a search running over several rows:
// each row must get the answer it gets alone, whatever its neighbours hold,
// and the answer of the search cell by cell, which a cell holding a line
// break, or a text that is not well-formed, brings back.
TEST(SuiviFilterTest, ManyRowsAnswerAsEachAlone)
{
    const QList<QStringList> rows{
        {"Dupont", "Lyon", "1201"},
        {QString(), QString()}, // no cell at all
        {"Martin", "Paris", "1202"},
        {"", "x"},
        {"Abc", "Lille", "1203"},
        {"Durand", "Nantes", "1204"},
        {"Petit", "Lyon", "1205"},
        {"Moreau", "Paris", "1206"},
        {"Bernard", "Lyon", "1207"},
        {"Laurent", "Lille", "1208"},
        {"dupond", "Grenoble", "1209"},
        {"ÉCOLE", "Straße", "1210"},
        {"Lille", "Lyon"}, // a pattern with a line break must not run on into the next row
        {"101", "Nantes"},
        {"Lyon", "Lyon", "1212"},
        {"a lyon", "", "1213"},
        {"Paris", "Lyon", "1214"},
        {"Lyon", "Lyon", "1215"},
        {"Lyon", "two\nlines", "1216"},
        {"Lyon", QString(QChar(0xD800)) + "lyon", "1217"}, // a lone surrogate
    };
    const char *const texts[] = {
        "dup.nt", "dup.n.", "l.on", "-l.on", "lyon 12.1", "p.ris -12.6", "x?", "1.0.", "é.ole", "STRA.E",
        "lyon 1.1 -9", "1.1 lyon", "(?<=l)yon", "\\bly", "[lp]", "a.c -12", "(", "-(", "(a|)", "lyon\n1.1",
        "^dup", "lyon$", "^l.on$", "-^p", "\\bon\\b", "^1.0", "e$ ^l", "^$", "^", "$", "\\bl.on$", "x$|^p",
        "^lines", "two$",
    };
    const qsizetype clean = rows.size() - 2;
    for (const char *text : texts) {
        SuiviFilter f;
        f.setText(QString::fromUtf8(text));
        const auto answers = [&](qsizetype count) {
            SuiviFilter::Rows made;
            for (qsizetype r = 0; r < count; ++r)
                made.append(rows.at(r));
            return f.accepted(made, [&rows](qsizetype r) { return rows.at(r); });
        };
        const std::vector<char> reference = answers(rows.size());
        ASSERT_EQ(reference.size(), std::size_t(rows.size())) << text;
        for (const qsizetype count : {clean, clean + 1}) {
            const std::vector<char> some = answers(count);
            for (qsizetype r = 0; r < count; ++r)
                EXPECT_EQ(some[std::size_t(r)], reference[std::size_t(r)]) << text << ", row " << r << " of " << count;
        }
        for (qsizetype r = 0; r < rows.size(); ++r)
            EXPECT_EQ(f.accepts(rows.at(r)), reference[std::size_t(r)] != 0) << text << ", row " << r << " alone";

        // A single plain term: a row passes when one of its cells, in lower
        // case, holds a match of the pattern ("*" standing for itself).
        const QString term = QString::fromUtf8(text).toLower();
        if (term.contains(QLatin1Char(' ')) || term.startsWith(QLatin1Char('-')))
            continue;
        const QRegularExpression pattern(QString(term).replace(QLatin1Char('*'), QLatin1String("\\*")),
                                         QRegularExpression::CaseInsensitiveOption);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            bool any = false;
            for (const QString &c : rows.at(r)) {
                if (!c.isNull() && pattern.isValid() && pattern.match(c.toLower()).hasMatch())
                    any = true;
            }
            EXPECT_EQ(reference[std::size_t(r)] != 0, any) << text << ", row " << r << " cell by cell";
        }
    }
}

} // namespace
