#pragma once

#include "platform/amf/Value.h"

#include <QDomDocument>
#include <QString>
#include <QVariantMap>

// Conversion between the application's values and the XML carried inside
// protocol pairs (parcels sent, missions and parcels received, the scanning
// configuration).
class XMLTools
{
public:
    // The value encoded as one root element named rootName (see
    // TrelmoSimpleXMLEncoder). A value that gives no node gives a null
    // document, whose text is empty.
    static QDomDocument objectToXML(const amf::Value &value, const QString &rootName = QStringLiteral("root"));

    // The printed form: one element per line, children indented by two spaces
    // per level, an element holding only a text on one line, an element
    // without content as an empty-element tag; no declaration, no final line
    // break.
    static QString toXMLString(const QDomDocument &xml);

    // Decodes XML text into plain values: the result has one entry named
    // after the root element. Below it:
    // - an element with child elements gives a QVariantMap keyed by the
    //   children's local names; a name met twice or more among siblings gives
    //   a QVariantList in document order, a name met once the value alone;
    //   text beside child elements and attributes are not read;
    // - an element without child elements gives its text, typed: "true" and
    //   "false" in any case give a bool; a decimal number that does not begin
    //   with "0" or "-0" gives a number (qlonglong for an integer, double
    //   otherwise); every other text, and a number that no number type holds
    //   exactly (an integer past 64 bits), stays the very same QString, so
    //   codes with leading zeros or long barcodes keep every character;
    // - an empty element gives a null QVariant.
    // With Leaves::Texts every element without child elements gives its text
    // exactly as written ("1.50", "TRUE"), for callers that show or send the
    // texts back and read numbers only where they use one.
    // Malformed text, and text that ServerXmlReader refuses (too large, a
    // document type declaration, nesting too deep), gives an empty map and,
    // when error is given, the reason.
    enum class Leaves { Typed, Texts };
    static QVariantMap StrXMLToObject(const QString &text, QString *error = nullptr, Leaves leaves = Leaves::Typed);

    // The shortest decimal text that reads back to the same double, in the
    // number-to-text form of ECMAScript: integers without a decimal point,
    // "1e-7", "1e+21", "NaN", "Infinity".
    static QString numberToString(double value);
};
