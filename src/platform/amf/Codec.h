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

} // namespace amf
