// What gateways that share no code with this client write: lengths of 0, -1
// or wrong, AMF 3 values that refer to one another across switch markers,
// headers the client can't read.

#include "ValueText.h"

#include "../amf/PeakAddressSpace.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Codec.h"
#include "platform/remoting/AmfPacket.h"

#include <gtest/gtest.h>

using remoting::AmfPacket;

namespace {

// Spaces are only there to group the digits and are dropped before the conversion.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// High byte first: 300 gives 01 2C.
QByteArray u16(quint16 n)
{
    return QByteArray(1, char(n >> 8)) + char(n & 0xFF);
}

// High byte first, like u16: the first round shifts by 24 bits, the last by 0.
QByteArray u32(quint32 n)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(n >> (24 - 8 * i));
    return b;
}

// The length field has 16 bits, so the text may have at most 65535 bytes; 70000 would be written
// as 4464.
QByteArray text16(const QByteArray &s)
{
    return u16(quint16(s.size())) + s;
}

// Holds only what the cases vary: packet() writes "null" as the response of a body and 00 as the
// must-understand flag of a header.
struct Part
{
    QByteArray name; // header name, or body target
    QByteArray value;
};

// A packet whose header and body lengths come from `length(real)`.
QByteArray packet(const QList<Part> &headers, const QList<Part> &bodies,
                  const std::function<quint32(quint32)> &length = [](quint32 real) { return real; })
{
    // Only the length fields go through `length`; the counts stay true and the values go out
    // whole, so a case can lie about lengths without damaging anything else.
    QByteArray bytes = hex("0003") + u16(quint16(headers.size()));
    for (const Part &h : headers)
        bytes += text16(h.name) + hex("00") + u32(length(quint32(h.value.size()))) + h.value;
    bytes += u16(quint16(bodies.size()));
    for (const Part &b : bodies)
        bytes += text16(b.name) + text16("null") + u32(length(quint32(b.value.size()))) + b.value;
    return bytes;
}

// Leaves out the must-understand flag and the response, so packets that differ only there give the
// same text.
QString packetText(const AmfPacket &p)
{
    QStringList parts;
    for (const AmfPacket::Header &h : p.headers)
        parts.append(h.name + QLatin1Char(':') + valueText(h.value));
    for (const AmfPacket::Body &b : p.bodies)
        parts.append(b.target + QLatin1Char(':') + valueText(b.value));
    return parts.join(QLatin1String(" | "));
}

// A failed decode gives an empty string, but so would a packet with no header and no body; tests
// that expect a failure therefore look at the error too. On success the error is overwritten with
// the empty reason, which clears what an earlier call left.
QString decodeText(const QByteArray &bytes, QString *error = nullptr)
{
    QString reason;
    const auto p = AmfPacket::decode(bytes, {}, &reason);
    if (error)
        *error = reason;
    return p ? packetText(*p) : QString();
}

// A header and two bodies, with AMF 0 containers and switched AMF 3 values.
const QList<Part> answerHeaders{{"AppendToGatewayUrl", hex("02 0007") + "?id=abc"}};
// The first body switches to AMF 3 for its second item: 0A 0B 01 opens an object without a class
// name, 03 62 is the key "b", 06 05 6F6B the text "ok", and the last 01 an empty key that ends it.
// In the second body only the member n is switched, so after 11 04 07 the reader must be back in
// AMF 0 to find the end marker 0000 09.
const QList<Part> answerBodies{
    {"/1/onResult", hex("0A 00000002 03 0001 61 00 3FF0000000000000 0000 09 11 0A 0B 01 03 62 06 05 6F6B 01")},
    {"/2/onStatus", hex("10 0001 54 0001 6E 11 04 07 0000 09")},
};
const QString answerText =
    "AppendToGatewayUrl:'?id=abc' | /1/onResult:[{a=1},{b='ok'}] | /2/onStatus:T{n=int:7}";

TEST(AmfPacketWire, LengthsAreHintsAndEveryValueReadsByItsOwnEncoding)
{
    // All six must give the same text. Half the real length would end inside a value, 1000 more
    // points past the end of the packet, and 80000000 is negative as a signed number.
    const struct
    {
        const char *name;
        std::function<quint32(quint32)> length;
    } cases[] = {
        {"real lengths", [](quint32 real) { return real; }},
        {"0 everywhere", [](quint32) { return 0u; }},
        {"-1 everywhere", [](quint32) { return 0xFFFFFFFFu; }},
        {"too small", [](quint32 real) { return real / 2; }},
        {"too large", [](quint32 real) { return real + 1000; }},
        {"negative", [](quint32) { return 0x80000000u; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_EQ(decodeText(packet(answerHeaders, answerBodies, c.length), &error), answerText)
            << error.toStdString();
    }
}

TEST(AmfPacketWire, UnreadableHeaderIsSkippedByItsPlausibleLength)
{
    // A header value of a marker the client doesn't read (0x0D, unsupported)
    // followed by bytes of its own.
    const QByteArray unreadable = hex("0D FFFF 1234 56");
    // Six bytes of value. With that length the reader lands exactly on the next header, and the
    // unknown one is missing from the result without an error.
    const Part unknown{"Vendor-Trace", unreadable};
    const QList<Part> headers{unknown, answerHeaders[0]};
    QString error;
    EXPECT_EQ(decodeText(packet(headers, answerBodies), &error), answerText) << error.toStdString();

    // Built by hand because packet() can't set the must-understand flag and would apply a changed
    // length to the body as well.
    const auto withLength = [&](quint32 length, bool mustUnderstand) {
        QByteArray bytes = hex("0003 0001") + text16(unknown.name) + (mustUnderstand ? hex("01") : hex("00"))
                           + u32(length) + unreadable + hex("0001") + text16("/1/onResult") + text16("null")
                           + hex("00000001 05");
        return bytes;
    };
    EXPECT_EQ(decodeText(withLength(quint32(unreadable.size()), false), &error), "/1/onResult:null")
        << error.toStdString();
    // Without a plausible length, or flagged must-understand, there is no
    // safe way past it.
    for (const auto &[length, must] : {std::pair{0u, false}, std::pair{0xFFFFFFFFu, false},
                                       std::pair{1000u, false}, std::pair{quint32(unreadable.size()), true}}) {
        // A length of 0 would leave the reader on the same unreadable bytes, FFFFFFFF names no
        // end, and 1000 runs past the packet. In the last pair the length is right, but the flag
        // forbids dropping the header.
        SCOPED_TRACE(length);
        EXPECT_TRUE(decodeText(withLength(length, must), &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(AmfPacketWire, SwitchedValuesOfOneBodyShareTheAmf3Tables)
{
    // An AMF 3 reference is an index shifted left, its low bit 0: 06 00 is string 0 and 0A 00
    // object 0. In the traits case, 13 writes out traits with one sealed member, and 0A 01 is a
    // new object that uses traits 0, so only its value 04 02 follows. In the last case the
    // switched string takes no place in the AMF 0 table, where the array is 0 and the object 1.
    const struct
    {
        const char *name;
        QByteArray value;
        QString expected;
    } cases[] = {
        {"string reference", hex("0A 00000002 11 06 0B") + "hello" + hex("11 06 00"), "[1:'hello','hello']"},
        {"object reference", hex("0A 00000002 11 0A 0B 01 03 61 04 01 01 11 0A 00"), "[1:{a=int:1},@]"},
        {"traits reference", hex("0A 00000002 11 0A 13 03 54 03 61 04 01 11 0A 01 04 02"),
         "[1:T{a=int:1},T{a=int:2}]"},
        {"AMF 0 reference across a switched value", hex("0A 00000003 03 0000 09 11 06 03 78 07 0001"),
         "[1:{},'x',@]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto p = AmfPacket::decode(packet({}, {{"/1/onResult", c.value}}), {}, &error);
        ASSERT_TRUE(p) << error.toStdString();
        QString text = valueText(p->bodies[0].value);
        // Name the identity of the array's items: "@" is a repeat of one.
        text.replace(0, 1, QStringLiteral("[1:"));
        EXPECT_EQ(text, c.expected);
    }

    // Each body starts afresh: a reference into the previous body is refused,
    // never read as another value.
    const QList<QByteArray> intoPrevious{hex("11 06 00"), hex("11 0A 00"), hex("11 0A 01 04 02")};
    // In turn a reference to string 0, object 0 and traits 0.
    for (const QByteArray &second : intoPrevious) {
        SCOPED_TRACE(second.toHex(' ').toStdString());
        // Fills all three AMF 3 tables, so each reference in the second body would resolve if the
        // tables were carried over.
        const QByteArray first = hex("11 0A 13 03 54 03 61 06 0B") + "hello";
        QString error;
        EXPECT_FALSE(AmfPacket::decode(packet({}, {{"/1/onResult", first}, {"/2/onResult", second}}), {}, &error));
        // The size 0 in the message shows that the table was empty when the second body began.
        EXPECT_TRUE(error.contains(QLatin1String("past a table of 0"))) << error.toStdString();
    }
}

TEST(AmfPacketWire, WriterSharesTheTablesOfOneBodyAndReadsBack)
{
    auto row = [](int n) {
        auto o = amf::make<amf::GenericObject>(QStringLiteral("T"));
        o->setExtraMemberList({{QStringLiteral("name"), amf::Value("same")}, {QStringLiteral("n"), amf::Value(n)}});
        // Makes both members sealed, so their names belong to the traits and are written once for
        // all rows of a body.
        o->setSealedCount(2);
        return amf::Value(o);
    };
    // The same object stands first and third in the list below, so its second use has to become a
    // reference and not a copy.
    const amf::Value shared = row(0);
    AmfPacket p;
    p.bodies.append({QStringLiteral("/1/onResult"), QStringLiteral("null"),
                     amf::Value(amf::makeArray({shared, row(1), shared}))});
    p.bodies.append({QStringLiteral("/2/onResult"), QStringLiteral("null"), amf::Value(amf::makeArray({row(2)}))});
    const QByteArray bytes = p.encode();
    // The second row refers to the traits and the text of the first, the
    // third is the first again; the second body writes its own.
    const QByteArray firstBody = hex("0A 00000003 11 0A 23 03 54 09") + "name" + hex("03 6E 06 09") + "same"
                                 + hex("04 00 11 0A 01 06 06 04 01 11 0A 00");
    // 23 announces traits with two sealed members. The strings are then numbered "T" 0, "name" 1,
    // "n" 2 and "same" 3, so the second row writes 0A 01 for the traits and 06 06 for string 3 (3
    // shifted left by one). The third row is only 0A 00, object 0.
    EXPECT_TRUE(bytes.contains(firstBody)) << bytes.toHex(' ').toStdString();
    QString error;
    const auto back = AmfPacket::decode(bytes, {}, &error);
    ASSERT_TRUE(back) << error.toStdString();
    // The numbers come back as "int:" because the rows travel behind the AMF 3 switch; in plain
    // AMF 0 they would be doubles.
    EXPECT_EQ(packetText(*back), "/1/onResult:[T{name='same',n=int:0},T{name='same',n=int:1},@] | "
                                 "/2/onResult:[T{name='same',n=int:2}]");
}

TEST(AmfPacketWire, TypedObjectsAndEcmaArraysReencodeToTheSameValue)
{
    // An Order with id 2 and ton "x", then an ECMA array with the keys "0" and "1".
    const QByteArray values[] = {
        hex("10 0005") + "Order" + hex("0002 6964 00 4000000000000000 0003 74 6F 6E 02 0001 78 0000 09"),
        hex("08 00000002 0001 30 02 0001 61 0001 31 01 01 0000 09"),
    };
    for (const QByteArray &value : values) {
        SCOPED_TRACE(value.toHex(' ').toStdString());
        QString error;
        const auto first = AmfPacket::decode(packet({}, {{"/1/onResult", value}}), {}, &error);
        ASSERT_TRUE(first) << error.toStdString();
        const auto again = AmfPacket::decode(first->encode(), {}, &error);
        ASSERT_TRUE(again) << error.toStdString();
        // Compares values and not bytes: the typed object came in as AMF 0 but is written behind
        // the AMF 3 switch, so its bytes differ.
        EXPECT_EQ(valueText(again->bodies[0].value), valueText(first->bodies[0].value));
    }
    const auto typed = AmfPacket::decode(packet({}, {{"/1/onResult", values[0]}}));
    ASSERT_TRUE(typed);
    // The decode was given no class registry, so the object stays generic but keeps its class
    // name, and its two members count as sealed.
    const auto order = typed->bodies[0].value.as<amf::GenericObject>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->className(), "Order");
    EXPECT_EQ(order->sealedCount(), 2);
    EXPECT_FALSE(order->isDynamic());
    EXPECT_EQ(valueText(typed->bodies[0].value), "Order{id=2,ton='x'}");
}

TEST(AmfPacketWire, EncoderRefusesWhatTheEnvelopeCannotCarry)
{
    // 70,000 one-byte characters, above the 65535 that a 16-bit length can tell.
    const QString long70k(70000, QLatin1Char('t'));
    auto holder = amf::make<amf::GenericObject>();
    holder->setDynamic(true);
    holder->setExtraMember(long70k, amf::Value(1));
    const auto keyed = amf::makeArray();
    keyed->associative.append({long70k, amf::Value(1)});
    const struct
    {
        const char *name;
        AmfPacket packet;
    } cases[] = {
        {"a 70,000-byte target", [&] {
             AmfPacket p;
             p.bodies.append({long70k, QStringLiteral("/1"), amf::Value::null()});
             return p;
         }()},
        {"a 70,000-byte response", [&] {
             AmfPacket p;
             p.bodies.append({QStringLiteral("t"), long70k, amf::Value::null()});
             return p;
         }()},
        {"a 70,000-byte header name", [&] {
             AmfPacket p;
             p.headers.append({long70k, false, amf::Value::null()});
             return p;
         }()},
        {"a 70,000-byte ECMA array key", [&] {
             AmfPacket p;
             p.bodies.append({QStringLiteral("t"), QStringLiteral("/1"), amf::Value(keyed)});
             return p;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // A refusal is an empty result with a message that names the limit; no part of the packet
        // is returned.
        EXPECT_TRUE(c.packet.encode({}, &error).isEmpty());
        EXPECT_TRUE(error.contains(QLatin1String("65535"))) << error.toStdString();
    }
    // A long member name is fine behind the AMF 3 switch.
    AmfPacket fine;
    // AMF 3 gives string lengths up to 28 bits, so the name that can't be an ECMA array key is
    // accepted as a member of an object.
    fine.bodies.append({QStringLiteral("t"), QStringLiteral("/1"), amf::Value(holder)});
    EXPECT_FALSE(fine.encode().isEmpty());
}

// A record that counts its live instances.
class Counted : public amf::RecordOf<Counted>
{
public:
    Counted() { ++live; }
    ~Counted() override { --live; }
    // May point back at the record itself, which makes a cycle that reference counts alone would
    // not free.
    amf::Ptr<Counted> next;
    QString name;
    static inline int live = 0;

    // Ties the member names on the wire to the fields; built once, at the first call.
    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{amf::field("next", &Counted::next), amf::field("name", &Counted::name)};
        return t;
    }
};

const amf::CodecOptions &counting()
{
    // The options keep the address of this registry, so it is static like them and outlives every
    // decode that uses it.
    static const amf::ClassRegistry registry = [] {
        amf::ClassRegistry r;
        r.add<Counted>(QStringLiteral("t.C"));
        return r;
    }();
    static const amf::CodecOptions options{&registry};
    return options;
}

TEST(AmfPacketWire, WhatTheReaderDropsOrRefusesIsFreed)
{
    // A t.C that holds itself, behind the switch.
    const QByteArray cyclic = hex("11 0A 13 07") + "t.C" + hex("09") + "next" + hex("0A 00");
    // The record in `cyclic` has one sealed member, "next", whose value 0A 00 refers to object 0,
    // the record itself. The 0D after it is a marker the reader refuses, so reading stops when the
    // cycle already exists. In a header with a true length the value can be skipped and the packet
    // decodes; in a body the same bytes fail the whole packet.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {"skipped header holding a cycle",
         packet({{"Vendor", hex("0A 00000002") + cyclic + hex("0D")}}, {{"/1/onResult", hex("05")}}), true},
        {"AMF 0 record with a member named twice",
         packet({}, {{"/1/onResult", hex("10 0003") + "t.C" + hex("0004") + "name" + hex("02 0001 61 0004") + "name"
                                         + hex("02 0001 62 0000 09")}}),
         false},
        {"bad body after a cycle", packet({}, {{"/1/onResult", hex("0A 00000002") + cyclic + hex("0D")}}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Counted::live, 0);
        {
            // The packet must be gone before the instances are counted, hence the block of its
            // own.
            QString error;
            const auto p = AmfPacket::decode(c.bytes, counting(), &error);
            EXPECT_EQ(bool(p), c.decodes) << error.toStdString();
        }
        EXPECT_EQ(Counted::live, 0);
        // Should a case leave instances behind, the next one still starts at 0 and reports only
        // its own.
        Counted::live = 0;
    }
}

TEST(AmfPacketWire, HostileCountsReserveNoMoreThanTheInputCanFill)
{
    constexpr qsizetype MiB = 1 << 20;
    QByteArray value;
    // Nests 200 arrays of five bytes each, whose counts start at 1048512 and fall by 5 per level.
    // Each count alone is believable, as the padded input has at least that many bytes left, but
    // room for all of them together would be some 200 million items.
    for (int i = 0; i < 200; ++i)
        value += hex("0A") + u32(quint32(MiB - value.size() - 64));
    // An unreadable marker in the innermost array, so the decode ends in an error there and not at
    // the end of the input.
    value += hex("0D");
    QByteArray bytes = packet({}, {{"/1/onResult", value}});
    // Pads with null markers up to 1 MiB, so that the counts stay below the bytes that remain.
    bytes.append(MiB - bytes.size(), '\x05');
    // The growth for an empty packet serves as the baseline for the cost of measuring.
    const long small = peakAddressSpaceGrowthKiB([] { (void)AmfPacket::decode(hex("0003 0000 0000")); });
    ASSERT_GE(small, 0);
    QString error;
    EXPECT_FALSE(AmfPacket::decode(bytes, {}, &error));
    // The refusal must come from the bytes and not from an allocation that failed.
    EXPECT_FALSE(error.contains(QLatin1String("memory"))) << error.toStdString();
    const long growth = peakAddressSpaceGrowthKiB([&] { (void)AmfPacket::decode(bytes); });
    ASSERT_GE(growth, 0);
    // Allows 64 MiB above the baseline. At only 8 bytes an item, reserving every level in full
    // would take about 1600 MiB.
    EXPECT_LE(growth, small + 64 * 1024) << growth << " KiB";
}

} // namespace
