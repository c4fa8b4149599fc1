#pragma once

#include "platform/amf/Value.h"

#include <QString>

#include <optional>

// Reading the plain records that missions and parcels are rebuilt from: their
// stored form on the device (anonymous objects with typed members) and the
// "Mission" and "Colis" XML of the server's pairs, decoded here into the same
// kind of object with every element's text kept exactly as it came (long
// barcodes and leading zeros included).
class MissionRecord
{
public:
    MissionRecord() = delete;

    // A member of an object, or of an associative array; undefined otherwise.
    static amf::Value member(const amf::Value &record, const QString &name);

    // The root element, when it is named rootName, as an anonymous object with
    // one text member per child element ("" for an empty one; a repeated
    // child keeps its first occurrence; nested content is not read). Undefined
    // for malformed XML or another root. Entities are not expanded beyond the
    // XML built-ins.
    static amf::Value decodeXml(const QString &xml, const QString &rootName);

    // A text member; none when absent or not a text. With emptyIsNone an
    // empty text is none too.
    static QString text(const amf::Value &v, bool emptyIsNone = false);
    // The whole part of a number, or of a text that reads as one.
    static std::optional<int> integer(const amf::Value &v);
    // A number, or a text that reads as one ("NaN" included); NaN when absent
    // or unreadable, 0 for an empty text.
    static double number(const amf::Value &v);
    // true for a Boolean true or the text "true" in any letter case.
    static bool boolean(const amf::Value &v);
};
