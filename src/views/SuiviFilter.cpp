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
// options, anchors) leaves the answer to the cell by cell search. With
// `edges`, anchors and word boundaries (\b) are let through: over the cells
// joined as lines, with multiline anchors, they stand where a cell starts or
// ends, as over the cell alone.
bool staysInACell(const QString &pattern, bool edges = false)
{
    if (pattern.contains(QLatin1String("[^")) || pattern.contains(QLatin1String("[:"))
        || pattern.contains(QLatin1String("(?")))
        return false;
    if (!edges && (pattern.contains(QLatin1Char('^')) || pattern.contains(QLatin1Char('$'))))
        return false;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('\\'))
            continue;
        const QChar next = pattern.at(i + 1);
        // Escaped punctuation and \d, \w stay within a line.
        if (!next.isLetterOrNumber() || next == QLatin1Char('d') || next == QLatin1Char('w')
            || (edges && next == QLatin1Char('b'))) {
            ++i;
            continue;
        }
        return false;
    }
    return !pattern.endsWith(QLatin1Char('\\'));
}

// Whether the regular expressions take only a line feed for a line break
// (how the library was built): then the cells joined by line feeds are
// lines and nothing else is.
bool onlyLineFeedsBreakLines()
{
    static const bool only = [] {
        const QRegularExpression lineStart(QStringLiteral("^b"), QRegularExpression::MultilineOption);
        if (!lineStart.match(QStringLiteral("a\nb")).hasMatch())
            return false;
        for (char16_t c : {u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'}) {
            if (lineStart.match(QStringLiteral("a") + QChar(c) + QStringLiteral("b")).hasMatch())
                return false;
        }
        return true;
    }();
    return only;
}

// A control character could be a line break, or begin a range that holds
// one: such a pattern could match from one row into the next.
bool hasControlCharacter(const QString &pattern)
{
    return std::any_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c.unicode() < 0x20; });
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
    // A line break in the pattern itself would match from one cell into the next.
    t.rowDecides = t.prefilter && staysInACell(pattern) && !hasControlCharacter(pattern);
    if (t.prefilter) {
        t.rowPattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                                       | QRegularExpression::MultilineOption);
        t.rowPattern.optimize();
    }
    if (t.rowDecides)
        t.kind = Kind::Spanning;
    else if (t.prefilter && staysInACell(pattern, true) && !hasControlCharacter(pattern) && onlyLineFeedsBreakLines())
        t.kind = Kind::SpanningCells;
    else
        t.kind = Kind::PerRow;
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
    m_plain.clear();
    m_rowPlain = true;
    m_checked = true;
    m_cells.clear();
    m_cellEnds.clear();
    m_haveCells = false;
    m_cellsJoined = false;
}

bool SuiviFilter::Rows::joinCells(const CellsOf &cellsOf, const EachCell &eachCell) const
{
    if (m_haveCells)
        return m_cellsJoined;
    m_haveCells = true;
    m_cellsJoined = false;
    if (!m_checked)
        return false;
    const qsizetype n = size();
    m_cells.reserve(m_text.size());
    m_cellEnds.reserve(std::size_t(n));
    bool joinable = true;
    const std::function<void(QStringView)> add = [this, &joinable](QStringView c) {
        // A line break inside a cell would make it two lines.
        if (!joinable || c.contains(Separator) || !c.isValidUtf16()) {
            joinable = false;
            return;
        }
        m_cells += c;
        m_cells += Separator;
    };
    for (qsizetype r = 0; r < n && joinable; ++r) {
        if (eachCell) {
            eachCell(r, add);
        } else {
            for (const QString &c : cellsOf(r)) {
                if (!c.isNull())
                    add(c);
            }
        }
        m_cellEnds.push_back(m_cells.size());
    }
    if (!joinable) {
        m_cells.clear();
        m_cellEnds.clear();
        return false;
    }
    m_cellsJoined = true;
    return true;
}

void SuiviFilter::Rows::reserve(qsizetype rows, qsizetype characters)
{
    m_ends.reserve(std::size_t(rows));
    m_plain.reserve(std::size_t(rows));
    if (characters > 0)
        m_text.reserve(characters);
}

void SuiviFilter::Rows::append(const QStringList &cells)
{
    for (const QString &c : cells) {
        if (!c.isNull())
            appendCell(c);
    }
    endRow();
}

void SuiviFilter::Rows::appendCell(QStringView cell)
{
    const qsizetype at = m_text.size();
    const qsizetype n = cell.size();
    m_text.resize(at + n + 1);
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + at;
    const char16_t *in = cell.utf16();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            break;
        if (c == Separator.unicode())
            m_rowPlain = false;
        out[i] = char16_t(c - u'A') < 26u ? char16_t(c + 32) : c;
    }
    if (i < n) {
        m_rowPlain = false;
        // Beyond ASCII, the library's own lower case (which may change the
        // length), and its check that the text is well-formed.
        m_text.truncate(at);
        const QString lower = cell.toString().toLower();
        m_text += lower;
        m_text += Separator;
        if (m_checked)
            m_checked = QStringView(lower).isValidUtf16();
        return;
    }
    out[n] = Separator.unicode();
}

void SuiviFilter::Rows::endRow()
{
    m_ends.push_back(m_text.size());
    m_plain.push_back(m_rowPlain);
    m_rowPlain = true;
    // The cells joined, if made, are made again with this row.
    m_cells.clear();
    m_cellEnds.clear();
    m_haveCells = false;
}

QStringView SuiviFilter::Rows::haystack(qsizetype row) const
{
    const qsizetype from = start(row);
    return QStringView(m_text).sliced(from, m_ends[std::size_t(row)] - from);
}

bool SuiviFilter::matchesAnyCell(const Term &term, QStringView haystack, QRegularExpression::MatchOptions options,
                                 const std::function<QStringList()> &cells)
{
    // Over a text that is not well-formed the search finds nothing: only
    // the cells, one by one, tell then.
    const bool wellFormed =
        options.testFlag(QRegularExpression::DontCheckSubjectStringMatchOption) || haystack.isValidUtf16();
    if (wellFormed) {
        if (term.prefilter
            && !term.rowPattern.match(haystack, 0, QRegularExpression::NormalMatch, options).hasMatch())
            return false;
        if (term.rowDecides)
            return !haystack.isEmpty();
    }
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
// that matches, not one per row. `text` holds the rows end to end, row r
// ending at ends[r]; `rows` lists rows in order; matched gets one flag each.
void SuiviFilter::spanningMatches(const QRegularExpression &pattern, QStringView text,
                                  const std::vector<qsizetype> &ends, const std::vector<qsizetype> &rows,
                                  std::vector<char> &matched)
{
    // A search runs on over a few rows already turned down rather than stop
    // and start again; not over long runs of them.
    constexpr qsizetype Gap = 4;
    const std::size_t count = rows.size();
    matched.assign(count, 0);
    // Where the search started at rows[k] stops: at the end of the last row
    // still to settle before a longer gap.
    std::vector<qsizetype> runEnd(count);
    for (std::size_t k = count; k-- > 0;) {
        const qsizetype r = rows[k];
        runEnd[k] = k + 1 < count && rows[k + 1] - r - 1 <= Gap ? runEnd[k + 1] : ends[std::size_t(r)];
    }
    // The last search ended at searchedTo; it found its first match at hit
    // (-1: none before searchedTo), none from where it started up to it.
    qsizetype searchedTo = 0;
    qsizetype hit = -1;
    for (std::size_t k = 0; k < count; ++k) {
        const qsizetype r = rows[k];
        const qsizetype from = r > 0 ? ends[std::size_t(r) - 1] : 0;
        const qsizetype to = ends[std::size_t(r)];
        if (from >= to)
            continue;
        if (from >= searchedTo || (hit >= 0 && hit < from)) {
            searchedTo = runEnd[k];
            const QRegularExpressionMatch m =
                pattern.match(text.sliced(from, searchedTo - from), 0, QRegularExpression::NormalMatch,
                              QRegularExpression::DontCheckSubjectStringMatchOption);
            hit = m.hasMatch() ? from + m.capturedStart() : -1;
            if (hit >= searchedTo)
                hit = -1;
        }
        matched[k] = hit >= from && hit < to;
    }
}

std::vector<char> SuiviFilter::accepted(const Rows &rows, const CellsOf &cellsOf, const EachCell &eachCell) const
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
    // matched[k]: whether the term matches row alive[k].
    std::vector<char> matched;
    for (const Term &t : m_terms) {
        if (alive.empty())
            break;
        if (t.kind == Kind::Invalid) {
            // Matches no row.
            if (!t.negated)
                alive.clear();
            continue;
        }
        matched.assign(alive.size(), 0);
        if (t.kind == Kind::Literal) {
            for (std::size_t k = 0; k < alive.size(); ++k) {
                const QStringView haystack = rows.haystack(alive[k]);
                // The empty term matches any row that has a cell.
                matched[k] = t.text.isEmpty() ? !haystack.isEmpty() : haystack.contains(t.text);
            }
        } else if (t.kind == Kind::Spanning && rows.m_checked) {
            spanningMatches(t.rowPattern, rows.m_text, rows.m_ends, alive, matched);
        } else if (t.kind == Kind::SpanningCells && rows.m_checked) {
            // The rows whose texts match; those of plain ASCII are settled
            // by that (lowering them moves nothing), the others are searched
            // again over their cells as they are.
            spanningMatches(t.rowPattern, rows.m_text, rows.m_ends, alive, matched);
            std::vector<qsizetype> unsettled;
            std::vector<std::size_t> at;
            for (std::size_t k = 0; k < alive.size(); ++k) {
                if (matched[k] && !rows.m_plain[std::size_t(alive[k])]) {
                    unsettled.push_back(alive[k]);
                    at.push_back(k);
                }
            }
            if (unsettled.empty()) {
                // Nothing more to look at.
            } else if (rows.joinCells(cellsOf, eachCell)) {
                std::vector<char> inCells;
                spanningMatches(t.rowPattern, rows.m_cells, rows.m_cellEnds, unsettled, inCells);
                for (std::size_t j = 0; j < unsettled.size(); ++j)
                    matched[at[j]] = inCells[j];
            } else {
                for (std::size_t j = 0; j < unsettled.size(); ++j) {
                    const qsizetype r = unsettled[j];
                    matched[at[j]] =
                        matchesAnyCell(t, rows.haystack(r), options, [&cellsOf, r] { return cellsOf(r); });
                }
            }
        } else {
            for (std::size_t k = 0; k < alive.size(); ++k) {
                const qsizetype r = alive[k];
                matched[k] = matchesAnyCell(t, rows.haystack(r), options, [&cellsOf, r] { return cellsOf(r); });
            }
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < alive.size(); ++k) {
            if (bool(matched[k]) != t.negated)
                alive[kept++] = alive[k];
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
