/*
 * Loads a definitions document into a DOM and looks up one statistic's definition in it. parse()
 * gathers the root's views in document order, and choose() relies on that order: it shifts the
 * wanted index by delta() before it searches the view's pods.
 */
#include "StatDefinitions.h"

#include "services/utilities/ServerXmlReader.h"

std::optional<StatDefinitions> StatDefinitions::parse(const QByteArray &xml, QString *error)
{
    // The limits first: the DOM reader would take in any document whole.
    if (!ServerXmlReader::check(xml, error))
        return std::nullopt;
    StatDefinitions d;
    QString domError;
    if (!d.m_document.setContent(xml, &domError)) {
        if (error)
            *error = domError;
        return std::nullopt;
    }
    for (QDomElement v = d.m_document.documentElement().firstChildElement(QStringLiteral("view")); !v.isNull();
         v = v.nextSiblingElement(QStringLiteral("view"))) {
        d.m_views.append(v);
    }
    return d;
}

int StatDefinitions::delta() const
{
    for (const QDomElement &v : m_views) {
        // The first view with the attribute decides: an unreadable number there gives 0, and later
        // views are not tried.
        if (v.hasAttribute(QStringLiteral("delta"))) {
            bool ok = false;
            const int delta = v.attribute(QStringLiteral("delta")).trimmed().toInt(&ok);
            return ok ? delta : 0;
        }
    }
    return 0;
}

QDomElement StatDefinitions::choose(int indexView, const QString &definitionKey) const
{
    // Widened to 64 bits so the sum cannot overflow. With a delta of -1, index 2 picks the second
    // view, at position 1; a position outside the list gives a null element.
    const qint64 position = qint64(indexView) + delta();
    if (position < 0 || position >= m_views.size())
        return {};
    QDomElement chosen;
    const QDomElement view = m_views.at(position);
    for (QDomElement pod = view.firstChildElement(QStringLiteral("pod")); !pod.isNull();
         pod = pod.nextSiblingElement(QStringLiteral("pod"))) {
        const QString source = pod.attribute(QStringLiteral("dataSource"));
        if (source == definitionKey || source + QStringLiteral(".xml") == definitionKey)
            chosen = pod;
    }
    return chosen;
}
