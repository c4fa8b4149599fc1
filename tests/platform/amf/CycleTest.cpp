/*
 * Checks that decoded graphs with reference cycles are freed once nothing outside holds them, and
 * that a part kept from a dropped answer stays whole. Hand-built graphs are encoded and then taken
 * apart, so that the graph a test observes is the one the decoder made. The measure is
 * detail::watchedContainerCount(), a count shared between tests, so values must be let go before a
 * test ends. CycleTest runs its tests over the graphs in cycleCases, while the CycleWatchTest ones
 * pin down counts and holders at each release.
 */
#include "platform/amf/Amf3Format.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Object.h"
#include "platform/amf/Record.h"

#include <gtest/gtest.h>

#include <functional>

using namespace amf;

namespace {

GenericObjectPtr object(const char *className)
{
    return make<GenericObject>(QString::fromLatin1(className));
}

// Graphs with a cycle, built by hand; their bytes are what is decoded.
struct CycleCase
{
    const char *name;
    std::function<Value()> build;
};

const CycleCase cycleCases[] = {
    {"object holding itself",
     [] {
         auto self = object("t.Self");
         self->appendExtraMember(QStringLiteral("me"), Value(self));
         return Value(self);
     }},
    {"two objects holding each other in a list",
     [] {
         auto a = object("t.Pair");
         auto b = object("t.Pair");
         a->appendExtraMember(QStringLiteral("other"), Value(b));
         b->appendExtraMember(QStringLiteral("other"), Value(a));
         return Value(makeList({Value(a), Value(b)}));
     }},
    {"list of a plain object then objects holding themselves",
     [] {
         // The plain one is let go last, when only garbage is left.
         auto list = makeArray({Value(object("t.Plain"))});
         // Three separate cycles follow the plain object, so the last element of the list is one
         // that holds itself.
         for (int i = 0; i < 3; ++i) {
             auto self = object("t.Self");
             self->appendExtraMember(QStringLiteral("me"), Value(self));
             list->dense.append(Value(self));
         }
         return Value(list);
     }},
    {"child holding its parent array",
     [] {
         auto parent = makeArray();
         auto child = object("");
         child->appendExtraMember(QStringLiteral("parent"), Value(parent));
         // Closes the cycle through an array: the array holds the child as an element, the child
         // holds the array as a member.
         parent->dense.append(Value(child));
         return Value(parent);
     }},
    {"dictionary holding itself as a key",
     [] {
         auto d = make<Dictionary>();
         // The key alone closes the cycle; the value 1 plays no part in it.
         d->entries.append({Value(d), Value(1)});
         return Value(d);
     }},
};

// Encodes before breaking the cycles, since breaking them cuts links that the bytes must contain.
// Without the break, the hand-built graph would be kept alive by its own reference counts.
QByteArray bytesOf(const CycleCase &c)
{
    const Value built = c.build();
    QByteArray bytes = encodeAmf3(built);
    breakCycles(built);
    return bytes;
}

class CycleTest : public ::testing::TestWithParam<CycleCase>
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so a case does not run on top of
    // containers left by an earlier one.
    void SetUp() override { ASSERT_EQ(detail::watchedContainerCount(), 0); }
    // Whatever a test let go is gone whole, cycles included.
    void TearDown() override { EXPECT_EQ(detail::watchedContainerCount(), 0); }
};

TEST_P(CycleTest, AnswerGoesWithItsLastHolder)
{
    std::optional<Value> v = decodeAmf3(bytesOf(GetParam()));
    ASSERT_TRUE(v);
    // Without this check, the zero expected in TearDown would also be met by a decoder that
    // watched nothing.
    EXPECT_GT(detail::watchedContainerCount(), 0);
    v.reset();
}

TEST_P(CycleTest, PartKeptOutlivesTheAnswerWhole)
{
    std::optional<Value> v = decodeAmf3(bytesOf(GetParam()));
    ASSERT_TRUE(v);
    // The deepest container, as a screen would keep one row.
    Value kept = *v;
    // At most three steps, since following a cycle has no end. For the pair the walk goes list, b,
    // a, b; for the parent array it goes array, child, array, child.
    for (int i = 0; i < 3; ++i) {
        Value next;
        if (const Object *o = kept.objectData(); o && o->extraCount() > 0)
            next = o->extraValue(0);
        else if (const Array *a = kept.arrayData(); a && !a->dense.isEmpty())
            next = a->dense.last();
        // A plain value, or the empty one when neither branch ran, ends the walk with the last
        // container found.
        if (!next.isArray() && !next.isObject())
            break;
        kept = next;
    }
    const QByteArray before = encodeAmf3(kept);
    v.reset();
    // Still whole: it encodes as it did with the answer around it.
    EXPECT_EQ(encodeAmf3(kept), before);
    // Dropping the answer must not end the watch on a part that is still held, or its cycle would
    // leak later.
    EXPECT_GT(detail::watchedContainerCount(), 0);
    // Lets go of the last outside holder, so that TearDown can expect zero.
    kept = Value();
}

INSTANTIATE_TEST_SUITE_P(Cycles, CycleTest, ::testing::ValuesIn(cycleCases),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             // GoogleTest does not accept spaces in a test name: "object holding
                             // itself" becomes object_holding_itself.
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// A record whose typed field holds another record, itself included.
class Node : public RecordOf<Node>
{
public:
    QString name;
    Ptr<Node> next;

    static const FieldTable &table()
    {
        // Built on the first call and shared by all nodes; the texts are the member names on the
        // wire.
        static const FieldTable t{field("name", &Node::name), field("next", &Node::next)};
        return t;
    }
};

TEST(CycleWatchTest, RecordsHoldingEachOtherGoWithTheirLastHolder)
{
    ClassRegistry registry;
    registry.add<Node>(QStringLiteral("t.Node"));
    CodecOptions options;
    options.registry = &registry;
    QByteArray bytes;
    {
        auto a = make<Node>();
        auto b = make<Node>();
        a->name = QStringLiteral("a");
        b->name = QStringLiteral("b");
        a->next = b;
        b->next = a;
        bytes = encodeAmf3(Value(a), options);
        // Cuts the hand-built pair once its bytes are taken: b is then freed at the end of the
        // scope and lets go of a, so the final count speaks for the decoded pair.
        a->next.reset();
    }
    std::optional<Value> v = decodeAmf3(bytes, options);
    ASSERT_TRUE(v);
    // From here the second node is held from outside, and the first one only through its next
    // field.
    Ptr<Node> b = v->as<Node>()->next;
    v.reset();
    ASSERT_TRUE(b && b->next);
    EXPECT_EQ(b->next->name, "a");
    EXPECT_EQ(b->next->next, b);
    b.reset();
    EXPECT_EQ(detail::watchedContainerCount(), 0);
}

TEST(CycleWatchTest, RowHoldingItselfGoesWhenItsListLetsItGo)
{
    QByteArray bytes;
    {
        auto list = makeArray();
        for (int i = 0; i < 3; ++i) {
            auto row = object("t.Row");
            row->appendExtraMember(QStringLiteral("me"), Value(row));
            list->dense.append(Value(row));
        }
        bytes = encodeAmf3(Value(list));
        breakCycles(Value(list));
    }
    std::optional<Value> v = decodeAmf3(bytes);
    ASSERT_TRUE(v);
    // The rows are watched, the list is not.
    EXPECT_EQ(detail::watchedContainerCount(), 3);
    // The list was the row's last outside holder; what remains is the row's hold on itself, so it
    // must go at once and the count falls from 3 to 2.
    v->arrayData()->dense.removeFirst();
    EXPECT_EQ(detail::watchedContainerCount(), 2);
    v.reset();
    EXPECT_EQ(detail::watchedContainerCount(), 0);
}

TEST(CycleWatchTest, GraphWithoutCycleIsNotWatched)
{
    // The same object twice, each time complete: no cycle.
    auto shared = object("t.Shared");
    shared->appendExtraMember(QStringLiteral("n"), Value(1));
    const QByteArray bytes = encodeAmf3(Value(makeArray({Value(shared), Value(shared)})));
    std::optional<Value> v = decodeAmf3(bytes);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->arrayData()->dense.at(0), v->arrayData()->dense.at(1));
    EXPECT_EQ(detail::watchedContainerCount(), 0);
}

TEST(CycleWatchTest, PairLetGoByItsListStaysWhileHeldOutside)
{
    auto a = object("t.Pair");
    auto b = object("t.Pair");
    a->appendExtraMember(QStringLiteral("other"), Value(b));
    b->appendExtraMember(QStringLiteral("other"), Value(a));
    const Value built(makeArray({Value(a), Value(b)}));
    const QByteArray bytes = encodeAmf3(built);
    breakCycles(built);

    std::optional<Value> v = decodeAmf3(bytes);
    ASSERT_TRUE(v);
    // Keeps a from outside; b is then reachable only through a once the list is cleared.
    ObjectPtr first = v->arrayData()->dense.at(0).toObject();
    // The list lets go of both; each still holds the other.
    v->arrayData()->dense.clear();
    v.reset();
    ASSERT_TRUE(first);
    ObjectPtr second = first->extraValue(0).toObject();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->extraValue(0).objectData(), first.get());
    // The outside hold moves from a to b: a now lives only through b's member, yet neither may be
    // freed.
    first.reset();
    // Held from outside through the second.
    EXPECT_EQ(second->extraValue(0).toObject()->extraValue(0).objectData(), second.get());
    second.reset();
    EXPECT_EQ(detail::watchedContainerCount(), 0);
}

} // namespace
