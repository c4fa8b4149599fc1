#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The list screen's local filter: the text typed, in lower case, cut at each
// single blank into terms. A term is a pattern in which "*" stands for
// itself; "-" before a term, or a leading "-" on a longer term, negates it.
// A row passes when no negated term matches any of its cells and every plain
// term matches one of them.
class SuiviFilter
{
public:
    // The filter of this text; "" lets every row pass.
    void setText(const QString &text);
    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    static constexpr QChar Separator = QChar(u'\n');

    // The texts of a set of rows, made once when the rows arrive: each row's
    // cells in lower case, each followed by the separator, every row end to
    // end in one text, so that a pattern can be looked for over many rows in
    // one search.
    class Rows
    {
    public:
        void clear();
        // Room for this many rows holding this many characters in all.
        void reserve(qsizetype rows, qsizetype characters = 0);
        // The cells of a row, absent ones as null texts (left out). Cells may
        // hold anything but the separator.
        void append(const QStringList &cells);
        // The same, one present cell at a time, read in place: no list of
        // copies and no lower-case copy of a cell that is plain ASCII.
        void appendCell(QStringView cell);
        void endRow();
        qsizetype size() const { return qsizetype(m_ends.size()); }
        QStringView haystack(qsizetype row) const;

    private:
        friend class SuiviFilter;
        using CellsOf = std::function<QStringList(qsizetype row)>;
        using EachCell = std::function<void(qsizetype row, const std::function<void(QStringView)> &cell)>;
        qsizetype start(qsizetype row) const { return row > 0 ? m_ends[row - 1] : 0; }
        // The cells as they are, joined the same way, made at the first
        // pattern that needs them; false when they cannot be (a cell holds a
        // line break or is not well-formed).
        bool joinCells(const CellsOf &cellsOf, const EachCell &eachCell) const;
        QString m_text;
        std::vector<qsizetype> m_ends;
        // Per row: every cell plain ASCII without a line break, so that its
        // text holds its cells at the same places, only lowered.
        std::vector<char> m_plain;
        bool m_rowPlain = true;
        // Every text is well-formed UTF-16, so the searches may skip
        // checking it again.
        bool m_checked = true;
        mutable QString m_cells;
        mutable std::vector<qsizetype> m_cellEnds;
        mutable bool m_haveCells = false;
        mutable bool m_cellsJoined = false;
    };

    // The cells of row i of a Rows, as given to Rows::append; asked for only
    // when a pattern needs them.
    using CellsOf = Rows::CellsOf;
    // The same cells, the present ones only, handed one by one and read in
    // place; when given, used in place of cellsOf where every row's cells
    // are read.
    using EachCell = Rows::EachCell;
    // Whether each row passes, one flag per row.
    std::vector<char> accepted(const Rows &rows, const CellsOf &cellsOf, const EachCell &eachCell = {}) const;
    // Whether one row passes.
    bool accepts(const QStringList &cells) const;

private:
    enum class Kind {
        Literal, // no pattern character: a plain text search
        Invalid, // matches no row
        Spanning, // one search can settle many rows
        SpanningCells, // the same, then again over the cells as they are
        PerRow, // each row searched on its own
    };
    struct Term
    {
        bool negated = false;
        Kind kind = Kind::Literal;
        QString text; // lower case; literal terms
        QRegularExpression pattern;
        // The same pattern over the whole row, cells as lines: a row it
        // does not match has no cell that matches, so most rows are turned
        // down by one search. Not for look-behinds, which could see across.
        QRegularExpression rowPattern;
        bool prefilter = false;
        // The pattern cannot match a line break nor hang on where a cell
        // starts or ends: the search over the whole row is the answer.
        bool rowDecides = false;
    };
    static Term makeTerm(const QString &text, bool negated);
    static bool matchesAnyCell(const Term &term, QStringView haystack,
                               QRegularExpression::MatchOptions options,
                               const std::function<QStringList()> &cells);
    static void spanningMatches(const QRegularExpression &pattern, QStringView text,
                                const std::vector<qsizetype> &ends, const std::vector<qsizetype> &rows,
                                std::vector<char> &matched);

    QString m_text;
    // Cheapest first: the order of the terms does not change which rows pass.
    QList<Term> m_terms;
};
