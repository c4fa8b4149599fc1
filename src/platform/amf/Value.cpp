#include "Value.h"

#include "Object.h"

#include <cmath>
#include <limits>

namespace amf {

Value Value::null()
{
    Value v;
    v.m_data = NullTag{};
    return v;
}

Value::Value(bool b)
    : m_data(b)
{}

Value::Value(int i)
    : m_data(std::int32_t(i))
{}

Value::Value(std::int64_t i)
{
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        m_data = std::int32_t(i);
    else
        m_data = double(i);
}

Value::Value(double d)
    : m_data(d)
{}

Value::Value(const QString &s)
    : m_data(s)
{}

Value::Value(QString &&s)
    : m_data(std::move(s))
{}

Value::Value(const char *utf8)
    : m_data(QString::fromUtf8(utf8))
{}

Value::Value(const QByteArray &bytes)
    : m_data(bytes)
{}

Value::Value(ArrayPtr a)
{
    if (a)
        m_data = std::move(a);
    else
        m_data = NullTag{};
}

Value::Value(ObjectPtr o)
{
    if (o)
        m_data = std::move(o);
    else
        m_data = NullTag{};
}

Value::Value(VectorPtr v)
{
    if (v)
        m_data = std::move(v);
    else
        m_data = NullTag{};
}

Value::Value(DictionaryPtr d)
{
    if (d)
        m_data = std::move(d);
    else
        m_data = NullTag{};
}

Value Value::date(double msSinceEpoch)
{
    Value v;
    v.m_data = DateMs{msSinceEpoch};
    return v;
}

Value Value::xmlDocument(const QString &xml)
{
    Value v;
    v.m_data = XmlDocumentText{xml};
    return v;
}

Value Value::xml(const QString &xml)
{
    Value v;
    v.m_data = XmlText{xml};
    return v;
}

bool Value::toBool() const
{
    const bool *b = std::get_if<bool>(&m_data);
    return b && *b;
}

std::int32_t Value::toInt() const
{
    if (const auto *i = std::get_if<std::int32_t>(&m_data))
        return *i;
    if (const auto *p = std::get_if<double>(&m_data)) {
        const double d = *p;
        if (std::isfinite(d) && d >= double(std::numeric_limits<std::int32_t>::min())
            && d <= double(std::numeric_limits<std::int32_t>::max()))
            return std::int32_t(d);
    }
    return 0;
}

double Value::toDouble() const
{
    if (const auto *i = std::get_if<std::int32_t>(&m_data))
        return *i;
    if (const auto *d = std::get_if<double>(&m_data))
        return *d;
    if (const auto *date = std::get_if<DateMs>(&m_data))
        return date->ms;
    return std::numeric_limits<double>::quiet_NaN();
}

QString Value::toString() const
{
    if (const auto *s = std::get_if<QString>(&m_data))
        return *s;
    if (const auto *x = std::get_if<XmlText>(&m_data))
        return x->text;
    if (const auto *x = std::get_if<XmlDocumentText>(&m_data))
        return x->text;
    return QString();
}

const QString *Value::stringData() const
{
    if (const auto *s = std::get_if<QString>(&m_data))
        return s;
    if (const auto *x = std::get_if<XmlText>(&m_data))
        return &x->text;
    if (const auto *x = std::get_if<XmlDocumentText>(&m_data))
        return &x->text;
    return nullptr;
}

QByteArray Value::toByteArray() const
{
    const auto *b = std::get_if<QByteArray>(&m_data);
    return b ? *b : QByteArray();
}

ArrayPtr Value::toArray() const
{
    const auto *p = std::get_if<ArrayPtr>(&m_data);
    return p ? *p : ArrayPtr();
}

ObjectPtr Value::toObject() const
{
    const auto *p = std::get_if<ObjectPtr>(&m_data);
    return p ? *p : ObjectPtr();
}

VectorPtr Value::toVector() const
{
    const auto *p = std::get_if<VectorPtr>(&m_data);
    return p ? *p : VectorPtr();
}

DictionaryPtr Value::toDictionary() const
{
    const auto *p = std::get_if<DictionaryPtr>(&m_data);
    return p ? *p : DictionaryPtr();
}

bool Value::operator==(const Value &other) const
{
    if (m_data.index() != other.m_data.index())
        return false;
    if (type() == Type::Double || type() == Type::Date) {
        const double a = toDouble(), b = other.toDouble();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    return m_data == other.m_data;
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
static_assert(sizeof(amf::Value) <= 32, "a value must stay small: answers hold many");
