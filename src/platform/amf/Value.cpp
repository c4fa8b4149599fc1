#include "Value.h"

#include "Object.h"

#include <cmath>
#include <limits>

namespace amf {

Value Value::null()
{
    Value v;
    v.m_type = Type::Null;
    return v;
}

Value::Value(bool b)
    : m_type(Type::Bool)
    , m_data(b)
{}

Value::Value(int i)
    : m_type(Type::Integer)
    , m_data(std::int32_t(i))
{}

Value::Value(std::int64_t i)
{
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
        m_type = Type::Integer;
        m_data = std::int32_t(i);
    } else {
        m_type = Type::Double;
        m_data = double(i);
    }
}

Value::Value(double d)
    : m_type(Type::Double)
    , m_data(d)
{}

Value::Value(const QString &s)
    : m_type(Type::String)
    , m_data(s)
{}

Value::Value(QString &&s)
    : m_type(Type::String)
    , m_data(std::move(s))
{}

Value::Value(const char *utf8)
    : m_type(Type::String)
    , m_data(QString::fromUtf8(utf8))
{}

Value::Value(const QByteArray &bytes)
    : m_type(Type::ByteArray)
    , m_data(bytes)
{}

Value::Value(ArrayPtr a)
{
    if (a) {
        m_type = Type::Array;
        m_data = std::move(a);
    } else {
        m_type = Type::Null;
    }
}

Value::Value(ObjectPtr o)
{
    if (o) {
        m_type = Type::Object;
        m_data = std::move(o);
    } else {
        m_type = Type::Null;
    }
}

Value::Value(VectorPtr v)
{
    if (v) {
        m_type = Type::Vector;
        m_data = std::move(v);
    } else {
        m_type = Type::Null;
    }
}

Value::Value(DictionaryPtr d)
{
    if (d) {
        m_type = Type::Dictionary;
        m_data = std::move(d);
    } else {
        m_type = Type::Null;
    }
}

Value Value::date(double msSinceEpoch)
{
    Value v;
    v.m_type = Type::Date;
    v.m_data = msSinceEpoch;
    return v;
}

Value Value::xmlDocument(const QString &xml)
{
    Value v(xml);
    v.m_type = Type::XmlDocument;
    return v;
}

Value Value::xml(const QString &xml)
{
    Value v(xml);
    v.m_type = Type::Xml;
    return v;
}

bool Value::toBool() const
{
    return m_type == Type::Bool && std::get<bool>(m_data);
}

std::int32_t Value::toInt() const
{
    if (m_type == Type::Integer)
        return std::get<std::int32_t>(m_data);
    if (m_type == Type::Double) {
        const double d = std::get<double>(m_data);
        if (std::isfinite(d) && d >= double(std::numeric_limits<std::int32_t>::min())
            && d <= double(std::numeric_limits<std::int32_t>::max()))
            return std::int32_t(d);
    }
    return 0;
}

double Value::toDouble() const
{
    if (m_type == Type::Integer)
        return std::get<std::int32_t>(m_data);
    if (m_type == Type::Double || m_type == Type::Date)
        return std::get<double>(m_data);
    return std::numeric_limits<double>::quiet_NaN();
}

QString Value::toString() const
{
    if (m_type == Type::String || m_type == Type::Xml || m_type == Type::XmlDocument)
        return std::get<QString>(m_data);
    return QString();
}

const QString *Value::stringData() const
{
    if (m_type == Type::String || m_type == Type::Xml || m_type == Type::XmlDocument)
        return &std::get<QString>(m_data);
    return nullptr;
}

QByteArray Value::toByteArray() const
{
    return m_type == Type::ByteArray ? std::get<QByteArray>(m_data) : QByteArray();
}

ArrayPtr Value::toArray() const
{
    return m_type == Type::Array ? std::get<ArrayPtr>(m_data) : ArrayPtr();
}

ObjectPtr Value::toObject() const
{
    return m_type == Type::Object ? std::get<ObjectPtr>(m_data) : ObjectPtr();
}

VectorPtr Value::toVector() const
{
    return m_type == Type::Vector ? std::get<VectorPtr>(m_data) : VectorPtr();
}

DictionaryPtr Value::toDictionary() const
{
    return m_type == Type::Dictionary ? std::get<DictionaryPtr>(m_data) : DictionaryPtr();
}

bool Value::operator==(const Value &other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Double:
    case Type::Date: {
        const double a = std::get<double>(m_data), b = std::get<double>(other.m_data);
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    default:
        return m_data == other.m_data;
    }
}

Value Array::value(const QString &key) const
{
    for (const auto &entry : associative) {
        if (entry.first == key)
            return entry.second;
    }
    return Value();
}

ArrayPtr makeArray(QList<Value> dense)
{
    auto a = std::make_shared<Array>();
    a->dense = std::move(dense);
    return a;
}

ArrayPtr makeList(QList<Value> items)
{
    auto a = makeArray(std::move(items));
    a->wrapped = true;
    return a;
}

} // namespace amf
