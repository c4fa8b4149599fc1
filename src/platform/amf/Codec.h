#pragma once

#include "ClassRegistry.h"
#include "Value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace amf {

struct CodecOptions
{
    const ClassRegistry *registry = nullptr; // none: every typed object decodes as generic
    int maxDepth = 128; // nesting of arrays, objects, vectors and dictionaries
};

// Decodes exactly one AMF 3 value that fills `bytes` (trailing bytes are an
// error). Bad input gives nullopt and, when `error` is given, the reason; it
// never crashes, hangs or allocates from an unchecked length.
std::optional<Value> decodeAmf3(const QByteArray &bytes, const CodecOptions &options = {},
                                QString *error = nullptr);

// Encodes one value as AMF 3, with fresh reference tables.
QByteArray encodeAmf3(const Value &value, const CodecOptions &options = {});

// For containers that embed AMF 3 values (the remoting envelope): decodes one
// value at the start of [data, data + size), with fresh reference tables, and
// reports in `consumed` how many bytes it took.
std::optional<Value> decodeAmf3Prefix(const char *data, qsizetype size, qsizetype *consumed,
                                      const CodecOptions &options = {}, QString *error = nullptr);

// Appends one value as AMF 3 to `out`, with fresh reference tables.
void appendAmf3(QByteArray &out, const Value &value, const CodecOptions &options = {});

// A decoded graph may hold cycles (an object that refers to itself, a child
// that refers to its parent), which shared pointers never free. To throw such
// a graph away, call this once on its root: it empties every array, object,
// vector and dictionary reachable from it, so that all of them are released.
// The graph is unusable afterwards.
void breakCycles(const Value &root);

} // namespace amf
