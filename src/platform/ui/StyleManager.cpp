/*
 * Parses stylesheet text into declarations kept by selector. addStyleSheet() first takes the
 * comments out, then walks the text block by block, splits a body into name and value pairs and
 * writes them into the declaration of each selector named before the brace. The scanning helpers
 * follow quotes, so a brace or semicolon inside a quoted value ends nothing. Later sheets merge
 * into the same declarations.
 */
#include "StyleManager.h"

#include <QFile>

namespace ui {

namespace {

QString withoutComments(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    QChar quote;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            out.append(c);
            if (c == quote)
                quote = QChar();
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out.append(c);
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed drops the rest of the text; what came before it is
            // still returned.
            if (end < 0)
                break;
            out.append(QLatin1Char(' '));
            i = end + 2;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

// Index of the next c at or after from that is outside quotes, or -1.
qsizetype indexOutsideQuotes(const QString &text, QChar c, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            quote = ch;
        } else if (ch == c) {
            return i;
        }
    }
    return -1;
}

QString unquoted(const QString &value)
{
    const QString v = value.trimmed();
    // Two characters at least, or a lone quote mark would count as both the opening and the
    // closing one. One pair comes off, and spaces inside it stay.
    if (v.size() >= 2
        && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

StyleManager::StyleManager(const QString &styleSheet)
{
    addStyleSheet(styleSheet);
}

StyleManager::~StyleManager() = default;

bool StyleManager::loadStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    addStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

void StyleManager::addStyleSheet(const QString &styleSheet)
{
    const QString text = withoutComments(styleSheet);
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = indexOutsideQuotes(text, QLatin1Char('{'), pos);
        const qsizetype semicolon = indexOutsideQuotes(text, QLatin1Char(';'), pos);
        // An at-rule without a block ("@namespace s url(...);") ends at its ';'.
        if (semicolon >= 0 && (open < 0 || semicolon < open)
            && text.mid(pos, semicolon - pos).trimmed().startsWith(QLatin1Char('@'))) {
            pos = semicolon + 1;
            continue;
        }
        if (open < 0)
            break;
        const qsizetype close = indexOutsideQuotes(text, QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        const QString selectorText = text.mid(pos, open - pos).trimmed();
        const QString body = text.mid(open + 1, close - open - 1);
        pos = close + 1;
        if (selectorText.isEmpty() || selectorText.startsWith(QLatin1Char('@'))
            || body.contains(QLatin1Char('{')))
            continue;

        QList<std::pair<QString, QString>> pairs;
        qsizetype p = 0;
        while (p < body.size()) {
            qsizetype end = indexOutsideQuotes(body, QLatin1Char(';'), p);
            // The last pair may go without its ';'. The position then lands past the end of the
            // body and the loop stops.
            if (end < 0)
                end = body.size();
            const QString item = body.mid(p, end - p);
            p = end + 1;
            const qsizetype colon = item.indexOf(QLatin1Char(':'));
            // Zero is refused as well as -1, since a colon in first place leaves no name. Cutting
            // at the first colon lets the value hold others.
            if (colon <= 0)
                continue;
            const QString name = item.left(colon).trimmed();
            if (name.isEmpty())
                continue;
            pairs.append({name, unquoted(item.mid(colon + 1))});
        }

        for (QString selector : selectorText.split(QLatin1Char(','))) {
            // Runs of white space become one space, so a selector must be looked up in that form.
            selector = selector.simplified();
            if (selector.isEmpty())
                continue;
            // The lookup inserts a null pointer for a new selector; that null marks the first
            // meeting, when the declaration is made and the order recorded.
            auto &decl = m_declarations[selector];
            if (!decl) {
                decl = std::make_shared<StyleDeclaration>(selector);
                m_order.append(selector);
            }
            for (const auto &[name, value] : pairs)
                decl->setStyle(name, value);
        }
    }
}

std::shared_ptr<const StyleDeclaration> StyleManager::getStyleDeclaration(const QString &selector) const
{
    // value() gives null for an unknown selector without inserting it. A pointer handed out shares
    // the stored declaration, so it shows what later sheets add.
    return m_declarations.value(selector);
}

} // namespace ui
