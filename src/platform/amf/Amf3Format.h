#pragma once

// Wire constants of AMF 3 shared by the decoder and the encoder. Internal to
// platform_amf.

#include "Value.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace amf::detail {

enum Marker : std::uint8_t {
    UndefinedMarker = 0x00,
    NullMarker = 0x01,
    FalseMarker = 0x02,
    TrueMarker = 0x03,
    IntegerMarker = 0x04,
    DoubleMarker = 0x05,
    StringMarker = 0x06,
    XmlDocumentMarker = 0x07,
    DateMarker = 0x08,
    ArrayMarker = 0x09,
    ObjectMarker = 0x0A,
    XmlMarker = 0x0B,
    ByteArrayMarker = 0x0C,
    VectorIntMarker = 0x0D,
    VectorUIntMarker = 0x0E,
    VectorDoubleMarker = 0x0F,
    VectorObjectMarker = 0x10,
    DictionaryMarker = 0x11,
};

// The range of the 29-bit integer; anything else travels as a double.
inline constexpr std::int32_t IntegerMin = -(1 << 28);
inline constexpr std::int32_t IntegerMax = (1 << 28) - 1;
// Largest length or count a U29 value field can carry (it keeps one flag bit).
inline constexpr std::uint32_t U29LengthMax = (1u << 28) - 1;

inline QString arrayCollectionClass() { return QStringLiteral("flex.messaging.io.ArrayCollection"); }
inline QString objectProxyClass() { return QStringLiteral("flex.messaging.io.ObjectProxy"); }

// Drops what an array, object, vector or dictionary holds; other values are
// left alone.
void clearContainer(const Value &value);

// Of the containers in `made`, empties those that none of `roots` reaches:
// values the decoder dropped, which may hold cycles.
void clearUnreachable(const std::vector<Value> &roots, const QList<Value> &made);

// Makes the graph reachable from `roots`, which may hold cycles, free itself
// whole once nothing outside it holds any of its containers. Call it once,
// when the graph is fully built; holders need not know.
void adoptCycles(const std::vector<Value> &roots);
// How many containers on the cycles of such graphs are watched now: none once
// all of them are let go.
qsizetype watchedContainerCount();

} // namespace amf::detail
