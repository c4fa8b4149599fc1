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
    // Nesting of arrays, objects, vectors and dictionaries, in decoding and
    // in encoding; it bounds the codec's stack. A value reached through a
    // reference adds no nesting. Deep forms and lists stay well within it.
    int maxDepth = 1024;
};

// What decoding gives:
// - an object whose class alias is registered: an instance of that record
//   class, each member set with Record::setMember; any other object, typed or
//   anonymous: a GenericObject keeping its class name, members and traits;
// - the list wrapper (flex.messaging.io.ArrayCollection): an Array with
//   `wrapped` set, which encodes back as the wrapper;
// - the object proxy (flex.messaging.io.ObjectProxy): an externalizable
//   GenericObject with the proxied value as `body`;
// - the messaging classes' compact forms (DSK, DSA, DSC): a GenericObject of
//   the full message class (flex.messaging.messages.AcknowledgeMessage,
//   AsyncMessage, CommandMessage) with the members of the ordinary form:
//   body, clientId, correlationId, destination, headers, messageId, timestamp,
//   timeToLive and, for a command, operation; ids sent as bytes become the
//   usual UUID text;
// - any other externalizable class: an error.
// Encoding writes the same forms back; a record travels under the alias the
// registry gives its class (anonymous when none), its declared fields as
// sealed members and its extra members as dynamic ones. Texts, byte arrays
// and collections must stay under 2^28 bytes or items, the format's limit.
// A member named twice in a generic object is kept twice.

// Decodes exactly one AMF 3 value that fills `bytes` (trailing bytes are an
// error). Bad input gives nullopt and, when `error` is given, the reason; it
// never crashes, hangs or allocates from an unchecked length, and running out
// of memory is an error too. A record member named twice is refused; every
// value the decoder drops is freed, cycles included.
std::optional<Value> decodeAmf3(const QByteArray &bytes, const CodecOptions &options = {},
                                QString *error = nullptr);

// Encodes one value as AMF 3, with fresh reference tables. A value that AMF 3
// cannot carry (a text, byte array, XML or collection of 2^28 bytes or items
// or more, nesting past the limit) gives an empty array and, when `error` is
// given, the reason; an encoded value is never empty.
QByteArray encodeAmf3(const Value &value, const CodecOptions &options = {}, QString *error = nullptr);

// For containers that embed AMF 3 values (the remoting envelope): decodes one
// value at the start of [data, data + size), with fresh reference tables, and
// reports in `consumed` how many bytes it took.
std::optional<Value> decodeAmf3Prefix(const char *data, qsizetype size, qsizetype *consumed,
                                      const CodecOptions &options = {}, QString *error = nullptr);

// Appends one value as AMF 3 to `out`, with fresh reference tables. On
// failure (as for encodeAmf3) `out` is left as it was and it returns false.
bool appendAmf3(QByteArray &out, const Value &value, const CodecOptions &options = {}, QString *error = nullptr);

// A decoded graph may hold cycles (an object that refers to itself, a child
// that refers to its parent). The decoders watch such a graph: it is freed
// whole once nothing outside it holds any of its containers, whoever held
// them. A graph with cycles built by hand is not watched, and counted holders
// never free it: to throw it away, call this once on its root. It empties
// every array, object, vector and dictionary reachable from it, so that all
// of them are released; the graph is unusable afterwards.
void breakCycles(const Value &root);

} // namespace amf
