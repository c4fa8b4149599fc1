#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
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

    Type type() const { return m_type; }
    bool isUndefined() const { return m_type == Type::Undefined; }
    bool isNull() const { return m_type == Type::Null; }
    // Null or undefined: "absent" for every reader of records.
    bool isNullish() const { return m_type == Type::Null || m_type == Type::Undefined; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isDouble() const { return m_type == Type::Double; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Double; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }
    bool isByteArray() const { return m_type == Type::ByteArray; }
    bool isDate() const { return m_type == Type::Date; }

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
    using Storage = std::variant<std::monostate, bool, std::int32_t, double, QString, QByteArray,
                                 ArrayPtr, ObjectPtr, VectorPtr, DictionaryPtr>;
    Type m_type = Type::Undefined;
    Storage m_data;
};

// An AMF 3 array: a dense part and an ordered associative part. `wrapped`
// marks a collection that travels inside the remoting runtime's list wrapper
// (an externalizable object whose body is this array).
struct Array
{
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
    enum class Kind : std::uint8_t { Int, UInt, Double, Object };
    Kind kind = Kind::Object;
    bool fixed = false;
    QString objectTypeName; // Kind::Object only
    QList<Value> items; // Integer for Int, Double for UInt and Double, anything for Object
};

struct Dictionary
{
    bool weakKeys = false;
    QList<QPair<Value, Value>> entries;
};

} // namespace amf
