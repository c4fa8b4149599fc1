#include "SuiviFilter.h"

#include <algorithm>
#include <numeric>

namespace {

bool hasPatternCharacter(const QString &term)
{
    static const QString special = QStringLiteral("\\^$.|?+()[]{}");
    for (QChar c : term) {
        if (special.contains(c))
            return true;
    }
    return false;
}

// Whether no match of the pattern can hold a line break or lean on the
// start or end of a text: then matching it over the cells joined by line
// breaks finds a match exactly when one cell holds it. Anything that could
// (negated classes, classes of blanks or non-digits, escapes of characters,
// options, anchors) leaves the answer to the cell by cell search.
bool staysInACell(const QString &pattern)
{
    if (pattern.contains(QLatin1String("[^")) || pattern.contains(QLatin1String("[:"))
        || pattern.contains(QLatin1String("(?"))
        || pattern.contains(QLatin1Char('^')) || pattern.contains(QLatin1Char('$')))
        return false;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('\\'))
            continue;
        const QChar next = pattern.at(i + 1);
        // Escaped punctuation and \d, \w stay within a line.
        if (!next.isLetterOrNumber() || next == QLatin1Char('d') || next == QLatin1Char('w')) {
            ++i;
            continue;
        }
        return false;
    }
    return !pattern.endsWith(QLatin1Char('\\'));
}

// A control character could be a line break, or begin a range that holds
// one: such a pattern could match from one row into the next.
bool hasControlCharacter(const QString &pattern)
{
    return std::any_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

void appendHaystack(QString &out, const QStringList &cells)
{
    for (const QString &c : cells) {
        if (c.isNull())
            continue;
        out += c.toLower();
        out += SuiviFilter::Separator;
    }
}

} // namespace

SuiviFilter::Term SuiviFilter::makeTerm(const QString &text, bool negated)
{
    Term t;
    t.negated = negated;
    if (!hasPatternCharacter(text)) {
        t.kind = Kind::Literal;
        t.text = text;
        return t;
    }
    // "*" stands for itself; the rest is a pattern.
    QString pattern = text;
    pattern.replace(QLatin1Char('*'), QLatin1String("\\*"));
    t.pattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!t.pattern.isValid()) {
        t.kind = Kind::Invalid;
        return t;
    }
    t.pattern.optimize();
    t.prefilter = !pattern.contains(QLatin1String("(?<"));
    t.rowDecides = t.prefilter && staysInACell(pattern);
    if (t.prefilter) {
        t.rowPattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                                       | QRegularExpression::MultilineOption);
        t.rowPattern.optimize();
    }
    t.kind = t.rowDecides && !hasControlCharacter(pattern) ? Kind::Spanning : Kind::PerRow;
    return t;
}

void SuiviFilter::setText(const QString &text)
{
    const QString lower = text.toLower();
    if (lower == m_text)
        return;
    m_text = lower;
    m_terms.clear();
    if (m_text.isEmpty())
        return;
    const QStringList words = m_text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w == QLatin1String("-")) {
            // A lone "-" negates the next term; at the end, or before an
            // empty term, nothing after it counts.
            if (i + 1 >= words.size() || words.at(i + 1).isEmpty())
                break;
            m_terms.append(makeTerm(words.at(i + 1), true));
            ++i;
        } else if (w.size() > 1 && w.startsWith(QLatin1Char('-'))) {
            m_terms.append(makeTerm(w.mid(1), true));
        } else {
            m_terms.append(makeTerm(w, false));
        }
    }
    std::stable_sort(m_terms.begin(), m_terms.end(),
                     [](const Term &a, const Term &b) { return int(a.kind) < int(b.kind); });
}

void SuiviFilter::Rows::clear()
{
    m_text.clear();
    m_ends.clear();
    m_checked = true;
}

void SuiviFilter::Rows::reserve(qsizetype rows)
{
    m_ends.reserve(std::size_t(rows));
}

void SuiviFilter::Rows::append(const QStringList &cells)
{
    const qsizetype from = m_text.size();
    appendHaystack(m_text, cells);
    m_ends.push_back(m_text.size());
    // Each row's text ends with a separator: no pair of surrogates spans two rows.
    if (m_checked)
        m_checked = QStringView(m_text).sliced(from).isValidUtf16();
}

QStringView SuiviFilter::Rows::haystack(qsizetype row) const
{
    const qsizetype from = start(row);
    return QStringView(m_text).sliced(from, m_ends[std::size_t(row)] - from);
}

bool SuiviFilter::matchesAnyCell(const Term &term, QStringView haystack, QRegularExpression::MatchOptions options,
                                 const std::function<QStringList()> &cells)
{
    if (term.prefilter && !term.rowPattern.match(haystack, 0, QRegularExpression::NormalMatch, options).hasMatch())
        return false;
    if (term.rowDecides)
        return !haystack.isEmpty();
    for (const QString &c : cells()) {
        if (!c.isNull() && term.pattern.match(c).hasMatch())
            return true;
    }
    return false;
}

// A match of a pattern that stays in a cell and does not look around it
// lies in one row, and is found the same in that row alone or in a run of
// rows: one search tells which row has the first match and that the rows
// before it, in the run, have none. So a search costs about one per row
// that matches, not one per row.
void SuiviFilter::keepSpanning(const Term &term, const Rows &rows, std::vector<qsizetype> &alive)
{
    // A search runs on over a few rows already turned down rather than stop
    // and start again; not over long runs of them.
    constexpr qsizetype Gap = 4;
    const std::size_t count = alive.size();
    // Where the search started at alive[k] stops: at the end of the last row
    // still to settle before a longer gap.
    std::vector<qsizetype> runEnd(count);
    for (std::size_t k = count; k-- > 0;) {
        const qsizetype r = alive[k];
        runEnd[k] = k + 1 < count && alive[k + 1] - r - 1 <= Gap ? runEnd[k + 1] : rows.m_ends[std::size_t(r)];
    }
    const QStringView text(rows.m_text);
    // The last search ended at searchedTo; it found its first match at hit
    // (-1: none before searchedTo), none from where it started up to it.
    qsizetype searchedTo = 0;
    qsizetype hit = -1;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const qsizetype r = alive[k];
        const qsizetype from = rows.start(r);
        const qsizetype to = rows.m_ends[std::size_t(r)];
        bool matched = false;
        if (from < to) {
            if (from >= searchedTo || (hit >= 0 && hit < from)) {
                searchedTo = runEnd[k];
                const QRegularExpressionMatch m =
                    term.rowPattern.match(text.sliced(from, searchedTo - from), 0, QRegularExpression::NormalMatch,
                                          QRegularExpression::DontCheckSubjectStringMatchOption);
                hit = m.hasMatch() ? from + m.capturedStart() : -1;
                if (hit >= searchedTo)
                    hit = -1;
            }
            matched = hit >= from && hit < to;
        }
        if (matched != term.negated)
            alive[kept++] = r;
    }
    alive.resize(kept);
}

std::vector<char> SuiviFilter::accepted(const Rows &rows, const CellsOf &cellsOf) const
{
    const qsizetype n = rows.size();
    if (m_terms.isEmpty())
        return std::vector<char>(std::size_t(n), 1);
    // The rows that passed every term so far, in order.
    std::vector<qsizetype> alive(static_cast<std::size_t>(n));
    std::iota(alive.begin(), alive.end(), qsizetype(0));
    const QRegularExpression::MatchOptions options = rows.m_checked
        ? QRegularExpression::DontCheckSubjectStringMatchOption
        : QRegularExpression::NoMatchOption;
    for (const Term &t : m_terms) {
        if (alive.empty())
            break;
        std::size_t kept = 0;
        switch (t.kind) {
        case Kind::Invalid:
            // Matches no row.
            if (!t.negated)
                alive.clear();
            continue;
        case Kind::Literal:
            for (const qsizetype r : alive) {
                const QStringView haystack = rows.haystack(r);
                // The empty term matches any row that has a cell.
                const bool matched = t.text.isEmpty() ? !haystack.isEmpty() : haystack.contains(t.text);
                if (matched != t.negated)
                    alive[kept++] = r;
            }
            break;
        case Kind::Spanning:
            if (rows.m_checked) {
                keepSpanning(t, rows, alive);
                continue;
            }
            [[fallthrough]];
        case Kind::PerRow:
            for (const qsizetype r : alive) {
                const bool matched = matchesAnyCell(t, rows.haystack(r), options, [&cellsOf, r] { return cellsOf(r); });
                if (matched != t.negated)
                    alive[kept++] = r;
            }
            break;
        }
        alive.resize(kept);
    }
    std::vector<char> pass(std::size_t(n), 0);
    for (const qsizetype r : alive)
        pass[std::size_t(r)] = 1;
    return pass;
}

bool SuiviFilter::accepts(const QStringList &cells) const
{
    Rows one;
    one.append(cells);
    return accepted(one, [&cells](qsizetype) { return cells; }).front() != 0;
}
