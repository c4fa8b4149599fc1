/*
 * Stores and shares what a value holds: scalars in place, containers through the owner count they
 * carry, texts and byte arrays through the Qt block they arrived in. A constructor takes one
 * share, a copy adds one, a move carries it over and the destructor drops it. The type tag decides
 * which payload member is read, so tag and payload must change together. Qt strings are rebuilt on
 * demand from block, offset and length.
 */
#include "Value.h"

#include "Object.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace amf {

namespace {

// A text or byte array's characters start this many units past their block
// when the block was allocated for them; anything else is copied first.
template<class DataPointer>
bool fits(const DataPointer &dp)
{
    // The length is stored in 32 bits, so a longer container is refused rather than cut short.
    if (std::size_t(dp.size) > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("amf::Value: text or byte array too long");
    // Without a block there is no offset to store; take() keeps the bare pointer.
    if (!dp.d)
        return true;
    const auto offset = dp.ptr - reinterpret_cast<const std::remove_pointer_t<decltype(dp.ptr)> *>(dp.d);
    return offset >= 0 && offset <= std::numeric_limits<std::int16_t>::max();
}

// The data pointer of the QString or QByteArray a value's characters came
// in; it owns one share of the block, if any.
template<class Char>
QArrayDataPointer<Char> dataPointer(bool raw, const void *payload, std::int16_t offset, std::uint32_t size)
{
    // With no block, the result owns nothing and frees nothing when it goes.
    if (raw)
        return {nullptr, const_cast<Char *>(static_cast<const Char *>(payload)), qsizetype(size)};
    // Building the pointer adds no reference, yet its destructor drops one. The caller must
    // therefore already own the share it hands over here.
    auto *block = static_cast<QTypedArrayData<Char> *>(const_cast<void *>(payload));
    return {block, reinterpret_cast<Char *>(block) + offset, qsizetype(size)};
}

} // namespace

// Copies the bits and leaves the owner counts alone. Each caller has to add a share or empty the
// source, or the same share would be dropped twice.
void Value::copyFields(const Value &other) noexcept
{
    m_u = other.m_u;
    m_size = other.m_size;
    m_offset = other.m_offset;
    m_type = other.m_type;
    m_raw = other.m_raw;
}

Value::Value(const Value &other) noexcept
{
    copyFields(other);
    addShare();
}

Value::Value(Value &&other) noexcept
{
    copyFields(other);
    // The share now belongs to this value; an undefined source has nothing left to drop.
    other.m_type = Type::Undefined;
    other.m_u.raw = nullptr;
}

Value &Value::operator=(const Value &other) noexcept
{
    if (this != &other) {
        other.addShare();
        dropShare();
        copyFields(other);
    }
    return *this;
}

Value &Value::operator=(Value &&other) noexcept
{
    // Without this check, a value moved onto itself would drop its share and end up undefined.
    if (this != &other) {
        dropShare();
        copyFields(other);
        other.m_type = Type::Undefined;
        other.m_u.raw = nullptr;
    }
    return *this;
}

Value::~Value()
{
    dropShare();
}

// Gives the counted base of a held container, and null for scalars, texts and byte arrays. A new
// container type needs a case here, or its owners would go uncounted.
const detail::Counted *Value::counted() const noexcept
{
    switch (m_type) {
    case Type::Array:
        return m_u.array;
    case Type::Object:
        return m_u.object;
    case Type::Vector:
        return m_u.vector;
    case Type::Dictionary:
        return m_u.dictionary;
    default:
        return nullptr;
    }
}

void Value::addShare() const noexcept
{
    if (holdsBlock()) {
        if (!m_raw && m_u.block)
            m_u.block->ref();
    } else if (const detail::Counted *c = counted()) {
        c->addOwner();
    }
}

// Leaves the fields as they were, so the payload may dangle afterwards: callers overwrite the
// fields at once or are ending the value.
void Value::dropShare() noexcept
{
    if (holdsBlock()) {
        if (m_raw || !m_u.block)
            return;
        // The block goes as the QString or QByteArray it came as would go.
        if (m_type == Type::ByteArray)
            dataPointer<char>(false, m_u.block, m_offset, m_size);
        else
            dataPointer<char16_t>(false, m_u.block, m_offset, m_size);
    } else if (const detail::Counted *c = counted()) {
        c->dropOwner();
    }
}

// Moves the container's own share into the value without touching the count, and leaves the
// container null. Characters that start, say, 40000 units into their block exceed the 16-bit
// offset (32767 at most), so they are copied to a fresh block first.
template<class Container>
void Value::take(Type t, Container &c)
{
    if (!fits(c.data_ptr()))
        c = Container(c.constData(), c.size()); // a block of its own
    auto &dp = c.data_ptr();
    using Char = std::remove_pointer_t<decltype(dp.ptr)>;
    m_type = t;
    m_size = std::uint32_t(dp.size);
    if (dp.d) {
        m_raw = false;
        m_u.block = dp.d;
        m_offset = std::int16_t(dp.ptr - reinterpret_cast<Char *>(dp.d));
    } else {
        // A null QString ends here with a null pointer and "" with a non-null one, so toString()
        // can still tell them apart.
        m_raw = true; // null, or characters the container did not own either
        m_u.raw = dp.ptr;
        m_offset = 0;
    }
    // The value owns the share now; clearing the pointer keeps the container's destructor from
    // dropping it.
    dp.d = nullptr;
    dp.ptr = nullptr;
    dp.size = 0;
}

void Value::setText(Type t, const QString &s)
{
    // The copy shares the block of `s` and so brings the one share that take() moves in.
    QString copy = s;
    take(t, copy);
}

Value Value::null()
{
    Value v;
    v.m_type = Type::Null;
    return v;
}

Value::Value(bool b)
    : m_type(Type::Bool)
{
    m_u.b = b;
}

Value::Value(int i)
    : m_type(Type::Integer)
{
    m_u.i = i;
}

Value::Value(std::int64_t i)
{
    // 2147483647 stays an Integer, while 2147483648 becomes a Double. Beyond 2^53 a double can no
    // longer hold each integer exactly.
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
        m_type = Type::Integer;
        m_u.i = std::int32_t(i);
    } else {
        m_type = Type::Double;
        m_u.d = double(i);
    }
}

Value::Value(double d)
    : m_type(Type::Double)
{
    m_u.d = d;
}

Value::Value(const QString &s)
{
    setText(Type::String, s);
}

Value::Value(QString &&s)
{
    take(Type::String, s);
}

Value::Value(const char *utf8)
{
    QString s = QString::fromUtf8(utf8);
    take(Type::String, s);
}

Value::Value(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    take(Type::ByteArray, copy);
}

Value::Value(QByteArray &&bytes)
{
    take(Type::ByteArray, bytes);
}

template<class T>
void Value::hold(Type type, T *&slot, Ptr<T> &&p)
{
    // release() passes the pointer's share to the slot with no change of count. An empty pointer
    // becomes Null, so a value with a container type has a non-null container.
    if (p) {
        m_type = type;
        slot = p.release();
    } else {
        m_type = Type::Null;
    }
}

Value::Value(ArrayPtr a)
{
    hold(Type::Array, m_u.array, std::move(a));
}

Value::Value(ObjectPtr o)
{
    hold(Type::Object, m_u.object, std::move(o));
}

Value::Value(VectorPtr v)
{
    hold(Type::Vector, m_u.vector, std::move(v));
}

Value::Value(DictionaryPtr d)
{
    hold(Type::Dictionary, m_u.dictionary, std::move(d));
}

Value Value::date(double msSinceEpoch)
{
    Value v;
    v.m_type = Type::Date;
    v.m_u.d = msSinceEpoch;
    return v;
}

Value Value::xmlDocument(const QString &xml)
{
    Value v;
    v.setText(Type::XmlDocument, xml);
    return v;
}

Value Value::xml(const QString &xml)
{
    Value v;
    v.setText(Type::Xml, xml);
    return v;
}

bool Value::toBool() const
{
    // No conversion takes place: Integer 1 gives false.
    return m_type == Type::Bool && m_u.b;
}

std::int32_t Value::toInt() const
{
    if (m_type == Type::Integer)
        return m_u.i;
    if (m_type == Type::Double) {
        const double d = m_u.d;
        // The range check comes before the cast because casting an out-of-range double is
        // undefined behaviour. 3.9 gives 3 and -3.9 gives -3, but 2147483647.5 is above the
        // maximum and gives 0.
        if (std::isfinite(d) && d >= double(std::numeric_limits<std::int32_t>::min())
            && d <= double(std::numeric_limits<std::int32_t>::max()))
            return std::int32_t(d);
    }
    return 0;
}

double Value::toDouble() const
{
    switch (m_type) {
    case Type::Integer:
        return m_u.i;
    case Type::Double:
    case Type::Date:
        return m_u.d;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

QString Value::toString() const
{
    if (!isText())
        return QString();
    // This share is for the returned QString, which drops it when it goes. `raw` and `block`
    // occupy the same payload word, so passing `raw` serves both cases.
    addShare();
    return QString(dataPointer<char16_t>(m_raw, m_u.raw, m_offset, m_size));
}

QStringView Value::stringView() const
{
    if (!isText())
        return QStringView();
    // The view owns no share: it is valid only while something keeps the characters alive, such as
    // this value left unchanged.
    const char16_t *chars = m_raw ? static_cast<const char16_t *>(m_u.raw)
                                  : reinterpret_cast<const char16_t *>(m_u.block) + m_offset;
    return QStringView(chars, qsizetype(m_size));
}

QByteArray Value::toByteArray() const
{
    if (m_type != Type::ByteArray)
        return QByteArray();
    addShare();
    return QByteArray(dataPointer<char>(m_raw, m_u.raw, m_offset, m_size));
}

ArrayPtr Value::toArray() const
{
    // The new pointer adds an owner of its own; for another type the result is an empty pointer.
    return ArrayPtr(arrayData());
}

ObjectPtr Value::toObject() const
{
    return ObjectPtr(objectData());
}

VectorPtr Value::toVector() const
{
    return VectorPtr(m_type == Type::Vector ? m_u.vector : nullptr);
}

DictionaryPtr Value::toDictionary() const
{
    return DictionaryPtr(m_type == Type::Dictionary ? m_u.dictionary : nullptr);
}

bool Value::operator==(const Value &other) const
{
    // Types are compared before payloads, so Integer 1 and Double 1.0 are different.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
        return m_u.b == other.m_u.b;
    case Type::Integer:
        return m_u.i == other.m_u.i;
    case Type::Double:
    case Type::Date:
        // NaN counts as equal to NaN here, unlike in plain C++, so a value holding it equals its
        // own copy.
        return m_u.d == other.m_u.d || (std::isnan(m_u.d) && std::isnan(other.m_u.d));
    case Type::String:
    case Type::XmlDocument:
    case Type::Xml:
        return stringView() == other.stringView(); // a null text equals "", as QStrings do
    case Type::ByteArray:
        return toByteArray() == other.toByteArray();
    default:
        // The containers remain: two arrays with the same content are equal only if they are the
        // same array.
        return m_u.raw == other.m_u.raw;
    }
}

Value Array::value(const QString &key) const
{
    // A linear search in stored order; when a key occurs twice, the first entry wins.
    for (const auto &entry : associative) {
        if (entry.first == key)
            return entry.second;
    }
    return Value();
}

ArrayPtr makeArray(QList<Value> dense)
{
    auto a = make<Array>();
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
// With 8-byte pointers the sum is exact: 8 for the payload, 4 for the length, 2 for the offset, 1
// for the type and 1 for the raw flag. There is no padding left for another field.
static_assert(sizeof(amf::Value) == 16, "a value must stay small: answers hold many");
