#pragma once

// AMF 3 values embedded in another stream (the AMF 0 envelope, where every
// value behind the switch marker of one header or body shares one set of
// reference tables). Internal to the platform layer.

#include "Codec.h"
#include "Value.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace amf::detail {

// Thrown by the readers and writers below; the public entry points turn it
// into an error text.
struct CodecFailure
{
    QString message;
};

class Amf3Reader
{
public:
    explicit Amf3Reader(const CodecOptions &options);
    ~Amf3Reader();

    // Reads one value at `p`, which it moves past the value; `begin` is where
    // byte offsets in errors count from, `depth` the nesting already entered
    // by the caller. Throws CodecFailure (or std::bad_alloc).
    Value read(const char *begin, const char *&p, const char *end, int depth);
    // Starts new reference tables.
    void reset();
    // Whether a value read was dropped (a skipped field of a compact
    // message): the graph may then hold unreachable cycles.
    bool dropped() const;
    // Whether a value read refers to a container that holds it: the graph
    // then needs adoptCycles() to be freed.
    bool mayHoldCycles() const;
    // Every container read so far; ends the current tables.
    const QList<Value> &made() const;
    // Empties every container read so far, without allocating (after a
    // failure, which may have been memory running out).
    void clearAll();

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

class Amf3Writer
{
public:
    Amf3Writer(QByteArray &out, const CodecOptions &options);
    ~Amf3Writer();

    // Appends one value. Throws CodecFailure when the value cannot be
    // written; `out` then holds part of it.
    void write(const Value &value);
    void reset();

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace amf::detail
