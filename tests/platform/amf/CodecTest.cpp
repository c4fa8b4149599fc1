/*
 * Pins the codec to exact AMF 3 bytes, in both directions where the encoder gives back the form it
 * read, and by a second decode where it writes another form. Hand-written bytes go through
 * decodeOk, and the result is checked by value, by type and, for references, by object identity.
 * The later tests depend on slot numbers: strings, objects and traits have separate tables, each
 * filled in the order of the wire, so adding an item to a fixture shifts the references after it.
 */
#include "platform/amf/Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace amf;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Stops at the first zero byte, so payloads that contain one have to be written with hex.
QByteArray text(const char *s)
{
    return QByteArray(s);
}

// A failed decode is recorded but does not stop the test; the caller gets an undefined value and
// should assert its type before going into it. Cycles are not broken here, so the bytes passed in
// must describe a graph without them.
Value decodeOk(const QByteArray &bytes, const CodecOptions &options = {})
{
    QString error;
    const std::optional<Value> v = decodeAmf3(bytes, options, &error);
    EXPECT_TRUE(v.has_value()) << error.toStdString() << " in " << bytes.toHex(' ').toStdString();
    return v.value_or(Value());
}

// The public wire format's own examples: each value encodes to exactly these
// bytes and these bytes decode back to it.
struct WireCase
{
    const char *name;
    Value value;
    QByteArray bytes;
    std::optional<Value> decodedAs = std::nullopt; // when not the value itself
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in WireCase's namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const WireCase &c, std::ostream *os)
{
    *os << c.name;
}

class WireFormat : public testing::TestWithParam<WireCase>
{};

TEST_P(WireFormat, EncodesAndDecodesExactBytes)
{
    const WireCase &c = GetParam();
    // Compared as hex text so that a mismatch prints readable bytes.
    EXPECT_EQ(encodeAmf3(c.value).toHex(' ').toStdString(), c.bytes.toHex(' ').toStdString());
    const Value decoded = decodeOk(c.bytes);
    const Value expected = c.decodedAs.value_or(c.value);
    // The type is checked on its own, so a number that comes back as a double instead of an
    // integer is caught whatever == makes of the two.
    EXPECT_EQ(int(decoded.type()), int(expected.type()));
    EXPECT_TRUE(decoded == expected);
}

// Integers travel as 29 bits: 300 is 2 * 128 + 44, hence 82 2c, and -1 is all ones, ffffffff. One
// step outside -(1 << 28) to (1 << 28) - 1 the encoder changes to a double, so those two cases
// need decodedAs. String lengths count UTF-8 bytes, not characters: "é€" is 5 bytes, and 5 << 1 |
// 1 is 0b. The case names become test names, so they may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Scalars, WireFormat,
    testing::Values(WireCase{"undefined", Value(), hex("00")},
                    WireCase{"null", Value::null(), hex("01")},
                    WireCase{"false", Value(false), hex("02")},
                    WireCase{"true", Value(true), hex("03")},
                    WireCase{"zero", Value(0), hex("0400")},
                    WireCase{"fifty", Value(50), hex("0432")},
                    WireCase{"three_hundred", Value(300), hex("04822c")},
                    WireCase{"minus_one", Value(-1), hex("04ffffffff")},
                    WireCase{"int29_max", Value((1 << 28) - 1), hex("04bfffffff")},
                    WireCase{"int29_min", Value(-(1 << 28)), hex("04c0808000")},
                    WireCase{"three_bytes", Value(0x1FFFFF), hex("04ffff7f")},
                    WireCase{"two_pow_28_as_double", Value(1 << 28), hex("0541b0000000000000"), Value(268435456.0)},
                    WireCase{"below_int29_as_double", Value(-(1 << 28) - 1), hex("05c1b0000001000000"),
                             Value(-268435457.0)},
                    WireCase{"double", Value(0.5), hex("053fe0000000000000")},
                    WireCase{"empty_string", Value(QStringLiteral("")), hex("0601")},
                    WireCase{"ascii_string", Value("hello"), hex("060b") + text("hello")},
                    WireCase{"utf8_string", Value(QStringLiteral("é€")), hex("060bc3a9e282ac")},
                    WireCase{"date", Value::date(1.0e12), hex("0801426d1a94a2000000")},
                    WireCase{"xml", Value::xml(QStringLiteral("<a/>")), hex("0b09") + text("<a/>")},
                    WireCase{"xml_document", Value::xmlDocument(QStringLiteral("<a/>")), hex("0709") + text("<a/>")},
                    WireCase{"byte_array", Value(hex("010203")), hex("0c07010203")},
                    WireCase{"empty_byte_array", Value(QByteArray("")), hex("0c01")}),
    [](const testing::TestParamInfo<WireCase> &info) { return std::string(info.param.name); });

TEST(WireFormatNumbers, NaNTravelsAsDouble)
{
    // NaN is not equal to itself, so it can't be a row of the table above.
    const QByteArray bytes = encodeAmf3(Value(std::numeric_limits<double>::quiet_NaN()));
    // One marker byte and eight for the double. The payload is not compared, as NaN has many bit
    // patterns.
    ASSERT_EQ(bytes.size(), 9);
    EXPECT_EQ(bytes[0], char(0x05));
    EXPECT_TRUE(std::isnan(decodeOk(bytes).toDouble()));
}

// Two strings, one object seen twice, two objects of one class.
TEST(WireFormatReferences, RepeatsAreReferencesToTheFirst)
{
    // ["ab", "ab", "", ""]: the second "ab" is string reference 0; "" never is.
    const QByteArray strings = hex("0909" "01" "0605") + text("ab") + hex("0600" "0601" "0601");
    // 0605 spells a two-byte string inline, 0600 has the low bit clear and so names entry 0, and
    // 0601 is an inline string of length 0.
    const Value s = decodeOk(strings);
    ASSERT_TRUE(s.isArray());
    ASSERT_EQ(s.toArray()->dense.size(), 4);
    EXPECT_EQ(s.toArray()->dense[1].toString(), QStringLiteral("ab"));
    EXPECT_TRUE(s.toArray()->dense[3].isString());
    EXPECT_TRUE(s.toArray()->dense[3].toString().isEmpty());
    EXPECT_EQ(encodeAmf3(s).toHex(' ').toStdString(), strings.toHex(' ').toStdString());

    // [o, o] with o = {a: 1} anonymous dynamic: the second is object reference
    // 1 (the array took slot 0).
    const QByteArray objects = hex("0905" "01" "0a0b01" "0361" "0401" "01" "0a02");
    // 0b is 1011 in binary: inline object, inline traits, dynamic, no sealed members. The 01 after
    // the member is the empty name that ends the list, and 0a02 has the low bit clear, which
    // leaves index 1.
    const Value o = decodeOk(objects);
    ASSERT_TRUE(o.isArray());
    ASSERT_EQ(o.toArray()->dense.size(), 2);
    const auto first = o.toArray()->dense[0].as<GenericObject>();
    ASSERT_TRUE(first);
    // Compares pointers: an equal copy would not do, since a change made through one item must
    // show in the other.
    EXPECT_EQ(o.toArray()->dense[1].toObject(), first);
    EXPECT_TRUE(first->className().isEmpty());
    EXPECT_TRUE(first->isDynamic());
    EXPECT_EQ(first->sealedCount(), 0);
    EXPECT_EQ(first->extraMember(QStringLiteral("a")), Value(1));
    EXPECT_EQ(encodeAmf3(o).toHex(' ').toStdString(), objects.toHex(' ').toStdString());

    // Two "P" objects with sealed member x: the second reuses traits 0.
    const QByteArray traits = hex("0905" "01" "0a13" "0350" "0378" "0401" "0a01" "0402");
    // 13 is 10011 in binary: inline object and traits, not dynamic, one sealed member. In 0a01 the
    // object is inline but its traits are reference 0, so just the value of x follows.
    const Value t = decodeOk(traits);
    ASSERT_TRUE(t.isArray());
    // value() gives an undefined Value if the list is too short, so the assertion below fails
    // instead of an index running past the end.
    const auto p1 = t.toArray()->dense.value(0).as<GenericObject>();
    const auto p2 = t.toArray()->dense.value(1).as<GenericObject>();
    ASSERT_TRUE(p1 && p2);
    EXPECT_NE(p1, p2);
    for (const auto &p : {p1, p2}) {
        EXPECT_EQ(p->className(), QStringLiteral("P"));
        EXPECT_EQ(p->sealedCount(), 1);
        EXPECT_FALSE(p->isDynamic());
    }
    EXPECT_EQ(p2->extraMember(QStringLiteral("x")), Value(2));
    EXPECT_EQ(encodeAmf3(t).toHex(' ').toStdString(), traits.toHex(' ').toStdString());

    // Dates and byte arrays take object slots too.
    const Value d = decodeOk(hex("0909" "01" "0801426d1a94a2000000" "0c05abcd" "0802" "0c04"));
    // The array is slot 0, the date slot 1 and the byte array slot 2, so 0802 names the date and
    // 0c04 the bytes.
    ASSERT_TRUE(d.isArray());
    const auto &items = d.toArray()->dense;
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2], Value::date(1.0e12));
    EXPECT_EQ(items[3], Value(hex("abcd")));
    // A byte array repeated by reference is written once, then referenced, so
    // a small input can't grow into a huge re-encoding.
    const Value bytes(hex("abcd"));
    // Both items are copies of one Value. The array has slot 0 and the bytes slot 1, which gives
    // 0c 02 for the repeat.
    EXPECT_EQ(encodeAmf3(Value(makeArray({bytes, bytes}))).toHex(' ').toStdString(), "09 05 01 0c 05 ab cd 0c 02");
}

TEST(WireFormatArrays, DenseAssociativeAndListWrapper)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QList<Value> dense;
        QList<QPair<QString, Value>> associative;
        bool wrapped;
    };
    const QByteArray wrapper = hex("0a07" "43") + text("flex.messaging.io.ArrayCollection");
    // The associative part comes before the dense items and ends with an empty name, 01, even when
    // it has no entries. In "mixed", 0903 announces one dense item, 036b is the name "k", 02 is
    // false, 01 ends the names, and 0403 is the dense item.
    const Case cases[] = {
        {"empty", hex("090101"), {}, {}, false},
        {"dense", hex("0907" "01" "0401" "0603") + text("a") + hex("01"), {Value(1), Value("a"), Value::null()}, {}, false},
        {"associative", hex("0901" "0361" "0401" "0362" "0603") + text("x") + hex("01"), {},
         {{"a", Value(1)}, {"b", Value("x")}}, false},
        {"mixed", hex("0903" "036b" "0201" "0403"), {Value(3)}, {{"k", Value(false)}}, false},
        {"list_wrapper", wrapper + hex("0905" "01" "0401" "0402"), {Value(1), Value(2)}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Value v = decodeOk(c.bytes);
        ASSERT_TRUE(v.isArray());
        const ArrayPtr a = v.toArray();
        // The flag is what tells a list from a plain array in memory; the encoder needs it to
        // write the wrapper's header again.
        EXPECT_EQ(a->wrapped, c.wrapped);
        EXPECT_EQ(a->dense, c.dense);
        EXPECT_EQ(a->associative, c.associative);
        EXPECT_EQ(encodeAmf3(v).toHex(' ').toStdString(), c.bytes.toHex(' ').toStdString());
    }
}

TEST(WireFormatArrays, ListWrapperTakesTwoSlotsThatBothResolveToTheList)
{
    // [list, ref 1 (the wrapper), ref 2 (its body)]
    const QByteArray bytes = hex("0907" "01") + hex("0a07" "43") + text("flex.messaging.io.ArrayCollection")
        + hex("0903" "01" "0607") + text("row") + hex("0a02" "0904");
    // The outer array takes slot 0, the wrapper slot 1 and its body slot 2, so 0a02 and 0904
    // arrive as different references and must both give the same list.
    const Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isArray());
    const auto &items = v.toArray()->dense;
    ASSERT_EQ(items.size(), 3);
    const ArrayPtr list = items[0].toArray();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->wrapped);
    EXPECT_EQ(list->dense, QList<Value>{Value("row")});
    EXPECT_EQ(items[1].toArray(), list);
    EXPECT_EQ(items[2].toArray(), list);
    // Written back, both repeats become references to the wrapper; the body
    // slot still counts, so a later reference stays right.
    const QByteArray again = encodeAmf3(v);
    // The bytes are not compared with the input, because the reference to the body comes back in
    // another form.
    const Value back = decodeOk(again);
    ASSERT_TRUE(back.isArray());
    ASSERT_EQ(back.toArray()->dense.size(), 3);
    EXPECT_EQ(back.toArray()->dense[1].toArray(), back.toArray()->dense[0].toArray());
    EXPECT_EQ(back.toArray()->dense[2].toArray(), back.toArray()->dense[0].toArray());
    // The last item came in as 09 04 and leaves as 0a 02, the wrapper's slot.
    EXPECT_EQ(again.right(4).toHex(' ').toStdString(), "0a 02 0a 02");
}

TEST(WireFormatCollections, VectorsAndDictionary)
{
    // 05 is a count of 2 and the 00 after it means not fixed. Items are plain four-byte big-endian
    // integers, not the 29-bit form, so -1 is ff ff ff ff.
    EXPECT_EQ(encodeAmf3(Value([] {
                  auto v = amf::make<Vector>();
                  v->kind = Vector::Kind::Int;
                  v->items = {Value(1), Value(-1)};
                  return v;
              }()))
                  .toHex(' ')
                  .toStdString(),
              "0d 05 00 00 00 00 01 ff ff ff ff");

    auto ints = amf::make<Vector>();
    ints->kind = Vector::Kind::Int;
    ints->fixed = true;
    // The smallest 32-bit integer lies outside the 29-bit range, so it survives as an integer just
    // because vector items have their full width.
    ints->items = {Value(7), Value(std::numeric_limits<std::int32_t>::min())};
    auto uints = amf::make<Vector>();
    uints->kind = Vector::Kind::UInt;
    // 4294967295 does not fit a signed 32-bit integer, so the items of an unsigned vector are held
    // as doubles, zero included.
    uints->items = {Value(4294967295.0), Value(0.0)};
    auto doubles = amf::make<Vector>();
    doubles->kind = Vector::Kind::Double;
    doubles->items = {Value(-0.25)};
    // The kind is left at its default, which the check after decoding expects to be Object.
    auto objects = amf::make<Vector>();
    objects->objectTypeName = QStringLiteral("test.P");
    objects->items = {Value("x"), Value(ints)};
    auto dictionary = amf::make<Dictionary>();
    dictionary->weakKeys = true;
    // A key may be a container as well. This one holds the vector of integers, so a single round
    // trip covers all three nested types.
    dictionary->entries = {{Value(1), Value("one")}, {Value(objects), Value::null()}};

    const std::optional<Value> v = decodeAmf3(encodeAmf3(Value(dictionary)));
    ASSERT_TRUE(v);
    const DictionaryPtr d = v->toDictionary();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->weakKeys);
    ASSERT_EQ(d->entries.size(), 2);
    EXPECT_EQ(d->entries[0].first, Value(1));
    EXPECT_EQ(d->entries[0].second, Value("one"));
    const VectorPtr o = d->entries[1].first.toVector();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->kind, Vector::Kind::Object);
    EXPECT_EQ(o->objectTypeName, QStringLiteral("test.P"));
    ASSERT_EQ(o->items.size(), 2);
    EXPECT_EQ(o->items[0], Value("x"));
    const VectorPtr i = o->items[1].toVector();
    ASSERT_TRUE(i);
    EXPECT_EQ(i->kind, Vector::Kind::Int);
    EXPECT_TRUE(i->fixed);
    EXPECT_EQ(i->items, ints->items);

    // These two are not part of the dictionary and make their own round trip.
    for (const VectorPtr &vector : {uints, doubles}) {
        const std::optional<Value> back = decodeAmf3(encodeAmf3(Value(vector)));
        ASSERT_TRUE(back && back->toVector());
        EXPECT_EQ(back->toVector()->kind, vector->kind);
        EXPECT_EQ(back->toVector()->items, vector->items);
    }
}

TEST(WireFormatExternalizable, ObjectProxyRoundTrip)
{
    // 07 again means externalizable traits, so no member list follows the class name; the body is
    // a single value, here {a: 1}.
    const QByteArray bytes = hex("0a07" "3b") + text("flex.messaging.io.ObjectProxy") + hex("0a0b01" "0361" "0401" "01");
    const Value v = decodeOk(bytes);
    const auto proxy = v.as<GenericObject>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->className(), QStringLiteral("flex.messaging.io.ObjectProxy"));
    EXPECT_TRUE(proxy->isExternalizable());
    // The proxy stays an object with its content in body(), unlike the list wrapper, which is
    // merged into the array it holds.
    const auto item = proxy->body().as<GenericObject>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->extraMember(QStringLiteral("a")), Value(1));
    EXPECT_EQ(encodeAmf3(v).toHex(' ').toStdString(), bytes.toHex(' ').toStdString());
}

// The messaging classes' compact forms read as the full messages.
TEST(WireFormatExternalizable, CompactMessages)
{
    // 21 is 16 << 1 | 1, the inline length of a 16-byte id.
    const QByteArray uuidA = hex("0c21") + hex("00112233445566778899aabbccddeeff");
    const QByteArray uuidB = hex("0c21") + hex("0123456789abcdef0123456789abcdef");
    const QByteArray headers = hex("0a0b01" "09") + text("DSId") + hex("0609") + text("nid1") + hex("01");

    // Acknowledgement: body, headers and timestamp; client id and message id
    // as bytes; correlation id as bytes; one unknown bit (value skipped) in the
    // acknowledgement's own flags.
    const QByteArray ack = hex("0a07" "07") + text("DSK") + hex("a9" "03") + hex("042a") + headers
        + hex("05427d1a94a2000000") + uuidA + uuidB + hex("02") + uuidB + hex("01") + hex("0605") + text("zz");
    // In a9 the top bit says another flag byte follows, and the rest announce body, headers and
    // timestamp. 03 announces the two ids as bytes. The next 02 is the correlation id as bytes,
    // and the last 01 is the unknown bit, whose value "zz" must be read and dropped or it would be
    // left over as trailing bytes.
    const Value a = decodeOk(ack);
    const auto m = a.as<GenericObject>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->className(), QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
    EXPECT_FALSE(m->isExternalizable());
    QStringList names;
    for (const auto &member : m->extras())
        names << member.first;
    // Members that the flags did not announce are still present, so a reader finds the same eight
    // names whatever was sent.
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("body,clientId,correlationId,destination,headers,messageId,timestamp,timeToLive"));
    EXPECT_EQ(m->sealedCount(), 8);
    EXPECT_EQ(m->extraMember(QStringLiteral("body")), Value(42));
    // The 16 bytes become upper-case hex in groups of 4, 2, 2, 2 and 6 bytes.
    EXPECT_EQ(m->extraMember(QStringLiteral("clientId")), Value("00112233-4455-6677-8899-AABBCCDDEEFF"));
    EXPECT_EQ(m->extraMember(QStringLiteral("messageId")), Value("01234567-89AB-CDEF-0123-456789ABCDEF"));
    EXPECT_EQ(m->extraMember(QStringLiteral("correlationId")), Value("01234567-89AB-CDEF-0123-456789ABCDEF"));
    EXPECT_TRUE(m->extraMember(QStringLiteral("destination")).isNull());
    EXPECT_EQ(m->extraMember(QStringLiteral("timestamp")).toDouble(), 2.0e12);
    const auto h = m->extraMember(QStringLiteral("headers")).as<GenericObject>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->extraMember(QStringLiteral("DSId")), Value("nid1"));
    // It goes back as an ordinary object of the full class.
    const Value again = decodeOk(encodeAmf3(a));
    // The short class name is not written back, so the check is on the decoded object and not on
    // the bytes.
    ASSERT_TRUE(again.as<GenericObject>());
    EXPECT_EQ(again.as<GenericObject>()->className(), m->className());
    EXPECT_EQ(again.as<GenericObject>()->extraMemberList().size(), 8);

    // Async message: destination and text ids, and a third flag byte in the
    // base whose set bits each skip one value.
    const QByteArray async = hex("0a07" "07") + text("DSA") + hex("94" "84" "01") + hex("0609") + text("dest")
        + hex("0605") + text("m1") + hex("0400") + hex("0401") + hex("01") + hex("0605") + text("c1");
    // 94 announces destination, message id and a further flag byte; 84 has one unknown bit and
    // again a further byte; 01 has one more. The integers 0 and 1 are the values of the unknown
    // bits. The next 01 belongs to the async part and announces the correlation id "c1".
    const auto am = decodeOk(async).as<GenericObject>();
    ASSERT_TRUE(am);
    EXPECT_EQ(am->className(), QStringLiteral("flex.messaging.messages.AsyncMessage"));
    EXPECT_EQ(am->extraMember(QStringLiteral("destination")), Value("dest"));
    EXPECT_EQ(am->extraMember(QStringLiteral("messageId")), Value("m1"));
    // No flag announced this one: it reads as the number 0, whereas an absent destination or body
    // reads as null.
    EXPECT_EQ(am->extraMember(QStringLiteral("timeToLive")), Value(0.0));
    EXPECT_EQ(am->extraMember(QStringLiteral("correlationId")), Value("c1"));

    // Command: operation 5.
    const QByteArray command = hex("0a07" "07") + text("DSC") + hex("00" "00" "01" "0405");
    // The base and async flag bytes are both 00, so no values belong to them; the third byte, 01,
    // announces the operation.
    const auto cm = decodeOk(command).as<GenericObject>();
    ASSERT_TRUE(cm);
    EXPECT_EQ(cm->className(), QStringLiteral("flex.messaging.messages.CommandMessage"));
    EXPECT_EQ(cm->extraMember(QStringLiteral("operation")), Value(5));
    EXPECT_TRUE(cm->extraMember(QStringLiteral("body")).isNull());
}

TEST(WireFormatPrefix, ReportsWhatItConsumed)
{
    const QByteArray bytes = hex("0603") + text("a") + hex("0600" "ff");
    // Starts at a value no decode could report, so an output that was never written shows up.
    qsizetype consumed = -1;
    QString error;
    const std::optional<Value> v = decodeAmf3Prefix(bytes.constData(), bytes.size(), &consumed, {}, &error);
    ASSERT_TRUE(v) << error.toStdString();
    EXPECT_EQ(*v, Value("a"));
    // Marker, length and one character. The bytes left over are no error for a prefix decode,
    // which lets a caller read values one after another.
    EXPECT_EQ(consumed, 3);
    // Fresh tables each time: the reference to "a" no longer resolves.
    EXPECT_FALSE(decodeAmf3Prefix(bytes.constData() + 3, 2, &consumed, {}, &error));
    EXPECT_FALSE(error.isEmpty());

    // Starts with a byte of its own to show that appending keeps what is there. The second "a" is
    // spelled out again, since each call has its own tables; within one call it would be 06 00.
    QByteArray out("x");
    appendAmf3(out, Value("a"));
    appendAmf3(out, Value("a"));
    EXPECT_EQ(out.toHex(' ').toStdString(), "78 06 03 61 06 03 61");
}

} // namespace
