#include "SuiviFilter.h"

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

} // namespace

SuiviFilter::Term SuiviFilter::makeTerm(const QString &text, bool negated)
{
    Term t;
    t.negated = negated;
    if (!hasPatternCharacter(text)) {
        t.literal = true;
        t.text = text;
        return t;
    }
    // "*" stands for itself; the rest is a pattern.
    QString pattern = text;
    pattern.replace(QLatin1Char('*'), QLatin1String("\\*"));
    t.pattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    t.valid = t.pattern.isValid();
    if (t.valid) {
        t.pattern.optimize();
        t.prefilter = !pattern.contains(QLatin1String("(?<"));
        t.rowDecides = t.prefilter && staysInACell(pattern);
        if (t.prefilter) {
            t.rowPattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                                           | QRegularExpression::MultilineOption);
            t.rowPattern.optimize();
        }
    }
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
}

QString SuiviFilter::haystackOf(const QStringList &cells)
{
    QString out;
    qsizetype size = 0;
    for (const QString &c : cells)
        size += c.size() + 1;
    out.reserve(size);
    for (const QString &c : cells) {
        if (c.isNull())
            continue;
        out += c.toLower();
        out += Separator;
    }
    return out;
}

bool SuiviFilter::matchesAnyCell(const Term &term, const QString &haystack,
                                 const std::function<const QStringList &()> &cells)
{
    if (!term.valid)
        return false;
    if (term.literal) {
        // The empty term matches any row that has a cell.
        return term.text.isEmpty() ? !haystack.isEmpty() : haystack.contains(term.text);
    }
    if (term.prefilter && !term.rowPattern.match(haystack).hasMatch())
        return false;
    if (term.rowDecides)
        return !haystack.isEmpty();
    for (const QString &c : cells()) {
        if (!c.isNull() && term.pattern.match(c).hasMatch())
            return true;
    }
    return false;
}

bool SuiviFilter::accepts(const QStringList &cells, const QString &haystack) const
{
    const auto given = [&cells]() -> const QStringList & { return cells; };
    for (const Term &t : m_terms) {
        if (matchesAnyCell(t, haystack, given) == t.negated)
            return false;
    }
    return true;
}

bool SuiviFilter::accepts(const QString &haystack, const std::function<QStringList()> &cellsOf) const
{
    QStringList made;
    bool have = false;
    const auto lazy = [&]() -> const QStringList & {
        if (!have) {
            made = cellsOf();
            have = true;
        }
        return made;
    };
    for (const Term &t : m_terms) {
        if (matchesAnyCell(t, haystack, lazy) == t.negated)
            return false;
    }
    return true;
}
