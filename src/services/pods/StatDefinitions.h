#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <optional>

// A definitions file of the statistics service: `view` elements, one per
// period kind, each holding `pod` elements, one per statistic.
class StatDefinitions
{
public:
    // Nothing, and the reason, when the text is not well-formed XML or
    // ServerXmlReader refuses it.
    static std::optional<StatDefinitions> parse(const QByteArray &xml, QString *error = nullptr);

    // The root's `view` children.
    const QList<QDomElement> &views() const { return m_views; }

    // The `delta` of the first view that carries it, read as an integer; 0
    // when none does or it is not a number.
    int delta() const;

    // The definition of the key among the pods of the view at indexView +
    // delta: a `dataSource` equal to the key, or to the key without its
    // ".xml"; the last match wins. A null element when none matches.
    QDomElement choose(int indexView, const QString &definitionKey) const;

private:
    QDomDocument m_document;
    QList<QDomElement> m_views;
};
