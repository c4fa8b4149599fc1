#include "AmfBytes.h"
#include "platform/amf/Codec.h"

#include <gtest/gtest.h>

using namespace amf;
using amfbytes::hex;

namespace {

// Three rows of class "P" with sealed x and y, then one dynamic member z
// (the same name on every row): the rows share one shape.
QByteArray threeRows()
{
    return hex("0907" "01"
               "0a2b" "0350" "0378" "0379" "0401" "0402" "037a" "0403" "01"
               "0a01" "0411" "0412" "06" "0413" "01"
               "0a01" "0421" "0422" "06" "0423" "01");
}

QList<QPair<QString, Value>> members(const Value &row)
{
    return row.toObject()->extraMemberList();
}

QList<QPair<QString, Value>> expected(int x, int y, int z)
{
    return {{QStringLiteral("x"), Value(x)}, {QStringLiteral("y"), Value(y)}, {QStringLiteral("z"), Value(z)}};
}

} // namespace

// Decoded rows share their member names; a change to one row, in place or
// to its layout, stays in that row, and each row goes back as it now is.
TEST(CompactObjects, ChangesToOneRowStayInIt)
{
    const std::optional<Value> list = decodeAmf3(threeRows());
    ASSERT_TRUE(list && list->isArray());
    const QList<Value> rows = list->toArray()->dense;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(members(rows[0]), expected(1, 2, 3));
    EXPECT_EQ(members(rows[1]), expected(0x11, 0x12, 0x13));
    EXPECT_EQ(members(rows[2]), expected(0x21, 0x22, 0x23));

    rows[0].toObject()->setExtraMember(QStringLiteral("y"), Value(20)); // in place
    rows[1].toObject()->appendExtraMember(QStringLiteral("w"), Value(true)); // new layout
    rows[2].toObject()->removeExtraMember(QStringLiteral("x")); // a sealed one goes

    EXPECT_EQ(members(rows[0]), expected(1, 20, 3));
    auto withW = expected(0x11, 0x12, 0x13);
    withW.append({QStringLiteral("w"), Value(true)});
    EXPECT_EQ(members(rows[1]), withW);
    EXPECT_EQ(members(rows[2]), (QList<QPair<QString, Value>>{{QStringLiteral("y"), Value(0x22)},
                                                              {QStringLiteral("z"), Value(0x23)}}));
    const auto third = rows[2].as<GenericObject>();
    EXPECT_EQ(third->sealedCount(), 1);
    EXPECT_EQ(rows[0].as<GenericObject>()->sealedCount(), 2);

    // Re-encoded and read again, each row holds what it was given.
    const std::optional<Value> again = decodeAmf3(encodeAmf3(*list));
    ASSERT_TRUE(again);
    const QList<Value> back = again->toArray()->dense;
    ASSERT_EQ(back.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(members(back[i]), members(rows[i])) << "row " << i;
}

// A row cut short by the end of the input still fails cleanly, and a row
// read while a long list claims most of the bytes left keeps all its members.
TEST(CompactObjects, RowsNearTheEndOfTheInputKeepAllTheirMembers)
{
    // 40 rows of {a, b, c} sealed: the list's count claims 40 of the bytes left.
    QByteArray bytes = hex("0951" "01" "0a33" "01" "0361" "0362" "0363" "0401" "0402" "0403");
    for (int i = 1; i < 40; ++i)
        bytes += hex("0a01" "0404" "0405" "0406");
    const std::optional<Value> list = decodeAmf3(bytes);
    ASSERT_TRUE(list);
    const QList<Value> rows = list->toArray()->dense;
    ASSERT_EQ(rows.size(), 40);
    EXPECT_EQ(rows.last().toObject()->extraMemberList(),
              (QList<QPair<QString, Value>>{{QStringLiteral("a"), Value(4)},
                                            {QStringLiteral("b"), Value(5)},
                                            {QStringLiteral("c"), Value(6)}}));
    EXPECT_EQ(encodeAmf3(*list), bytes);

    QString error;
    EXPECT_FALSE(decodeAmf3(bytes.left(bytes.size() - 1), {}, &error));
    EXPECT_FALSE(error.isEmpty());

    // A row with more dynamic members than the one before it: those past
    // its room keep their names and order.
    const QByteArray growing = hex("0905" "01" "0a0b01" "0361" "0401" "01" "0a01" "00" "0402" "0362" "0403" "0363"
                                   "0404" "01");
    const std::optional<Value> two = decodeAmf3(growing);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->toArray()->dense.value(1).toObject()->extraMemberList(),
              (QList<QPair<QString, Value>>{{QStringLiteral("a"), Value(2)},
                                            {QStringLiteral("b"), Value(3)},
                                            {QStringLiteral("c"), Value(4)}}));
    EXPECT_EQ(encodeAmf3(*two), growing);
}

// A value holds a text or byte array without the QString or QByteArray it
// came in, whatever that was: its own block, a view past the block's start,
// characters it did not own, null or empty.
TEST(CompactValues, TextsAndBytesKeepWhatTheyWere)
{
    QString shifted = QStringLiteral("xx-dépôt");
    shifted.detach();
    shifted.remove(0, 3); // the characters now start past the block's start
    const QString literal = QStringLiteral("Livré");
    static const char16_t raw[] = u"brut";
    const QString rawText = QString::fromRawData(reinterpret_cast<const QChar *>(raw), 4);

    struct Case
    {
        const char *name;
        QString text;
    };
    const Case cases[] = {
        {"own block", QString::fromUtf8("Vénissieux")},
        {"past the start", shifted},
        {"literal", literal},
        {"raw data", rawText},
        {"empty", QStringLiteral("")},
        {"null", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Value v;
        {
            QString held = c.text;
            v = Value(std::move(held));
        }
        const Value copy = v;
        EXPECT_EQ(v.toString(), c.text);
        EXPECT_EQ(v.toString().isNull(), c.text.isNull());
        EXPECT_EQ(copy.stringView(), QStringView(c.text));
        EXPECT_TRUE(v.isString());
        EXPECT_EQ(Value::xml(c.text).toString(), c.text);
    }

    QByteArray bytes("\x00\x01\x02zz", 5);
    bytes.remove(0, 1);
    const Value b(bytes);
    bytes.fill('!');
    EXPECT_EQ(b.toByteArray(), QByteArray("\x01\x02zz", 4));
    EXPECT_TRUE(Value(QByteArray()).toByteArray().isNull());
    EXPECT_FALSE(Value(QByteArray("")).toByteArray().isNull());
    EXPECT_EQ(sizeof(Value), 16u);
}

// Containers are freed when their last holder goes, whichever kind of holder
// it is.
TEST(CompactValues, ContainersLiveAsLongAsTheirLastHolder)
{
    ArrayPtr a = makeArray({Value(1)});
    const Value held(a);
    Ptr<Array> second = held.toArray();
    EXPECT_EQ(a.use_count(), 3);
    a.reset();
    EXPECT_EQ(second.use_count(), 2);
    {
        const Value copy = held;
        EXPECT_EQ(second.use_count(), 3);
    }
    EXPECT_EQ(second.use_count(), 2);
    EXPECT_EQ(second->dense.value(0), Value(1));
}

// The encoder gives every container and text the slot the reader will give
// it, whether it looked it up or not: a container with one holder is not
// looked up, and texts past the table's cap are not kept.
TEST(EncoderTables, ReferencesNameTheRightValueAfterSlotsTakenWithoutLookUp)
{
    auto once = make<GenericObject>();
    once->appendExtraMember(QStringLiteral("n"), Value(1));
    auto twice = make<GenericObject>();
    twice->appendExtraMember(QStringLiteral("n"), Value(2));
    auto list = makeArray({Value(ObjectPtr(once)), Value(ObjectPtr(twice)), Value(ObjectPtr(twice))});
    once.reset();
    const std::optional<Value> back = decodeAmf3(encodeAmf3(Value(list)));
    ASSERT_TRUE(back);
    const QList<Value> items = back->toArray()->dense;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].toObject()->extraMember(QStringLiteral("n")), Value(1));
    EXPECT_EQ(items[1].toObject()->extraMember(QStringLiteral("n")), Value(2));
    EXPECT_EQ(items[2].toObject(), items[1].toObject());

    // 40,000 distinct texts, then each again: past the cap some go inline
    // again, and every reference still names its own text.
    QList<Value> texts;
    for (int i = 0; i < 40000; ++i)
        texts.append(Value(QStringLiteral("t%1").arg(i)));
    for (int i = 0; i < 40000; ++i)
        texts.append(Value(QStringLiteral("t%1").arg(i)));
    const QByteArray bytes = encodeAmf3(Value(makeArray(texts)));
    const std::optional<Value> read = decodeAmf3(bytes);
    ASSERT_TRUE(read);
    const QList<Value> got = read->toArray()->dense;
    ASSERT_EQ(got.size(), texts.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i].toString(), texts[i].toString()) << "item " << i;
    // The early texts that the table kept go back as references.
    const QByteArray firstHalf = encodeAmf3(Value(makeArray(texts.mid(0, 40000))));
    EXPECT_LT(bytes.size(), 2 * firstHalf.size());
}
