/*
 * Feeds broken, oversized, deeply nested and random bytes to the AMF 3 decoder and checks that it
 * refuses them with a reason. Apart from the reference chain, which needs the decoded value, the
 * tests go through decodeError, which gives an empty text for success and a non-empty one for
 * failure. The random inputs first pass through the fuzz entry, which reports a failure of its own
 * as text.
 */
#include "platform/amf/Codec.h"

#include "AmfBytes.h"

#include "../../../fuzz/AmfFuzzEntry.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace amf;

namespace {

using amfbytes::hex;
using amfbytes::u29;

// The decode error, or empty when the bytes decoded.
QString decodeError(const QByteArray &bytes, const CodecOptions &options = {})
{
    QString error;
    const std::optional<Value> v = decodeAmf3(bytes, options, &error);
    if (v) {
        // A decoded graph may refer to itself, and reference counts alone would not free such a
        // loop, so it is taken apart before the value goes.
        breakCycles(*v);
        return QString();
    }
    // Callers read an empty text as success, so a failure without a message still has to return
    // something.
    return error.isEmpty() ? QStringLiteral("(no reason given)") : error;
}

// 07 marks an inline object with inline, externalizable traits; 43 is the class name's length, 33
// << 1 | 1. The wrapper's body must follow.
const QByteArray listWrapper = hex("0a07" "43") + QByteArray("flex.messaging.io.ArrayCollection");

struct BadCase
{
    const char *name;
    QByteArray bytes;
    const char *reason; // part of the error
};

TEST(BadInput, GivesAnErrorWithItsReason)
{
    // Lengths and counts carry a flag in the low bit: set means inline, clear means a reference.
    // So 0602 is string reference 1, and ffffffff is 0x1FFFFFFF, an inline length of 268435455.
    // The huge counts must be refused by comparing them with the bytes left: the double vector
    // claims 4 items, 32 bytes, and has 2. In the case where the wrapper's body refers to an
    // object, the outer array takes slot 0 and the empty object slot 1, which 0902 then names.
    const BadCase cases[] = {
        {"empty", {}, "input ends"},
        {"truncated_double", hex("050000"), "8 bytes needed"},
        {"truncated_u29", hex("0481"), "input ends"},
        {"truncated_string", hex("0607") + "ab", "3 bytes needed"},
        {"unterminated_dynamic_object", hex("0a0b01" "0361" "0401"), "input ends"},
        {"string_reference_past_table", hex("0602"), "string reference 1 past a table of 0"},
        {"object_reference_past_table", hex("0903" "01" "0902"), "object reference 1 past a table of 1"},
        {"traits_reference_past_table", hex("0a05"), "traits reference 1 past a table of 0"},
        {"unknown_marker", hex("12"), "unknown marker 0x12"},
        {"unknown_externalizable", hex("0a07" "07") + "Foo" + hex("01"), "unknown externalizable class \"Foo\""},
        {"list_wrapper_body_not_array", listWrapper + hex("0401"), "list wrapper body is not an array"},
        {"list_wrapper_body_refers_to_object", hex("0905" "01" "0a0b0101") + listWrapper + hex("0902"),
         "not an array"},
        {"huge_string", hex("06ffffffff"), "268435455 bytes needed"},
        {"huge_xml", hex("0bffffffff"), "bytes needed"},
        {"huge_byte_array", hex("0cffffffff"), "bytes needed"},
        {"huge_array", hex("09ffffffff" "01"), "an array of 268435455 items cannot fit"},
        {"huge_traits", hex("0a") + u29(0x1FFFFFFB) + hex("01"), "a traits member list of"},
        {"huge_int_vector", hex("0dffffffff" "00"), "an int vector of"},
        {"huge_double_vector", hex("0f" "09" "00" "0000"), "a double vector of 4 items"},
        {"huge_object_vector", hex("10ffffffff" "00" "01"), "an object vector of"},
        {"huge_dictionary", hex("11ffffffff" "00"), "a dictionary of"},
        {"trailing_bytes", hex("040000"), "1 bytes after the value"},
        {"uuid_of_wrong_size", hex("0a07" "07") + "DSK" + hex("80" "01" "0c05abcd" "00" "00"), "16-byte UUID"},
        {"operation_not_a_number", hex("0a07" "07") + "DSC" + hex("00" "00" "01" "0603") + "x",
         "operation is not a number"},
    };
    for (const BadCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString error = decodeError(c.bytes);
        // The prefix also rules out decodeError's own fallback text, which would mean the decoder
        // gave no message.
        EXPECT_TRUE(error.startsWith(QLatin1String("AMF 3: "))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

// A graph with cycles through typed and generic objects and a list wrapper;
// every cut of it must fail cleanly, and nothing it built may leak.
TEST(BadInput, EveryTruncationFailsWithoutLeaking)
{
    auto root = amf::make<GenericObject>(QStringLiteral("t.Root"));
    auto child = amf::make<GenericObject>();
    child->setDynamic(true);
    child->setExtraMemberList({{QStringLiteral("parent"), Value(root)}, {QStringLiteral("when"), Value::date(3)}});
    // The second "text" is written as a string reference, so the cuts also fall around one of
    // those.
    auto list = makeList({Value(child), Value("text"), Value("text"), Value(QByteArray("bytes"))});
    list->dense.append(Value(list));
    root->setExtraMemberList({{QStringLiteral("children"), Value(list)}, {QStringLiteral("self"), Value(root)}});
    root->setSealedCount(2);
    const QByteArray bytes = encodeAmf3(Value(root));
    // The bytes are taken first, since breaking the cycles cuts links that the encoder has to
    // follow.
    breakCycles(Value(root));

    // The whole input must decode, or the failures below would prove nothing about the cuts.
    ASSERT_TRUE(decodeError(bytes).isEmpty());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const QString error = decodeError(bytes.left(n));
        EXPECT_FALSE(error.isEmpty()) << "prefix of " << n << " bytes decoded";
    }
}

TEST(BadInput, DeepNestingIsRefused)
{
    struct Level
    {
        const char *name;
        QByteArray open; // one level, its child follows
        // Stays empty where the child is the last thing in its level; a dynamic object still needs
        // the empty name that ends its members.
        QByteArray close = {};
    };
    const Level levels[] = {
        {"arrays", hex("0903" "01")},
        {"dynamic_objects", hex("0a0b01" "0361"), hex("01")},
        {"object_vectors", hex("1003" "00" "01")},
        {"dictionaries", hex("1103" "00" "01")},
        {"list_wrappers", listWrapper + hex("0903" "01")},
        {"object_proxies", hex("0a07" "3b") + QByteArray("flex.messaging.io.ObjectProxy")},
    };
    for (const Level &level : levels) {
        SCOPED_TRACE(level.name);
        // The closing bytes can be left out: the limit of 1024 is met long before the innermost
        // null is reached.
        const QByteArray deep = level.open.repeated(10000) + hex("01");
        EXPECT_TRUE(decodeError(deep).contains(QLatin1String("nested deeper than 1024")));

        // The limit is the option's.
        const QByteArray twenty = level.open.repeated(20) + hex("01") + level.close.repeated(20);
        CodecOptions tight;
        tight.maxDepth = 10;
        EXPECT_FALSE(decodeError(twenty, tight).isEmpty());
        CodecOptions roomy;
        roomy.maxDepth = 45; // the list wrapper counts twice
        EXPECT_TRUE(decodeError(twenty, roomy).isEmpty()) << decodeError(twenty, roomy).toStdString();
    }
}

// Objects that each refer to the one before: flat on the wire, a chain in
// memory. A reference adds no nesting, so any length reads, and the chain is
// released without recursing once per link.
TEST(BadInput, ChainThroughReferencesReadsAndIsReleased)
{
    // Slot 0 is the array itself, so item n sits in slot n. The object in slot 2 holds 0a02, a
    // reference to slot 1.
    const auto chain = [](int n) {
        QByteArray bytes = hex("09") + u29(std::uint32_t(n) << 1 | 1) + hex("01");
        bytes += hex("0a13" "01" "0370" "01"); // slot 1: {p: null}, sealed traits 0
        for (int slot = 2; slot <= n; ++slot)
            bytes += hex("0a01" "0a") + u29(std::uint32_t(slot - 1) << 1);
        return bytes;
    };
    // Both lengths are far above the depth limit of 8; the longer one would also exhaust a typical
    // stack if release recursed per link.
    for (const int n : {200, 300000}) {
        SCOPED_TRACE(n);
        CodecOptions tight;
        tight.maxDepth = 8;
        QString error;
        std::optional<Value> v = decodeAmf3(chain(n), tight, &error);
        ASSERT_TRUE(v) << error.toStdString();
        const ArrayPtr items = v->toArray();
        ASSERT_EQ(items->dense.size(), n);
        // After the array is cleared this pointer holds the last object, and through it the whole
        // chain, until the pass ends.
        const auto last = items->dense.last().as<GenericObject>();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->extraMember(QStringLiteral("p")).toObject(), items->dense[n - 2].toObject());
        // Dropping the array alone must not hold the chain up by one link.
        items->dense.clear();
    }
}

TEST(BadInput, RandomBytesNeverBreakTheCodec)
{
    // A fixed seed makes a failing input come back on the next run.
    QRandomGenerator random(20240607);
    int errors = 0;
    const int runs = 20000;
    for (int i = 0; i < runs; ++i) {
        // 1 to 48 bytes: byte 0 is overwritten below, so the input must not be empty.
        QByteArray bytes(1 + random.bounded(48), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        // Mostly valid markers at the start, so the decoder gets past byte 0.
        bytes[0] = char(random.bounded(0x12));
        const QString failure = amf::fuzz::runInput(bytes.constData(), size_t(bytes.size()));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString() << " for " << bytes.toHex(' ').toStdString();
        if (!decodeError(bytes).isEmpty())
            ++errors;
    }
    // More than 16000 of the 20000 inputs must be refused, which a decoder that accepts nearly
    // anything would not manage.
    EXPECT_GT(errors, runs * 8 / 10);
}

} // namespace
