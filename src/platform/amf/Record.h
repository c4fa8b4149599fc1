#pragma once

#include "Object.h"
#include "Value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

namespace amf {

class Record;

// How one C++ field type maps to and from an AMF value. fromValue returns
// false when the value is of a type the field cannot hold; the field is then
// left as it was and the value kept as an extra member, so nothing is lost.
template<class T, class Enable = void>
struct FieldCodec;

template<>
struct FieldCodec<QString>
{
    // A null QString is an absent text and travels as null; "" is a text.
    static Value toValue(const QString &s) { return s.isNull() ? Value::null() : Value(s); }
    static bool fromValue(const Value &v, QString &out)
    {
        if (v.isNullish()) {
            out = QString();
            return true;
        }
        if (v.type() == Value::Type::String || v.type() == Value::Type::Xml
            || v.type() == Value::Type::XmlDocument) {
            out = v.toString();
            if (out.isNull())
                out = QLatin1String("");
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<std::int32_t>
{
    static Value toValue(std::int32_t i) { return Value(int(i)); }
    static bool fromValue(const Value &v, std::int32_t &out)
    {
        if (v.isNullish()) {
            out = 0;
            return true;
        }
        if (v.isInteger()) {
            out = v.toInt();
            return true;
        }
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (!std::isfinite(d) || d < double(std::numeric_limits<std::int32_t>::min())
                || d > double(std::numeric_limits<std::int32_t>::max()))
                return false;
            out = std::int32_t(d);
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<double>
{
    static Value toValue(double d) { return Value(d); }
    static bool fromValue(const Value &v, double &out)
    {
        if (v.isNullish()) {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (v.isNumber()) {
            out = v.toDouble();
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<bool>
{
    static Value toValue(bool b) { return Value(b); }
    static bool fromValue(const Value &v, bool &out)
    {
        if (v.isNullish()) {
            out = false;
            return true;
        }
        if (v.isBool()) {
            out = v.toBool();
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<QByteArray>
{
    static Value toValue(const QByteArray &b) { return b.isNull() ? Value::null() : Value(b); }
    static bool fromValue(const Value &v, QByteArray &out)
    {
        if (v.isNullish()) {
            out = QByteArray();
            return true;
        }
        if (v.isByteArray()) {
            out = v.toByteArray();
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<ArrayPtr>
{
    static Value toValue(const ArrayPtr &a) { return a ? Value(a) : Value::null(); }
    static bool fromValue(const Value &v, ArrayPtr &out)
    {
        if (v.isNullish()) {
            out.reset();
            return true;
        }
        if (v.isArray()) {
            out = v.toArray();
            return true;
        }
        return false;
    }
};

template<>
struct FieldCodec<Value>
{
    static Value toValue(const Value &v) { return v; }
    static bool fromValue(const Value &v, Value &out)
    {
        out = v;
        return true;
    }
};

template<class T>
struct FieldCodec<Ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>>
{
    static Value toValue(const Ptr<T> &o) { return o ? Value(ObjectPtr(o)) : Value::null(); }
    static bool fromValue(const Value &v, Ptr<T> &out)
    {
        if (v.isNullish()) {
            out.reset();
            return true;
        }
        auto cast = v.as<T>();
        if (!cast)
            return false;
        out = std::move(cast);
        return true;
    }
};

// One declared field: its wire name and how to read and write it.
struct Field
{
    QString name;
    std::function<Value(const Record &)> get;
    std::function<bool(Record &, const Value &)> set;
};

// The fields of a record class, its base classes' first, in declaration order.
class FieldTable
{
public:
    FieldTable() = default;
    FieldTable(std::initializer_list<Field> fields);
    FieldTable(const FieldTable &base, std::initializer_list<Field> fields);

    const QList<Field> &fields() const { return m_fields; }
    const Field *find(const QString &name) const;
    qsizetype size() const { return m_fields.size(); }

private:
    void index();
    QList<Field> m_fields;
    QHash<QString, qsizetype> m_index;
};

template<class T, class M>
Field field(const char *name, M T::*member)
{
    return Field{QString::fromLatin1(name),
                 [member](const Record &r) {
                     return FieldCodec<M>::toValue(static_cast<const T &>(r).*member);
                 },
                 [member](Record &r, const Value &v) {
                     return FieldCodec<M>::fromValue(v, static_cast<T &>(r).*member);
                 }};
}

// Base of every typed record. A record class declares its fields once, in a
// static table(); the one codec reads and writes every record through it.
class Record : public Object
{
public:
    ~Record() override;

    static const FieldTable &table();
    virtual const FieldTable &fields() const { return table(); }

    // A declared field, else an extra member; undefined when neither.
    Value member(const QString &name) const;
    // Writes a declared field; an unknown member, or a value the field can't
    // hold, is kept as an extra member.
    void setMember(const QString &name, const Value &value);

    qsizetype extraCount() const override { return m_extras ? m_extras->size() : 0; }
    const QString &extraName(qsizetype i) const override { return m_extras->at(i).first; }
    const Value &extraValue(qsizetype i) const override { return m_extras->at(i).second; }
    void setExtraValue(qsizetype i, Value value) override { (*m_extras)[i].second = std::move(value); }
    void appendExtraMember(QString name, Value value) override;
    void removeExtraAt(qsizetype i) override;
    void clearReferences() override;

protected:
    Record() = default;
    Record(const Record &other);
    Record &operator=(const Record &other);

private:
    // Rare: held apart, so that a record without any costs one word.
    std::unique_ptr<QList<QPair<QString, Value>>> m_extras;
};

using RecordPtr = Ptr<Record>;

// CRTP link between a record class and its field table:
//   class Pair : public amf::RecordOf<Pair> {
//   public:
//       QString type, cle, valeur;
//       static const amf::FieldTable &table();
//   };
// A class that adds no field need not define table(): its base's is found.
template<class Self, class Base = Record>
class RecordOf : public Base
{
public:
    using Base::Base;
    const FieldTable &fields() const override { return Self::table(); }
};

} // namespace amf
