/*
 * Checks AmfPacket against bytes written out by hand, in both directions. The decode tests put a
 * value behind a fixed envelope and compare the result as text, or expect a refusal with a
 * message. The encode tests take the envelope off again and compare the bytes of the value. Most
 * cases are rows of a table, named through SCOPED_TRACE so that a failure tells which row it was.
 */
#include "ValueText.h"

#include "platform/amf/Codec.h"
#include "platform/remoting/AmfPacket.h"

#include <gtest/gtest.h>

using remoting::AmfPacket;

namespace {

// Spaces only group the digits for the reader: "0003 00" gives the three bytes 00 03 00.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Writes the high byte first, the order of numbers in a packet: 70000 gives 00 01 11 70.
QByteArray u32(quint32 n)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(n >> (24 - 8 * i));
    return b;
}

// A version 3 answer with no header and one body "/1/onResult", up to (not
// including) the body's length.
const QByteArray answerStart = hex("0003 0000 0001") + hex("000B") + "/1/onResult" + hex("0004") + "null";

// FFFFFFFF is -1 as a signed number and stands for an unknown length; the decoder can then find
// the end of the value only by reading it.
QByteArray answerWith(const QByteArray &value, bool unknownLength)
{
    return answerStart + (unknownLength ? hex("FFFFFFFF") : u32(quint32(value.size()))) + value;
}

std::optional<AmfPacket> decode(const QByteArray &bytes, QString *error = nullptr)
{
    return AmfPacket::decode(bytes, {}, error);
}

struct DecodeCase
{
    const char *name;
    QByteArray value;
    // In the notation of valueText: an array's named members follow a ";", "int:" marks an AMF 3
    // integer apart from an AMF 0 number, and "@" is a complex value already seen.
    QString expected;
};

TEST(AmfPacketDecode, ReadsEachAmf0MarkerWithKnownAndUnknownLength)
{
    // More than the 65535 bytes that the 16-bit length of a plain string can tell, so it needs the
    // long string marker 0C with a 32-bit length.
    const QByteArray longText(70000, 'a');
    // References count complex values from 0 in the order they begin: in the reference case the
    // outer array is 0 and the object 1, so 07 0001 repeats the object. AMF 3 lengths carry a low
    // bit that means "written here", so 05 announces two bytes. Strings count bytes, not
    // characters: "héllo" has length 6. An ECMA array runs to its 0000 09 end marker, whatever its
    // count says.
    const DecodeCase cases[] = {
        {"number", hex("00 3FF8000000000000"), "1.5"},
        {"boolean", hex("01 01"), "true"},
        {"string", hex("02 0006 68C3A96C6C6F"), QStringLiteral("'h\u00e9llo'")},
        {"empty string", hex("02 0000"), "''"},
        {"long string", hex("0C 00011170") + longText, "'" + QString::fromLatin1(longText) + "'"},
        {"null", hex("05"), "null"},
        {"undefined", hex("06"), "undefined"},
        {"date, its time zone ignored", hex("0B 426D1A94A2000000 FF88"), "date:1000000000000"},
        {"xml document", hex("0F 00000004 3C612F3E"), "xmldoc:<a/>"},
        {"strict array", hex("0A 00000002 00 3FF0000000000000 02 0001 61"), "[1,'a']"},
        {"ECMA array: every key stays a key",
         hex("08 00000002 0001 30 00 3FF0000000000000 0001 78 01 01 0000 09"), "[;0=1,x=true]"},
        {"ECMA array whose count hint is wrong", hex("08 00000000 0001 6B 05 0000 09"), "[;k=null]"},
        {"anonymous object", hex("03 0001 61 05 0000 09"), "{a=null}"},
        {"typed object", hex("10 0001 54 0001 6E 00 4000000000000000 0000 09"), "T{n=2}"},
        {"reference to an earlier object", hex("0A 00000002 03 0001 61 05 0000 09 07 0001"), "[{a=null},@]"},
        {"AMF 3 switch: string", hex("11 06 05 6F6B"), "'ok'"},
        {"AMF 3 switch: integer", hex("11 04 32"), "int:50"},
        {"AMF 3 switch inside a strict array", hex("0A 00000002 11 04 01 11 06 01"), "[int:1,'']"},
    };
    for (const DecodeCase &c : cases) {
        // Both runs must give the same value, since a given length may not change how the value is
        // read.
        for (const bool unknownLength : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (unknownLength ? ", length -1" : ", length given"));
            QString error;
            const auto packet = decode(answerWith(c.value, unknownLength), &error);
            ASSERT_TRUE(packet) << error.toStdString();
            EXPECT_EQ(packet->version, 3);
            ASSERT_EQ(packet->bodies.size(), 1);
            EXPECT_EQ(packet->bodies[0].target, "/1/onResult");
            EXPECT_EQ(packet->bodies[0].response, "null");
            EXPECT_EQ(valueText(packet->bodies[0].value), c.expected);
        }
    }
}

TEST(AmfPacketDecode, ReferenceGivesTheSameObject)
{
    const auto packet = decode(answerWith(hex("0A 00000002 03 0000 09 07 0001"), true));
    ASSERT_TRUE(packet);
    const amf::ArrayPtr items = packet->bodies[0].value.toArray();
    ASSERT_EQ(items->dense.size(), 2);
    EXPECT_TRUE(items->dense[0].isObject());
    // Compares the objects themselves, not their text: two equal but separate objects would fail
    // here.
    EXPECT_EQ(items->dense[0].toObject(), items->dense[1].toObject());
}

TEST(AmfPacketDecode, ArrayThatHoldsItselfDecodes)
{
    // Item 0 is a reference to index 0, the array still being read, so an array has to be in the
    // table before its items are.
    const auto packet = decode(answerWith(hex("0A 00000001 07 0000"), false));
    ASSERT_TRUE(packet);
    const amf::ArrayPtr items = packet->bodies[0].value.toArray();
    ASSERT_EQ(items->dense.size(), 1);
    EXPECT_EQ(items->dense[0].toArray(), items);
    // The array now holds itself through its item, so reference counts alone would never free it;
    // the cycle is cut by hand.
    amf::breakCycles(packet->bodies[0].value);
}

TEST(AmfPacketDecode, ReferenceTablesStartAfreshAtEveryHeaderAndBody)
{
    // Header [{h}], then bodies [{a}] and [{b}, reference 1]: in the second
    // body, reference 1 is {b}, its own second complex value.
    const QByteArray header = hex("0003 0001 0001") + "H" + hex("00 FFFFFFFF 0A 00000001 03 0001 68 05 0000 09");
    // Starts with the packet's body count, 0002, which covers the second body as well; badFirst
    // below carries its own count of 0001.
    const QByteArray first = hex("0002 0004") + "/1/a" + hex("0004") + "null"
                             + hex("FFFFFFFF 0A 00000001 03 0001 61 05 0000 09");
    const QByteArray second = hex("0004") + "/2/b" + hex("0004") + "null"
                              + hex("FFFFFFFF 0A 00000002 03 0001 62 05 0000 09 07 0001");
    QString error;
    const auto packet = decode(header + first + second, &error);
    ASSERT_TRUE(packet) << error.toStdString();
    ASSERT_EQ(packet->headers.size(), 1);
    EXPECT_EQ(packet->headers[0].name, "H");
    EXPECT_FALSE(packet->headers[0].mustUnderstand);
    ASSERT_EQ(packet->bodies.size(), 2);
    // Index 0 is this body's array and index 1 its {b}. With one table for the whole packet, index
    // 1 would be the header's {h}.
    EXPECT_EQ(valueText(packet->bodies[1].value), "[{b=null},@]");

    // And a reference in the first body cannot reach the header's values.
    const QByteArray badFirst = hex("0001 0004") + "/1/a" + hex("0004") + "null" + hex("FFFFFFFF 07 0001");
    // The reference is the whole value of this body, so its own table is still empty; it would
    // resolve only if the header's two entries were kept.
    EXPECT_FALSE(decode(header + badFirst));
}

TEST(AmfPacketDecode, BadInputGivesAnError)
{
    // Ten thousand arrays of one item each around a null: the reader must refuse the depth with an
    // error, not run out of stack.
    QByteArray deep;
    for (int i = 0; i < 10000; ++i)
        deep += hex("0A 00000001");
    deep += hex("05");
    // The counts and string lengths here promise more than the bytes that follow, for example 0010
    // (16 bytes) with a single byte behind it. In the case with length 00000002, the length does
    // cover both 05 bytes, but the value is a null of one byte, so the second is left over and
    // must be refused.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated header count", hex("0003 00")},
        {"an HTML page", "<!DOCTYPE html><html><body>Runtime Error</body></html>"},
        {"no body count", hex("0003 0000")},
        {"a byte past the value, whatever the length", answerStart + hex("00000002 05 05")},
        {"unknown marker", answerStart + hex("FFFFFFFF 04")},
        {"reference past the table", answerStart + hex("FFFFFFFF 07 0000")},
        {"object without its end marker", answerStart + hex("FFFFFFFF 03 0000 05")},
        {"object cut short", answerStart + hex("FFFFFFFF 03 0001 61")},
        {"string past the end", answerStart + hex("FFFFFFFF 02 0010 61")},
        {"long string past the end", answerStart + hex("FFFFFFFF 0C 7FFFFFFF 61")},
        {"strict array count past the bytes", answerStart + hex("FFFFFFFF 0A FFFFFFFF 05")},
        {"bad AMF 3 value", answerStart + hex("FFFFFFFF 11 06")},
        {"10,000-deep nesting", answerStart + hex("FFFFFFFF") + deep},
        {"bytes after the last body", answerWith(hex("05"), false) + hex("00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(decode(c.bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// The bytes of a value as the packet writes it in a body.
QByteArray bodyValueBytes(const amf::Value &value)
{
    AmfPacket packet;
    packet.bodies.append({QStringLiteral("t"), QStringLiteral("r"), value});
    const QByteArray bytes = packet.encode();
    // Version 3, no header, one body, then the target "t" and the response "r", each behind its
    // 16-bit length.
    const QByteArray start = hex("0003 0000 0001 0001") + "t" + hex("0001") + "r";
    EXPECT_TRUE(bytes.startsWith(start));
    const QByteArray rest = bytes.mid(start.size());
    // The four bytes after the names are the body's length, which must count the value exactly;
    // they are then dropped from the result.
    EXPECT_EQ(rest.left(4), u32(quint32(rest.size() - 4)));
    return rest.mid(4);
}

TEST(AmfPacketEncode, WritesAmf0WhereItCanAndSwitchesToAmf3ElseWhere)
{
    auto object = amf::make<amf::GenericObject>();
    object->setDynamic(true);
    object->setExtraMember(QStringLiteral("a"), amf::Value(1));
    // With both a plain item and a named member this can't be a strict array. It is written as an
    // ECMA array whose count of 2 covers both, the plain item under the key "0".
    auto mixed = amf::makeArray({amf::Value(true)});
    mixed->associative.append({QStringLiteral("k"), amf::Value::null()});
    // Used twice in one array below: the outer array takes index 0 and this one index 1, so its
    // second use is written as 07 0001.
    const amf::ArrayPtr shared = amf::makeArray();
    const amf::ArrayPtr list = amf::makeList({amf::Value(1)});
    const QByteArray longText(70000, 'a');

    // An integer outside the switch becomes a double: 7 is 401C000000000000. For the object and
    // the list, the expected bytes after 11 come from encodeAmf3, so those rows check the switch
    // marker and not the AMF 3 encoding itself.
    const struct
    {
        const char *name;
        amf::Value value;
        QByteArray expected;
    } cases[] = {
        {"double", amf::Value(1.5), hex("00 3FF8000000000000")},
        {"integer as a number", amf::Value(7), hex("00 401C000000000000")},
        {"boolean", amf::Value(true), hex("01 01")},
        {"string", amf::Value("ok"), hex("02 0002 6F6B")},
        {"long string", amf::Value(QString::fromLatin1(longText)), hex("0C 00011170") + longText},
        {"null", amf::Value::null(), hex("05")},
        {"undefined", amf::Value(), hex("06")},
        {"date with time zone 0", amf::Value::date(1e12), hex("0B 426D1A94A2000000 0000")},
        {"xml document", amf::Value::xmlDocument("<a/>"), hex("0F 00000004 3C612F3E")},
        {"strict array", amf::Value(amf::makeArray({amf::Value(1.0), amf::Value("a")})),
         hex("0A 00000002 00 3FF0000000000000 02 0001 61")},
        {"ECMA array", amf::Value(mixed), hex("08 00000002 0001 30 01 01 0001 6B 05 0000 09")},
        {"repeated array as a reference", amf::Value(amf::makeArray({amf::Value(shared), amf::Value(shared)})),
         hex("0A 00000002 0A 00000000 07 0001")},
        {"byte array behind the AMF 3 switch", amf::Value(hex("0102")), hex("11 0C 05 0102")},
        {"object behind the AMF 3 switch", amf::Value(object), "\x11" + amf::encodeAmf3(amf::Value(object))},
        {"list behind the AMF 3 switch", amf::Value(list), "\x11" + amf::encodeAmf3(amf::Value(list))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as spaced hex so that a failure prints readable bytes.
        EXPECT_EQ(bodyValueBytes(c.value).toHex(' '), c.expected.toHex(' '));
    }
}

TEST(AmfPacketEncode, WritesVersionHeadersAndBodies)
{
    AmfPacket packet;
    packet.headers.append({QStringLiteral("H"), true, amf::Value("x")});
    packet.bodies.append({QStringLiteral("t"), QStringLiteral("/1"), amf::Value::null()});
    // The header reads: name length 1, "H", must-understand 01, value length 4, then the string
    // "x" as 02 0001 78. The body reads: "t", "/1", length 1, then null.
    const QByteArray expected = hex("0003 0001 0001 48 01 00000004 02 0001 78"
                                    "0001 0001 74 0002 2F31 00000001 05");
    EXPECT_EQ(packet.encode().toHex(' '), expected.toHex(' '));

    // Decodes the handwritten bytes and not the output of encode, so a mistake made alike in both
    // directions can't hide.
    const auto back = decode(expected);
    ASSERT_TRUE(back);
    ASSERT_NE(back->header(QStringLiteral("H")), nullptr);
    EXPECT_TRUE(back->header(QStringLiteral("H"))->mustUnderstand);
    EXPECT_EQ(back->header(QStringLiteral("H"))->value.toString(), "x");
    EXPECT_EQ(back->header(QStringLiteral("missing")), nullptr);
    EXPECT_EQ(back->bodies[0].response, "/1");
}

} // namespace
