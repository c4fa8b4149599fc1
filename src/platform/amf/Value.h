#pragma once

#include "Ptr.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <type_traits>

namespace amf {

using ObjectPtr = Ptr<Object>;
using ArrayPtr = Ptr<Array>;
using VectorPtr = Ptr<Vector>;
using DictionaryPtr = Ptr<Dictionary>;

// One AMF 3 value. Scalars are held by value; arrays, objects, vectors and
// dictionaries are reference types on the wire (they take a slot in the object
// reference table), so they are shared here too.
//
// A value takes 16 bytes: a word of payload (a scalar, a pointer to a shared
// container, or the shared block of a text or byte array), then the length,
// the offset of the characters in their block, and the type. A text is held
// as the QString it came as, only without the QString around it.
class Value
{
public:
    enum class Type : std::uint8_t {
        Undefined,
        Null,
        Bool, // false and true markers
        Integer, // 29-bit integer on the wire
        Double,
        String,
        XmlDocument, // legacy XML document marker
        Date, // milliseconds since the epoch, UTC
        Array,
        Object,
        Xml, // E4X XML marker
        ByteArray,
        Vector, // the four vector markers; see Vector::Kind
        Dictionary,
    };

    Value() noexcept = default; // undefined
    Value(const Value &other) noexcept;
    Value(Value &&other) noexcept;
    Value &operator=(const Value &other) noexcept;
    Value &operator=(Value &&other) noexcept;
    ~Value();

    static Value undefined() { return Value(); }
    static Value null();
    Value(bool b);
    Value(int i);
    Value(std::int64_t i); // kept as Integer when it fits 32 bits, else Double
    Value(double d);
    Value(const QString &s);
    Value(QString &&s);
    Value(const char *utf8);
    Value(const QByteArray &bytes); // a byte array
    Value(QByteArray &&bytes);
    Value(ArrayPtr a);
    Value(ObjectPtr o);
    Value(VectorPtr v);
    Value(DictionaryPtr d);
    template<class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(Ptr<T> o)
        : Value(ObjectPtr(std::move(o)))
    {}

    static Value date(double msSinceEpoch);
    static Value xmlDocument(const QString &xml);
    static Value xml(const QString &xml);

    Type type() const { return m_type; }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Null or undefined: "absent" for every reader of records.
    bool isNullish() const { return m_type <= Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isByteArray() const { return type() == Type::ByteArray; }
    bool isDate() const { return type() == Type::Date; }
    // String, XmlDocument or Xml: what toString() gives a text for.
    bool isText() const { return isTextType(m_type); }

    bool toBool() const; // false unless Bool true
    std::int32_t toInt() const; // Integer, or a finite Double truncated; else 0
    double toDouble() const; // Integer, Double or Date; else NaN
    QString toString() const; // String, XmlDocument or Xml text; else a null QString
    // The text held, read in place (no copy); null when toString() would be.
    QStringView stringView() const;
    QByteArray toByteArray() const;
    ArrayPtr toArray() const;
    ObjectPtr toObject() const;
    VectorPtr toVector() const;
    DictionaryPtr toDictionary() const;
    // The container held, read in place; null when it holds another type.
    Array *arrayData() const { return m_type == Type::Array ? m_u.array : nullptr; }
    Object *objectData() const { return m_type == Type::Object ? m_u.object : nullptr; }
    template<class T>
    Ptr<T> as() const
    {
        return Ptr<T>(dynamic_cast<T *>(objectData()));
    }

    // Whether this value is the one holder of the container it holds.
    bool isOnlyHolder() const
    {
        const detail::Counted *c = counted();
        return c && c->ownerCount() == 1;
    }

    // Structural equality for scalars; identity for reference types.
    bool operator==(const Value &other) const;
    bool operator!=(const Value &other) const { return !(*this == other); }

private:
    static constexpr bool isTextType(Type t)
    {
        return t == Type::String || t == Type::XmlDocument || t == Type::Xml;
    }
    bool holdsBlock() const { return isTextType(m_type) || m_type == Type::ByteArray; }
    bool holdsContainer() const
    {
        return m_type == Type::Array || m_type == Type::Object || m_type == Type::Vector
               || m_type == Type::Dictionary;
    }
    void setText(Type t, const QString &s);
    template<class Container>
    void take(Type t, Container &c);
    template<class T>
    void hold(Type type, T *&slot, Ptr<T> &&p);
    void copyFields(const Value &other) noexcept;
    void addShare() const noexcept;
    void dropShare() noexcept;
    const detail::Counted *counted() const noexcept;

    union Payload {
        const void *raw; // a text or byte array over data it does not own
        bool b;
        std::int32_t i;
        double d;
        QArrayData *block; // a text or byte array in a block of its own
        Array *array;
        Object *object;
        Vector *vector;
        Dictionary *dictionary;
    } m_u{};
    std::uint32_t m_size = 0; // length of a text (UTF-16 units) or byte array
    std::int16_t m_offset = 0; // where the characters start in their block, in units
    Type m_type = Type::Undefined;
    bool m_raw = false; // the payload is `raw`, not `block`
};

// Containers release what they hold without recursing: a long chain of
// objects that each hold the next one is freed in a loop, not on the stack.

// An AMF 3 array: a dense part and an ordered associative part. `wrapped`
// marks a collection that travels inside the remoting runtime's list wrapper
// (an externalizable object whose body is this array).
struct Array : detail::Counted
{
    Array() = default;
    Array(const Array &) = default;
    Array &operator=(const Array &) = default;
    ~Array();

    QList<Value> dense;
    QList<QPair<QString, Value>> associative;
    bool wrapped = false;

    Value value(const QString &key) const; // associative look-up; undefined when missing
};

ArrayPtr makeArray(QList<Value> dense = {});
// A collection as records carry it: the list wrapper around a dense array.
ArrayPtr makeList(QList<Value> items = {});

struct Vector : detail::Counted
{
    Vector() = default;
    Vector(const Vector &) = default;
    Vector &operator=(const Vector &) = default;
    ~Vector();

    enum class Kind : std::uint8_t { Int, UInt, Double, Object };
    Kind kind = Kind::Object;
    bool fixed = false;
    QString objectTypeName; // Kind::Object only
    QList<Value> items; // Integer for Int, Double for UInt and Double, anything for Object
};

struct Dictionary : detail::Counted
{
    Dictionary() = default;
    Dictionary(const Dictionary &) = default;
    Dictionary &operator=(const Dictionary &) = default;
    ~Dictionary();

    bool weakKeys = false;
    QList<QPair<Value, Value>> entries;
};

} // namespace amf
