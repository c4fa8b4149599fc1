/*
 * Turns the bytes of an AMF 0 packet into an AmfPacket and back, through a Reader and a Writer
 * made for a single packet. Both go through version, headers and bodies in that order, and recurse
 * through one value function that picks a branch by marker byte or value type. Reference tables,
 * nesting depth and the AMF 3 codec's state belong to one header or body, so startValue() and
 * writeFramed() reset them before the value. Errors travel as CodecFailure up to read() and
 * encode(), which turn them into a message.
 */
#include "AmfPacket.h"

#include "../amf/Amf3Format.h"
#include "../amf/Amf3Stream.h"
#include "../amf/Object.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace remoting {

namespace {

// The byte that opens a value, except ObjectEndMarker, which closes a member list. Bytes not
// listed here fail in readValue() as unknown.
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
constexpr std::int32_t UnknownLength = -1;

using amf::detail::CodecFailure;

// Decodes one packet with a cursor into the caller's bytes, which must outlive it. It serves a
// single read(), since nothing puts the cursor or the drop flags back to their start.
class Reader
{
public:
    Reader(const QByteArray &bytes, const amf::CodecOptions &options)
        : m_begin(bytes.constData())
        , m_p(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
        , m_options(options)
        , m_amf3(options)
    {}

    // The reads follow the packet's layout, so their order matters. CodecFailure and bad_alloc end
    // here: the caller gets nullopt and, if it passed `error`, the reason.
    std::optional<AmfPacket> read(QString *error)
    {
        QString failure;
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
                if (readHeaderValue(header))
                    packet.headers.append(std::move(header));
            }
            const int bodyCount = readU16();
            for (int i = 0; i < bodyCount; ++i) {
                AmfPacket::Body body;
                body.target = readUtf8(readU16());
                body.response = readUtf8(readU16());
                readU32(); // the length: a hint that gateways often leave at 0 or -1
                // Unlike a header, a body is never skipped: one that can't be read fails the
                // packet.
                startValue();
                body.value = readValue();
                packet.bodies.append(std::move(body));
            }
            if (m_p != m_end)
                fail(QStringLiteral("%1 bytes after the last body").arg(m_end - m_p));
            // The roots are the values the packet keeps. Containers made for a skipped header
            // can't be reached from them, yet may hold each other alive, so they are emptied
            // first. Then the cycles that belong to the answer are adopted. A packet without drops
            // or possible cycles needs none of this.
            if (m_dropped || m_amf3.dropped() || m_referred || m_amf3.mayHoldCycles()) {
                std::vector<amf::Value> roots;
                for (const AmfPacket::Header &h : std::as_const(packet.headers))
                    roots.push_back(h.value);
                for (const AmfPacket::Body &b : std::as_const(packet.bodies))
                    roots.push_back(b.value);
                if (m_dropped || m_amf3.dropped()) {
                    amf::detail::clearUnreachable(roots, m_made);
                    amf::detail::clearUnreachable(roots, m_amf3.made());
                }
                // Whoever keeps a part of the answer need not break its cycles.
                if (m_referred || m_amf3.mayHoldCycles())
                    amf::detail::adoptCycles(roots);
            }
            return packet;
        } catch (const CodecFailure &f) {
            failure = f.message;
        } catch (const std::bad_alloc &) {
            failure = QStringLiteral("AMF 0: not enough memory for the packet");
        }
        // Whatever was built may hold cycles; nothing of it survives.
        for (const amf::Value &made : std::as_const(m_made))
            amf::detail::clearContainer(made);
        m_amf3.clearAll();
        if (error)
            *error = failure;
        return std::nullopt;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        // The offset is the cursor's. need() runs before the cursor moves, so a short read reports
        // the start of its field.
        throw CodecFailure{QStringLiteral("AMF 0: %1 at byte %2").arg(what).arg(m_p - m_begin)};
    }

    qsizetype left() const { return m_end - m_p; }

    void need(qsizetype n) const
    {
        // Where qsizetype has 32 bits, a large length read by readU32() arrives negative. Without
        // the first test it would pass as less than left() and move the cursor backwards.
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
        // Gathers the bytes most significant first, then copies the bit pattern, whatever the
        // host's byte order. 3F F0 and six zero bytes give 1.0.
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

    // Every header and body starts with empty reference tables, AMF 0 and
    // AMF 3 alike; within one, every value behind the switch shares them.
    void startValue()
    {
        m_references.clear();
        m_amf3.reset();
        m_depth = 0;
        m_claimed = 0;
    }

    // Header and body lengths are hints: many gateways write 0 or -1, some a
    // wrong one. A value is read by its own encoding; the length serves only
    // to skip a header whose value can't be read, when the header doesn't
    // insist on being understood and the length is plausible. Returns false
    // for a skipped header.
    bool readHeaderValue(AmfPacket::Header &header)
    {
        const auto length = std::int32_t(readU32());
        const char *const start = m_p;
        startValue();
        try {
            header.value = readValue();
            return true;
        } catch (const CodecFailure &) {
            // Measured from the value's start, because the failed read has moved the cursor. With
            // 50 bytes left there, a length of 20 resumes 20 bytes on; 0, -1 or 51 rethrows.
            // Running out of memory isn't caught here and ends the whole read.
            const bool plausible = length > 0 && length != UnknownLength && length <= m_end - start;
            if (header.mustUnderstand || !plausible)
                throw;
        }
        m_p = start + length;
        m_dropped = true; // what was read of it is garbage
        return false;
    }

    void enter()
    {
        // Bounds the recursion. With a maxDepth of 2, an array in an array passes and a third
        // level fails. A throw skips leave(), but startValue() resets the depth.
        if (++m_depth > m_options.maxDepth)
            fail(QStringLiteral("values nested deeper than %1").arg(m_options.maxDepth));
    }
    void leave() { --m_depth; }

    // Gives a new container the next reference index, its place in m_references. It has to be
    // called before the contents are read: containers are numbered in the order they open, and a
    // member may refer to the one around it.
    amf::Value keep(amf::Value v)
    {
        m_references.append(v);
        m_made.append(v);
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
            // The table holds the containers opened so far in this header or body, so a reference
            // can't point ahead. It may name a container still being read, and that makes a cycle.
            if (index >= m_references.size())
                fail(QStringLiteral("reference %1 past a table of %2").arg(index).arg(m_references.size()));
            m_referred = true;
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
            return m_amf3.read(m_begin, m_p, m_end, m_depth);
        default:
            // Steps back onto the marker, so that the error gives its offset.
            --m_p;
            fail(QStringLiteral("unknown marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
        }
    }

    // Name-value pairs up to the empty name and the object-end marker.
    template<class Member>
    void readMembers(Member &&member)
    {
        for (;;) {
            // The list ends with the bytes 00 00 09. An empty name can't be a member, so another
            // byte behind it is an error.
            QString name = readUtf8(readU16());
            if (name.isEmpty()) {
                const std::uint8_t end = readByte();
                if (end != ObjectEndMarker)
                    fail(QStringLiteral("empty member name without the object end"));
                return;
            }
            member(std::move(name), readValue());
        }
    }

    // An anonymous object is dynamic; a typed one keeps its class and its
    // members as sealed ones, as the AMF 3 side does. A record holds one
    // value per member: a member named twice is refused there, kept twice in
    // a generic object.
    amf::Value readObject(const QString &className)
    {
        enter();
        amf::RecordPtr record;
        // Without a class name, a registry or a record from that registry, the members go into a
        // generic object.
        if (!className.isEmpty() && m_options.registry)
            record = m_options.registry->create(className);
        amf::Value result;
        if (record) {
            result = keep(amf::Value(record));
            QSet<QString> seen;
            readMembers([&](QString name, amf::Value v) {
                if (seen.contains(name))
                    fail(QStringLiteral("member \"%1\" of \"%2\" is named twice").arg(name, className));
                seen.insert(name);
                // A new name: a value its field can't take is kept as an extra
                // member, without scanning the extras.
                const amf::Field *field = record->fields().find(name);
                if (!field || !field->set(*record, v))
                    record->appendExtraMember(std::move(name), std::move(v));
            });
        } else {
            auto object = amf::make<amf::GenericObject>(className);
            object->setDynamic(className.isEmpty());
            result = keep(amf::Value(object));
            readMembers([&](QString name, amf::Value v) { object->appendExtraMember(std::move(name), std::move(v)); });
            // Counts what was read, so it has to follow readMembers().
            if (!object->isDynamic())
                object->setSealedCount(int(object->extraCount()));
        }
        leave();
        return result;
    }

    // Every key stays a key, "0" included, so that the array goes back as it
    // came.
    amf::Value readEcmaArray()
    {
        enter();
        readU32(); // a count hint that writers do not keep to; the end marker counts
        auto array = amf::make<amf::Array>();
        amf::Value result = keep(amf::Value(array));
        readMembers([&](QString key, amf::Value v) { array->associative.emplaceBack(std::move(key), std::move(v)); });
        leave();
        return result;
    }

    amf::Value readStrictArray()
    {
        enter();
        const std::uint32_t count = readU32();
        // An item takes at least its marker byte, so a count above the bytes left can't be met.
        // Refusing it here comes before memory is reserved.
        if (count > std::uint64_t(left()))
            fail(QStringLiteral("%1 items cannot fit in the %2 bytes left").arg(count).arg(left()));
        auto array = amf::make<amf::Array>();
        amf::Value result = keep(amf::Value(array));
        // The arrays being read together never reserve more items than the
        // bytes left could hold.
        const qsizetype reserved = std::min<qsizetype>(count, std::max<qsizetype>(0, left() - m_claimed));
        // With 100 bytes left, an outer array of 60 items reserves 60. An inner array of 80, met
        // with 90 left, reserves min(80, 90 - 60) = 30 and grows by append() beyond that. The
        // claim is given back once the items are read.
        m_claimed += reserved;
        array->dense.reserve(reserved);
        for (std::uint32_t i = 0; i < count; ++i)
            array->dense.append(readValue());
        m_claimed -= reserved;
        leave();
        return result;
    }

    const char *const m_begin;
    const char *m_p;
    const char *m_end;
    const amf::CodecOptions m_options;
    amf::detail::Amf3Reader m_amf3;
    int m_depth = 0;
    qsizetype m_claimed = 0;
    bool m_dropped = false;
    bool m_referred = false; // a container named again: it may hold itself
    QList<amf::Value> m_references;
    // The AMF 0 containers of the whole packet. Unlike m_references it isn't cleared between
    // values, so read() can still empty them at the end.
    QList<amf::Value> m_made;
};

// Appends to the caller's buffer, which the AMF 3 writer shares, so that values behind the switch
// land in sequence with the rest.
class Writer
{
public:
    Writer(QByteArray &out, const amf::CodecOptions &options)
        : m_out(out)
        , m_options(options)
        , m_amf3(out, options)
    {}

    // The length is known only after the value is written, so four zero bytes hold its place and
    // are then overwritten. It includes the marker: a null is the byte 05 with the length 00 00 00
    // 01. The place is kept as an index, since appending may move the buffer.
    void writeFramed(const amf::Value &v)
    {
        m_references.clear();
        m_amf3.reset();
        m_depth = 0;
        const qsizetype lengthAt = m_out.size();
        putU32(0);
        const qsizetype start = m_out.size();
        writeValue(v);
        const qsizetype written = m_out.size() - start;
        // readHeaderValue() takes the length as a signed 32-bit number; a longer one would come
        // back negative.
        if (written > qsizetype(0x7FFFFFFF))
            fail(QStringLiteral("a value of %1 bytes is past the envelope's limit").arg(written));
        const auto length = std::uint32_t(written);
        for (int i = 0; i < 4; ++i)
            m_out[lengthAt + i] = char(length >> (24 - 8 * i));
    }

    [[noreturn]] static void fail(const QString &what) { throw CodecFailure{QStringLiteral("AMF 0: ") + what}; }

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
    // A short text (names, targets, keys): 16 bits of length, no more.
    void putShortUtf8(const QByteArray &utf8, const char *what)
    {
        // Tested before the cast, which would turn a size of 65536 into 0 while the text still
        // followed.
        if (utf8.size() > 0xFFFF)
            fail(QStringLiteral("%1 of %2 bytes is past the limit of 65535").arg(QLatin1String(what)).arg(utf8.size()));
        putU16(std::uint16_t(utf8.size()));
        m_out.append(utf8);
    }
    void putLongUtf8(const QByteArray &utf8, const char *what)
    {
        if (utf8.size() > qsizetype(0xFFFFFFFFu))
            fail(QStringLiteral("%1 of %2 bytes is past the limit of 2^32").arg(QLatin1String(what)).arg(utf8.size()));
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
            // AMF 0 has one number type, so an integer goes out as a double and is read back as
            // one.
            putByte(NumberMarker);
            putDouble(v.toDouble());
            return;
        case amf::Value::Type::String: {
            const QByteArray utf8 = v.toString().toUtf8();
            // The limit counts UTF-8 bytes, not characters: 40000 letters of two bytes each make
            // 80000 bytes and take the long form.
            if (utf8.size() > 0xFFFF) {
                putByte(LongStringMarker);
                putLongUtf8(utf8, "a text");
            } else {
                putByte(StringMarker);
                putShortUtf8(utf8, "a text");
            }
            return;
        }
        case amf::Value::Type::XmlDocument:
            putByte(XmlDocumentMarker);
            putLongUtf8(v.toString().toUtf8(), "an XML document");
            return;
        case amf::Value::Type::Date:
            putByte(DateMarker);
            putDouble(v.toDouble());
            putU16(0);
            return;
        case amf::Value::Type::Array:
            // A wrapped array breaks out of the switch and goes behind the AMF 3 marker, as the
            // types under default do.
            if (!v.toArray()->wrapped) {
                if (++m_depth > m_options.maxDepth)
                    fail(QStringLiteral("values nested deeper than %1").arg(m_options.maxDepth));
                writeArray(v.toArray());
                --m_depth;
                return;
            }
            break;
        default:
            break;
        }
        // Behind the switch, with the tables of this header or body.
        putByte(Amf3Marker);
        m_amf3.write(v);
    }

    void writeArray(const amf::ArrayPtr &array)
    {
        // A repeat, or a cycle, goes as a reference to the first.
        const auto seen = m_references.constFind(array.get());
        // A reference has 16 bits for the index. An array numbered higher is written out again,
        // and a cycle through it stops at the depth limit.
        if (seen != m_references.cend() && *seen <= 0xFFFF) {
            putByte(ReferenceMarker);
            putU16(std::uint16_t(*seen));
            return;
        }
        // Entered before the items, so that an array holding only itself becomes 0A 00 00 00 01 07
        // 00 00. Arrays are the only containers written as AMF 0, so numbering them alone matches
        // the reader's table.
        m_references.insert(array.get(), int(m_references.size()));
        if (array->associative.isEmpty()) {
            putByte(StrictArrayMarker);
            putU32(std::uint32_t(array->dense.size()));
            for (const amf::Value &item : array->dense)
                writeValue(item);
            return;
        }
        putByte(EcmaArrayMarker);
        // Dense items go first, under their positions as keys. One dense item and a key "x" give a
        // count of 2 and the keys "0" and "x"; readEcmaArray() puts both in the associative part.
        putU32(std::uint32_t(array->dense.size() + array->associative.size()));
        for (qsizetype i = 0; i < array->dense.size(); ++i) {
            putShortUtf8(QByteArray::number(i), "a key");
            writeValue(array->dense.at(i));
        }
        for (const auto &[key, item] : array->associative) {
            if (key.isEmpty())
                continue; // the empty name would end the array
            putShortUtf8(key.toUtf8(), "a key");
            writeValue(item);
        }
        putU16(0);
        putByte(ObjectEndMarker);
    }

    QByteArray &m_out;
    const amf::CodecOptions m_options;
    amf::detail::Amf3Writer m_amf3;
    int m_depth = 0;
    QHash<const amf::Array *, int> m_references;
};

} // namespace

// Compares names exactly, case included, and the first match wins. The pointer leads into
// `headers`, so it holds only until that list changes.
const AmfPacket::Header *AmfPacket::header(const QString &name) const
{
    for (const Header &h : headers) {
        if (h.name == name)
            return &h;
    }
    return nullptr;
}

// Writes the parts in the order Reader::read() takes them. A failure abandons the partly filled
// buffer, so the caller never sees half a packet.
QByteArray AmfPacket::encode(const amf::CodecOptions &options, QString *error) const
{
    QByteArray out;
    try {
        Writer w(out, options);
        if (headers.size() > 0xFFFF || bodies.size() > 0xFFFF)
            Writer::fail(QStringLiteral("more than 65535 headers or bodies"));
        w.putU16(std::uint16_t(version));
        w.putU16(std::uint16_t(headers.size()));
        for (const Header &h : headers) {
            w.putShortUtf8(h.name.toUtf8(), "a header name");
            w.putByte(h.mustUnderstand ? 1 : 0);
            w.writeFramed(h.value);
        }
        w.putU16(std::uint16_t(bodies.size()));
        for (const Body &b : bodies) {
            w.putShortUtf8(b.target.toUtf8(), "a body target");
            w.putShortUtf8(b.response.toUtf8(), "a body response");
            w.writeFramed(b.value);
        }
        return out;
    } catch (const amf::detail::CodecFailure &f) {
        if (error)
            *error = f.message;
    } catch (const std::bad_alloc &) {
        if (error)
            *error = QStringLiteral("AMF 0: not enough memory to encode the packet");
    }
    return QByteArray();
}

std::optional<AmfPacket> AmfPacket::decode(const QByteArray &bytes, const amf::CodecOptions &options,
                                           QString *error)
{
    return Reader(bytes, options).read(error);
}

} // namespace remoting
