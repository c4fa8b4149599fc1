#include "AmfPacket.h"

#include "../amf/Object.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace remoting {

namespace {

enum Amf0Marker : std::uint8_t {
    NumberMarker = 0x00,
    BooleanMarker = 0x01,
    StringMarker = 0x02,
    ObjectMarker = 0x03,
    NullMarker = 0x05,
    UndefinedMarker = 0x06,
    ReferenceMarker = 0x07,
    EcmaArrayMarker = 0x08,
    ObjectEndMarker = 0x09,
    StrictArrayMarker = 0x0A,
    DateMarker = 0x0B,
    LongStringMarker = 0x0C,
    XmlDocumentMarker = 0x0F,
    TypedObjectMarker = 0x10,
    Amf3Marker = 0x11,
};

// Packet versions that gateways write; anything else (the first bytes of an
// HTML page, say) is not an AMF packet.
constexpr int MaxVersion = 3;

struct DecodeFailure
{
    QString message;
};

class Reader
{
public:
    Reader(const QByteArray &bytes, const amf::CodecOptions &options)
        : m_begin(bytes.constData())
        , m_p(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
        , m_options(options)
    {}

    std::optional<AmfPacket> read(QString *error)
    {
        try {
            AmfPacket packet;
            packet.version = readU16();
            if (packet.version > MaxVersion)
                fail(QStringLiteral("packet version %1 is not an AMF version").arg(packet.version));
            const int headerCount = readU16();
            for (int i = 0; i < headerCount; ++i) {
                AmfPacket::Header header;
                header.name = readUtf8(readU16());
                header.mustUnderstand = readByte() != 0;
                header.value = readFramed();
                packet.headers.append(std::move(header));
            }
            const int bodyCount = readU16();
            for (int i = 0; i < bodyCount; ++i) {
                AmfPacket::Body body;
                body.target = readUtf8(readU16());
                body.response = readUtf8(readU16());
                body.value = readFramed();
                packet.bodies.append(std::move(body));
            }
            if (m_p != m_end)
                fail(QStringLiteral("%1 bytes after the last body").arg(m_end - m_p));
            return packet;
        } catch (const DecodeFailure &failure) {
            // Whatever was built may hold cycles; nothing of it survives.
            for (const amf::Value &made : m_made)
                amf::breakCycles(made);
            if (error)
                *error = failure.message;
            return std::nullopt;
        }
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw DecodeFailure{QStringLiteral("AMF 0: %1 at byte %2").arg(what).arg(m_p - m_begin)};
    }

    qsizetype left() const { return m_end - m_p; }

    void need(qsizetype n) const
    {
        if (n < 0 || n > left())
            fail(QStringLiteral("%1 bytes needed, %2 left").arg(n).arg(left()));
    }

    std::uint8_t readByte()
    {
        need(1);
        return std::uint8_t(*m_p++);
    }

    std::uint16_t readU16()
    {
        need(2);
        const auto *u = reinterpret_cast<const unsigned char *>(m_p);
        m_p += 2;
        return std::uint16_t(u[0] << 8 | u[1]);
    }

    std::uint32_t readU32()
    {
        need(4);
        const auto *u = reinterpret_cast<const unsigned char *>(m_p);
        m_p += 4;
        return std::uint32_t(u[0]) << 24 | std::uint32_t(u[1]) << 16 | std::uint32_t(u[2]) << 8 | u[3];
    }

    double readDouble()
    {
        need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | std::uint8_t(m_p[i]);
        m_p += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    QString readUtf8(qsizetype length)
    {
        need(length);
        QString s = QString::fromUtf8(m_p, length);
        m_p += length;
        return s;
    }

    // A header's or body's value behind its length. -1 says the length is
    // unknown: the value then runs as far as it runs.
    amf::Value readFramed()
    {
        const auto length = std::int32_t(readU32());
        // Every header and body starts with empty reference tables.
        m_references.clear();
        if (length == -1)
            return readValue();
        if (length < 0)
            fail(QStringLiteral("negative length %1").arg(length));
        need(length);
        const char *const limit = m_p + length;
        const char *const end = m_end;
        m_end = limit;
        amf::Value v = readValue();
        if (m_p != limit)
            fail(QStringLiteral("value ends %1 bytes before its length").arg(limit - m_p));
        m_end = end;
        return v;
    }

    void enter()
    {
        if (++m_depth > m_options.maxDepth)
            fail(QStringLiteral("values nested deeper than %1").arg(m_options.maxDepth));
    }
    void leave() { --m_depth; }

    amf::Value keep(amf::Value v)
    {
        m_references.append(v);
        m_made.push_back(v);
        return v;
    }

    amf::Value readValue()
    {
        const std::uint8_t marker = readByte();
        switch (marker) {
        case NumberMarker:
            return amf::Value(readDouble());
        case BooleanMarker:
            return amf::Value(readByte() != 0);
        case StringMarker:
            return amf::Value(readUtf8(readU16()));
        case LongStringMarker:
            return amf::Value(readUtf8(qsizetype(readU32())));
        case XmlDocumentMarker:
            return amf::Value::xmlDocument(readUtf8(qsizetype(readU32())));
        case NullMarker:
            return amf::Value::null();
        case UndefinedMarker:
            return amf::Value::undefined();
        case DateMarker: {
            const double ms = readDouble();
            readU16(); // time zone: unused by every writer, ignored by every reader
            return amf::Value::date(ms);
        }
        case ReferenceMarker: {
            const int index = readU16();
            if (index >= m_references.size())
                fail(QStringLiteral("reference %1 past a table of %2").arg(index).arg(m_references.size()));
            return m_references.at(index);
        }
        case ObjectMarker:
            return readObject(QString());
        case TypedObjectMarker:
            return readObject(readUtf8(readU16()));
        case EcmaArrayMarker:
            return readEcmaArray();
        case StrictArrayMarker:
            return readStrictArray();
        case Amf3Marker:
            return readAmf3();
        default:
            --m_p;
            fail(QStringLiteral("unknown marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
        }
    }

    // Name-value pairs up to the empty name and the object-end marker.
    template<class Member>
    void readMembers(Member &&member)
    {
        for (;;) {
            const QString name = readUtf8(readU16());
            if (name.isEmpty()) {
                const std::uint8_t end = readByte();
                if (end != ObjectEndMarker)
                    fail(QStringLiteral("empty member name without the object end"));
                return;
            }
            member(name, readValue());
        }
    }

    amf::Value readObject(const QString &className)
    {
        enter();
        amf::RecordPtr record;
        if (!className.isEmpty() && m_options.registry)
            record = m_options.registry->create(className);
        amf::Value result;
        if (record) {
            result = keep(amf::Value(record));
            readMembers([&](const QString &name, amf::Value v) { record->setMember(name, v); });
        } else {
            auto object = std::make_shared<amf::GenericObject>(className);
            object->dynamic = className.isEmpty();
            result = keep(amf::Value(object));
            readMembers([&](const QString &name, amf::Value v) { object->setExtraMember(name, v); });
            if (!object->dynamic)
                object->sealedCount = int(object->extraMembers.size());
        }
        leave();
        return result;
    }

    amf::Value readEcmaArray()
    {
        enter();
        readU32(); // a count hint that writers do not keep to; the end marker counts
        auto array = std::make_shared<amf::Array>();
        amf::Value result = keep(amf::Value(array));
        readMembers([&](const QString &key, amf::Value v) {
            if (key == QString::number(array->dense.size()))
                array->dense.append(std::move(v));
            else
                array->associative.append({key, std::move(v)});
        });
        leave();
        return result;
    }

    amf::Value readStrictArray()
    {
        enter();
        const std::uint32_t count = readU32();
        if (count > std::uint64_t(left()))
            fail(QStringLiteral("%1 items cannot fit in the %2 bytes left").arg(count).arg(left()));
        auto array = std::make_shared<amf::Array>();
        amf::Value result = keep(amf::Value(array));
        array->dense.reserve(qsizetype(count));
        for (std::uint32_t i = 0; i < count; ++i)
            array->dense.append(readValue());
        leave();
        return result;
    }

    amf::Value readAmf3()
    {
        amf::CodecOptions options = m_options;
        options.maxDepth = std::max(0, m_options.maxDepth - m_depth);
        qsizetype consumed = 0;
        QString error;
        std::optional<amf::Value> v = amf::decodeAmf3Prefix(m_p, left(), &consumed, options, &error);
        if (!v)
            fail(error);
        m_p += consumed;
        m_made.push_back(*v);
        return *v;
    }

    const char *const m_begin;
    const char *m_p;
    const char *m_end;
    const amf::CodecOptions m_options;
    int m_depth = 0;
    QList<amf::Value> m_references;
    std::vector<amf::Value> m_made;
};

class Writer
{
public:
    Writer(QByteArray &out, const amf::CodecOptions &options)
        : m_out(out)
        , m_options(options)
    {}

    void writeFramed(const amf::Value &v)
    {
        m_references.clear();
        const qsizetype lengthAt = m_out.size();
        putU32(0);
        const qsizetype start = m_out.size();
        writeValue(v);
        const auto length = std::uint32_t(m_out.size() - start);
        for (int i = 0; i < 4; ++i)
            m_out[lengthAt + i] = char(length >> (24 - 8 * i));
    }

    void putByte(std::uint8_t b) { m_out.append(char(b)); }
    void putU16(std::uint16_t u)
    {
        putByte(std::uint8_t(u >> 8));
        putByte(std::uint8_t(u));
    }
    void putU32(std::uint32_t u)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            putByte(std::uint8_t(u >> shift));
    }
    void putDouble(double d)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8)
            putByte(std::uint8_t(bits >> shift));
    }
    // A short text: names, targets, strings up to 65535 bytes.
    void putShortUtf8(const QByteArray &utf8)
    {
        putU16(std::uint16_t(std::min<qsizetype>(utf8.size(), 0xFFFF)));
        m_out.append(utf8.constData(), std::min<qsizetype>(utf8.size(), 0xFFFF));
    }
    void putLongUtf8(const QByteArray &utf8)
    {
        putU32(std::uint32_t(utf8.size()));
        m_out.append(utf8);
    }

private:
    void writeValue(const amf::Value &v)
    {
        switch (v.type()) {
        case amf::Value::Type::Undefined:
            putByte(UndefinedMarker);
            return;
        case amf::Value::Type::Null:
            putByte(NullMarker);
            return;
        case amf::Value::Type::Bool:
            putByte(BooleanMarker);
            putByte(v.toBool() ? 1 : 0);
            return;
        case amf::Value::Type::Integer:
        case amf::Value::Type::Double:
            putByte(NumberMarker);
            putDouble(v.toDouble());
            return;
        case amf::Value::Type::String: {
            const QByteArray utf8 = v.toString().toUtf8();
            if (utf8.size() > 0xFFFF) {
                putByte(LongStringMarker);
                putLongUtf8(utf8);
            } else {
                putByte(StringMarker);
                putShortUtf8(utf8);
            }
            return;
        }
        case amf::Value::Type::XmlDocument:
            putByte(XmlDocumentMarker);
            putLongUtf8(v.toString().toUtf8());
            return;
        case amf::Value::Type::Date:
            putByte(DateMarker);
            putDouble(v.toDouble());
            putU16(0);
            return;
        case amf::Value::Type::Array:
            if (!v.toArray()->wrapped) {
                writeArray(v.toArray());
                return;
            }
            break;
        default:
            break;
        }
        putByte(Amf3Marker);
        amf::appendAmf3(m_out, v, m_options);
    }

    void writeArray(const amf::ArrayPtr &array)
    {
        // A repeat, or a cycle, goes as a reference to the first.
        const auto seen = m_references.constFind(array.get());
        if (seen != m_references.cend() && *seen <= 0xFFFF) {
            putByte(ReferenceMarker);
            putU16(std::uint16_t(*seen));
            return;
        }
        m_references.insert(array.get(), int(m_references.size()));
        if (array->associative.isEmpty()) {
            putByte(StrictArrayMarker);
            putU32(std::uint32_t(array->dense.size()));
            for (const amf::Value &item : array->dense)
                writeValue(item);
            return;
        }
        putByte(EcmaArrayMarker);
        putU32(std::uint32_t(array->dense.size() + array->associative.size()));
        for (qsizetype i = 0; i < array->dense.size(); ++i) {
            putShortUtf8(QByteArray::number(i));
            writeValue(array->dense.at(i));
        }
        for (const auto &[key, item] : array->associative) {
            if (key.isEmpty())
                continue; // the empty name would end the array
            putShortUtf8(key.toUtf8());
            writeValue(item);
        }
        putU16(0);
        putByte(ObjectEndMarker);
    }

    QByteArray &m_out;
    const amf::CodecOptions m_options;
    QHash<const amf::Array *, int> m_references;
};

} // namespace

const AmfPacket::Header *AmfPacket::header(const QString &name) const
{
    for (const Header &h : headers) {
        if (h.name == name)
            return &h;
    }
    return nullptr;
}

QByteArray AmfPacket::encode(const amf::CodecOptions &options) const
{
    QByteArray out;
    Writer w(out, options);
    w.putU16(std::uint16_t(version));
    w.putU16(std::uint16_t(headers.size()));
    for (const Header &h : headers) {
        w.putShortUtf8(h.name.toUtf8());
        w.putByte(h.mustUnderstand ? 1 : 0);
        w.writeFramed(h.value);
    }
    w.putU16(std::uint16_t(bodies.size()));
    for (const Body &b : bodies) {
        w.putShortUtf8(b.target.toUtf8());
        w.putShortUtf8(b.response.toUtf8());
        w.writeFramed(b.value);
    }
    return out;
}

std::optional<AmfPacket> AmfPacket::decode(const QByteArray &bytes, const amf::CodecOptions &options,
                                           QString *error)
{
    return Reader(bytes, options).read(error);
}

} // namespace remoting
