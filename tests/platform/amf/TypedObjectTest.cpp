/*
 * Round-trips records with typed fields through the AMF3 codec, with and without a registry that
 * maps class names to them. The fixture registers Stop and Route, and makeRoute() builds a cyclic
 * graph that covers the field kinds and their unset values. Decoding with the fixture's options
 * gives records, while decoding without them gives GenericObject values that must encode back to
 * the same bytes. Other tests feed hand-written bytes with unknown and mistyped members, or count
 * names in the output to see that class traits are shared.
 */
#include "platform/amf/Codec.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

using namespace amf;

namespace {

// Stop and Route hold pointers to each other, so one has to be declared ahead.
class Route;

class Stop : public RecordOf<Stop>
{
public:
    QString name;
    std::int32_t rank = 0;
    // NaN stands for a weight that was not set; it has to be tested with std::isnan, as NaN
    // compares unequal to itself.
    double weight = std::nan("");
    bool done = false;
    QByteArray photo;
    ArrayPtr tags;
    amf::Ptr<Route> route;

    // Defined below, once Route, which one of the fields points to, is complete.
    static const FieldTable &table();
};

class Route : public RecordOf<Route>
{
public:
    QString label;
    ArrayPtr stops;
    amf::Ptr<Stop> first;
    // A Value field takes whatever kind of value arrives, so it has no mistyped case.
    Value anything;

    static const FieldTable &table();
};

const FieldTable &Stop::table()
{
    static const FieldTable t{field("name", &Stop::name),   field("rank", &Stop::rank),
                              field("weight", &Stop::weight), field("done", &Stop::done),
                              field("photo", &Stop::photo), field("tags", &Stop::tags),
                              field("route", &Stop::route)};
    return t;
}

const FieldTable &Route::table()
{
    // The order matters on the wire: decoded without the registry, the first sealed member is
    // label.
    static const FieldTable t{field("label", &Route::label), field("stops", &Route::stops),
                              field("first", &Route::first), field("anything", &Route::anything)};
    return t;
}

class TypedObjects : public testing::Test
{
protected:
    TypedObjects()
    {
        registry.add<Stop>(QStringLiteral("test.Stop"));
        registry.add<Route>(QStringLiteral("test.Route"));
        // The options keep a pointer, not a copy. The registry is declared before them in the
        // fixture, so it outlives them.
        options.registry = &registry;
    }

    // A route whose stops point back at it: a cycle through typed fields.
    amf::Ptr<Route> makeRoute()
    {
        // Each stop holds the route that holds it, so reference counts alone would not free the
        // graph; tests end by passing it to breakCycles().
        auto route = amf::make<Route>();
        route->label = QStringLiteral("Tournée 7");
        auto a = amf::make<Stop>();
        // AMF3 integers are 29-bit two's complement, so -3 travels as 0x1FFFFFFD and its sign must
        // be restored on reading.
        a->rank = -3;
        a->done = true;
        // The length is given because the first byte is zero, where a plain C string would end.
        a->photo = QByteArray("\x00\xff\x10", 3);
        a->tags = makeList({Value("fragile"), Value(12), Value::null()});
        a->route = route;
        auto b = amf::make<Stop>();
        // Empty but not null, unlike the name of the first stop, which is left unset; the two must
        // stay distinct after decoding.
        b->name = QStringLiteral("");
        b->rank = 1 << 29; // beyond 29 bits: travels as a double
        b->weight = 2.5;
        b->tags = makeArray({});
        // A named entry, beside an empty dense part, checks that string keys survive in an array
        // that is not wrapped.
        b->tags->associative.append({QStringLiteral("k"), Value("v")});
        b->route = route;
        route->stops = makeList({Value(a), Value(b)});
        // The same object as the first element of stops, so it must come back as one object held
        // twice.
        route->first = a;
        route->anything = Value::date(1.5e12);
        return route;
    }

    ClassRegistry registry;
    CodecOptions options;
};

TEST_F(TypedObjects, GraphWithCycleSurvivesEncodeThenDecode)
{
    const auto route = makeRoute();
    const QByteArray bytes = encodeAmf3(Value(route), options);
    QString error;
    const std::optional<Value> decoded = decodeAmf3(bytes, options, &error);
    ASSERT_TRUE(decoded) << error.toStdString();

    const auto back = decoded->as<Route>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, QStringLiteral("Tournée 7"));
    EXPECT_TRUE(back->anything.isDate());
    EXPECT_EQ(back->anything.toDouble(), 1.5e12);
    ASSERT_TRUE(back->stops);
    EXPECT_TRUE(back->stops->wrapped);
    ASSERT_EQ(back->stops->dense.size(), 2);

    const auto a = back->stops->dense[0].as<Stop>();
    const auto b = back->stops->dense[1].as<Stop>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(back->first, a); // the same object, not a copy
    EXPECT_EQ(a->route, back); // the cycle
    EXPECT_EQ(b->route, back);

    EXPECT_TRUE(a->name.isNull()); // absent stays absent
    EXPECT_FALSE(b->name.isNull()); // "" stays ""
    EXPECT_TRUE(b->name.isEmpty());
    EXPECT_EQ(a->rank, -3);
    EXPECT_EQ(b->rank, 1 << 29);
    EXPECT_TRUE(std::isnan(a->weight));
    EXPECT_EQ(b->weight, 2.5);
    EXPECT_TRUE(a->done);
    EXPECT_FALSE(b->done);
    EXPECT_EQ(a->photo, QByteArray("\x00\xff\x10", 3));
    EXPECT_TRUE(b->photo.isNull());
    ASSERT_TRUE(a->tags);
    EXPECT_TRUE(a->tags->wrapped);
    EXPECT_EQ(a->tags->dense, (QList<Value>{Value("fragile"), Value(12), Value::null()}));
    ASSERT_TRUE(b->tags);
    EXPECT_FALSE(b->tags->wrapped);
    EXPECT_EQ(b->tags->value(QStringLiteral("k")), Value("v"));
    // Every member found a field of its type, so none is left over as an extra.
    EXPECT_TRUE(a->extraMemberList().isEmpty());
    EXPECT_TRUE(back->extraMemberList().isEmpty());

    // Encoding the decoded graph gives the same bytes: nothing was lost.
    EXPECT_EQ(encodeAmf3(*decoded, options), bytes);

    // Done after the last comparison, since breaking the cycles changes the graphs.
    breakCycles(*decoded);
    breakCycles(Value(route));
}

TEST_F(TypedObjects, UnregisteredAliasesDecodeGenericAndGoBackUnchanged)
{
    const auto route = makeRoute();
    const QByteArray bytes = encodeAmf3(Value(route), options);

    const std::optional<Value> generic = decodeAmf3(bytes); // no registry
    ASSERT_TRUE(generic);
    const auto g = generic->as<GenericObject>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->className(), QStringLiteral("test.Route"));
    EXPECT_FALSE(g->isDynamic());
    EXPECT_EQ(g->sealedCount(), 4);
    // A generic object has no typed fields, so its sealed members are found in the extra list, in
    // wire order.
    ASSERT_EQ(g->extraMemberList().size(), 4);
    EXPECT_EQ(g->extraMemberList()[0].first, QStringLiteral("label"));
    EXPECT_EQ(g->extraMember(QStringLiteral("label")), Value(QStringLiteral("Tournée 7")));
    const ArrayPtr stops = g->extraMember(QStringLiteral("stops")).toArray();
    ASSERT_TRUE(stops);
    const auto stop = stops->dense.value(0).as<GenericObject>();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->className(), QStringLiteral("test.Stop"));
    // Compares with g itself: the cycle must also close between generic objects.
    EXPECT_EQ(stop->extraMember(QStringLiteral("route")).toObject(), g);
    EXPECT_EQ(g->extraMember(QStringLiteral("first")).toObject(), stop);

    // No options are needed here, since the generic objects carry their class names and sealed
    // layout themselves.
    EXPECT_EQ(encodeAmf3(*generic), bytes);

    breakCycles(*generic);
    breakCycles(Value(route));
}

TEST_F(TypedObjects, UnknownAndMistypedMembersAreKept)
{
    // A test.Stop whose sealed members are name, zone (unknown) and rank
    // (given a text), with a dynamic member note.
    QByteArray bytes = QByteArray::fromHex("0a3b") + QByteArray("\x13test.Stop", 10);
    // The object header above, 0x3B, is binary 0011 1011: inline object, inline traits, dynamic,
    // and 0x3B >> 4 = 3 sealed members. Their names follow, each led by its length: 0x09 is 4 << 1
    // | 1, an inline text of 4 bytes.
    bytes += QByteArray::fromHex("096e616d65" "097a6f6e65" "097261") + "nk";
    // The sealed values come in the order of the names: 06 marks a string and 07 is 3 << 1 | 1,
    // its length of 3.
    bytes += QByteArray::fromHex("0607") + "Nid";
    bytes += QByteArray::fromHex("0603") + "B";
    bytes += QByteArray::fromHex("0607") + "abc";
    // The dynamic part: the name note, integer marker 04 with value 1, then the empty name 01 that
    // ends the object.
    bytes += QByteArray::fromHex("096e6f7465" "0401" "01");

    QString error;
    const std::optional<Value> v = decodeAmf3(bytes, options, &error);
    ASSERT_TRUE(v) << error.toStdString();
    const auto stop = v->as<Stop>();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->name, QStringLiteral("Nid"));
    // The text does not fit an integer field, so rank keeps its default and "abc" goes to the
    // extras.
    EXPECT_EQ(stop->rank, 0);
    const QList<QPair<QString, Value>> extras{
        {QStringLiteral("zone"), Value("B")}, {QStringLiteral("rank"), Value("abc")}, {QStringLiteral("note"), Value(1)}};
    EXPECT_EQ(stop->extraMemberList(), extras);

    // Written back: the declared fields as sealed members (a mistyped value
    // in its field's place, so that no name goes twice), the rest dynamic.
    const std::optional<Value> again = decodeAmf3(encodeAmf3(*v, options), options, &error);
    ASSERT_TRUE(again) << error.toStdString();
    const auto stop2 = again->as<Stop>();
    ASSERT_TRUE(stop2);
    EXPECT_EQ(stop2->name, QStringLiteral("Nid"));
    // Writing back moves rank into the sealed part and zone into the dynamic one, so the order of
    // the extras can change. Sorting by name, unique here, compares the content alone.
    auto sorted = [](QList<QPair<QString, Value>> members) {
        std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        return members;
    };
    EXPECT_EQ(sorted(stop2->extraMemberList()), sorted(extras));

    // Without the registry the same bytes keep their layout.
    const std::optional<Value> generic = decodeAmf3(bytes);
    ASSERT_TRUE(generic);
    const auto g = generic->as<GenericObject>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sealedCount(), 3);
    EXPECT_TRUE(g->isDynamic());
    EXPECT_EQ(encodeAmf3(*generic), bytes);
}

TEST_F(TypedObjects, RecordsOfOneClassShareTraits)
{
    auto list = makeList();
    for (int i = 0; i < 3; ++i) {
        auto s = amf::make<Stop>();
        s->rank = i;
        list->dense.append(Value(s));
    }
    const QByteArray bytes = encodeAmf3(Value(list), options);
    // Three records but one copy of each name: the later ones refer to the traits the first wrote.
    EXPECT_EQ(bytes.count("test.Stop"), 1);
    EXPECT_EQ(bytes.count("weight"), 1);
    // One with extra members has dynamic traits of its own.
    auto odd = amf::make<Stop>();
    // A member outside the field table needs the dynamic flag, which the traits of the other three
    // lack.
    odd->setExtraMember(QStringLiteral("x"), Value(1));
    list->dense.append(Value(odd));
    const QByteArray more = encodeAmf3(Value(list), options);
    EXPECT_EQ(more.count("test.Stop"), 1); // the class name string is referenced
    const std::optional<Value> back = decodeAmf3(more, options);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->toArray()->dense.size(), 4);
    EXPECT_EQ(back->toArray()->dense[2].as<Stop>()->rank, 2);
    EXPECT_EQ(back->toArray()->dense[3].as<Stop>()->extraMember(QStringLiteral("x")), Value(1));
}

} // namespace
