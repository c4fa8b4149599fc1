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
// Reading takes what gateways send: a header or body length of -1 (unknown),
// AMF 0 primitives and containers as well as AMF 3 values, with the reference
// tables started afresh at every header and every body. A date's time-zone
// field is read and ignored. Bad input gives an error, never a crash.
//
// Writing: undefined, null, booleans, numbers, strings (long strings past
// 65535 bytes), dates, XML documents and arrays go as AMF 0 (an array with
// an associative part as an ECMA array, else as a strict array); objects,
// byte arrays, vectors, dictionaries, XML and list-wrapped arrays go behind
// the AMF 3 switch.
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

    QByteArray encode(const amf::CodecOptions &options = {}) const;

    static std::optional<AmfPacket> decode(const QByteArray &bytes, const amf::CodecOptions &options = {},
                                           QString *error = nullptr);
};

} // namespace remoting
