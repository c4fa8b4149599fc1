#pragma once

#include "platform/amf/Value.h"

#include <QDomDocument>
#include <QDomNode>
#include <QSet>
#include <QString>

// Turns a value tree into XML elements of one document.
//
// Kinds, first that applies: missing (undefined, null) gives no node; a
// number gives its shortest round-trip text ("NaN", "INF", "-INF"); a Boolean
// "true" or "false"; a text itself (an empty text an element without
// content); an XML document a deep copy of it (the name unused), none when
// ServerXmlReader refuses it or it is not well-formed; a date its
// UTC text 2025-03-05T14:07:09.045Z; an array or list one child per item, all
// named after item 0's class (Colis, String, int, Number, Boolean, Object ...);
// a byte array its Base64 text; a record one child per field, a generic
// object one per member, in the order of their names sorted without regard
// to case, a member holding nothing giving no child.
//
// A name that is no XML name gives no node, and so does an object met again
// on its own path (a cycle), so that no input can make malformed XML or
// recurse without end.
class TrelmoSimpleXMLEncoder
{
public:
    explicit TrelmoSimpleXMLEncoder(QDomDocument document = QDomDocument());

    // Appends the node for value under parent, named after the local part of
    // name, and returns it; a null node when the value gives none.
    QDomNode encodeValue(const amf::Value &value, const QString &name, QDomNode parent);

    QDomDocument document() const { return m_document; }

private:
    QDomNode encode(const amf::Value &value, const QString &name, QDomNode &parent, int depth);

    QDomDocument m_document;
    QSet<const void *> m_path;
};
