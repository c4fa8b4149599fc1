#pragma once

#include "../amf/Codec.h"
#include "../amf/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace remoting {

// The AMF 0 packet that carries remoting requests and answers over HTTP:
// a version, headers and bodies, each holding one value. AMF 0 values are
// mapped onto amf::Value; a value behind the AMF 3 switch is read and written
// by the AMF 3 codec.
//
// Reading takes what gateways send. Header and body lengths are hints (0, -1
// or wrong in many gateways): every value is read by its own encoding, and a
// length serves only to skip a header whose value can't be read, when it is
// plausible and the header is not flagged must-understand. AMF 0 primitives
// and containers as well as AMF 3 values; the AMF 0 and AMF 3 reference
// tables start afresh at every header and every body, and all the AMF 3
// values of one header or body share theirs. An ECMA array keeps every key as
// a key; a typed object keeps its class and members. A date's time-zone
// field is read and ignored. Bad input gives an error, never a crash.
//
// Writing: undefined, null, booleans, numbers, strings (long strings past
// 65535 bytes), dates, XML documents and arrays go as AMF 0 (an array with
// an associative part as an ECMA array, else as a strict array); objects,
// byte arrays, vectors, dictionaries, XML and list-wrapped arrays go behind
// the AMF 3 switch, sharing the tables of their header or body. What the
// format can't carry (a name, target or key over 65535 bytes, see also
// amf::encodeAmf3) is refused.
class AmfPacket
{
public:
    struct Header
    {
        QString name;
        bool mustUnderstand = false;
        amf::Value value;
    };

    struct Body
    {
        QString target; // the operation, or "/N/onResult" and "/N/onStatus" in answers
        QString response; // "/N" in requests; "null" in answers
        amf::Value value;
    };

    int version = 3;
    QList<Header> headers;
    QList<Body> bodies;

    // The header of that name; null when there is none.
    const Header *header(const QString &name) const;

    // The packet's bytes; empty, with the reason in `error`, when a value
    // can't be written.
    QByteArray encode(const amf::CodecOptions &options = {}, QString *error = nullptr) const;

    static std::optional<AmfPacket> decode(const QByteArray &bytes, const amf::CodecOptions &options = {},
                                           QString *error = nullptr);
};

} // namespace remoting
