#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <iterator>
#include <memory>
#include <variant>

namespace amf {

class Object;
class Value;
struct Array;
struct Vector;
struct Dictionary;

using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;
using VectorPtr = std::shared_ptr<Vector>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

// One AMF 3 value. Scalars are held by value; arrays, objects, vectors and
// dictionaries are reference types on the wire (they take a slot in the object
// reference table), so they are shared here too.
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

    Value() = default; // undefined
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
    Value(ArrayPtr a);
    Value(ObjectPtr o);
    Value(VectorPtr v);
    Value(DictionaryPtr d);
    template<class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o)
        : Value(ObjectPtr(std::move(o)))
    {}

    static Value date(double msSinceEpoch);
    static Value xmlDocument(const QString &xml);
    static Value xml(const QString &xml);

    Type type() const { return typeOf(m_data.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Null or undefined: "absent" for every reader of records.
    bool isNullish() const { return m_data.index() <= 1; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isByteArray() const { return type() == Type::ByteArray; }
    bool isDate() const { return type() == Type::Date; }

    bool toBool() const; // false unless Bool true
    std::int32_t toInt() const; // Integer, or a finite Double truncated; else 0
    double toDouble() const; // Integer, Double or Date; else NaN
    QString toString() const; // String, XmlDocument or Xml text; else a null QString
    // The text held, read in place (no copy); null when toString() would be.
    const QString *stringData() const;
    QByteArray toByteArray() const;
    ArrayPtr toArray() const;
    ObjectPtr toObject() const;
    VectorPtr toVector() const;
    DictionaryPtr toDictionary() const;
    template<class T>
    std::shared_ptr<T> as() const
    {
        return std::dynamic_pointer_cast<T>(toObject());
    }

    // Structural equality for scalars; identity for reference types.
    bool operator==(const Value &other) const;
    bool operator!=(const Value &other) const { return !(*this == other); }

private:
    // The alternative held gives the type: no separate tag, so that a value
    // takes 32 bytes (a text's size plus the index).
    struct NullTag
    {
        bool operator==(const NullTag &) const { return true; }
    };
    struct DateMs
    {
        double ms;
        bool operator==(const DateMs &o) const { return ms == o.ms; }
    };
    struct XmlDocumentText
    {
        QString text;
        bool operator==(const XmlDocumentText &o) const { return text == o.text; }
    };
    struct XmlText
    {
        QString text;
        bool operator==(const XmlText &o) const { return text == o.text; }
    };
    using Storage = std::variant<std::monostate, NullTag, bool, std::int32_t, double, DateMs, QString, XmlDocumentText,
                                 XmlText, QByteArray, ArrayPtr, ObjectPtr, VectorPtr, DictionaryPtr>;
    static constexpr Type typeOf(std::size_t index)
    {
        constexpr Type types[] = {Type::Undefined, Type::Null,   Type::Bool,  Type::Integer,   Type::Double,
                                  Type::Date,      Type::String, Type::XmlDocument, Type::Xml, Type::ByteArray,
                                  Type::Array,     Type::Object, Type::Vector, Type::Dictionary};
        return index < std::size(types) ? types[index] : Type::Undefined;
    }
    Storage m_data;
};

// Containers release what they hold without recursing: a long chain of
// objects that each hold the next one is freed in a loop, not on the stack.

// An AMF 3 array: a dense part and an ordered associative part. `wrapped`
// marks a collection that travels inside the remoting runtime's list wrapper
// (an externalizable object whose body is this array).
struct Array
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

struct Vector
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

struct Dictionary
{
    Dictionary() = default;
    Dictionary(const Dictionary &) = default;
    Dictionary &operator=(const Dictionary &) = default;
    ~Dictionary();

    bool weakKeys = false;
    QList<QPair<Value, Value>> entries;
};

} // namespace amf
