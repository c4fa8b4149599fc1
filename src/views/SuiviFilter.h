#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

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

    // The cells of a row, absent ones as null texts, joined once so that
    // every keystroke scans one text per row. Cells may hold anything but
    // the separator.
    static QString haystackOf(const QStringList &cells);
    static constexpr QChar Separator = QChar(u'\n');

    // Whether the row passes; `haystack` is haystackOf(cells).
    bool accepts(const QStringList &cells, const QString &haystack) const;
    bool accepts(const QStringList &cells) const { return accepts(cells, haystackOf(cells)); }
    // The same, the cells made only when a pattern term needs them (most
    // rows are settled by the haystack alone).
    bool accepts(const QString &haystack, const std::function<QStringList()> &cellsOf) const;

private:
    struct Term
    {
        bool negated = false;
        bool valid = true;
        bool literal = false; // no pattern character: a plain text search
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
    static bool matchesAnyCell(const Term &term, const QString &haystack,
                               const std::function<const QStringList &()> &cells);

    QString m_text;
    QList<Term> m_terms;
};
