#include "Amf3Format.h"
#include "Codec.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace amf {

using namespace detail;

namespace {

// Identity of a byte array's or an XML text's shared data, so that one value
// seen many times goes once (a decoded graph may repeat a large byte array by
// reference; writing every repeat in full would blow it up).
struct SharedDataKey
{
    const void *data;
    qsizetype size;
    Value::Type type;
    bool operator==(const SharedDataKey &o) const { return data == o.data && size == o.size && type == o.type; }
};

size_t qHash(const SharedDataKey &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.data, k.size, int(k.type));
}

class Encoder
{
public:
    Encoder(QByteArray &out, const CodecOptions &options)
        : m_out(out)
        , m_registry(options.registry)
    {
        // Answers and requests with many texts are common; growing the table
        // from nothing rehashes every text several times.
        m_strings.reserve(256);
    }

    void writeValue(const Value &v)
    {
        switch (v.type()) {
        case Value::Type::Undefined:
            putByte(UndefinedMarker);
            return;
        case Value::Type::Null:
            putByte(NullMarker);
            return;
        case Value::Type::Bool:
            putByte(v.toBool() ? TrueMarker : FalseMarker);
            return;
        case Value::Type::Integer: {
            const std::int32_t i = v.toInt();
            if (i >= IntegerMin && i <= IntegerMax) {
                putByte(IntegerMarker);
                writeU29(std::uint32_t(i) & 0x1FFFFFFF);
            } else {
                putByte(DoubleMarker);
                writeDoubleBytes(double(i));
            }
            return;
        }
        case Value::Type::Double:
            putByte(DoubleMarker);
            writeDoubleBytes(v.toDouble());
            return;
        case Value::Type::String:
            putByte(StringMarker);
            writeText(v.toString());
            return;
        case Value::Type::XmlDocument:
        case Value::Type::Xml: {
            putByte(v.type() == Value::Type::Xml ? XmlMarker : XmlDocumentMarker);
            const QString text = v.toString();
            if (sharedDataReference(text.constData(), text.size(), v))
                return;
            const QByteArray utf8 = text.toUtf8();
            writeU29(std::uint32_t(utf8.size()) << 1 | 1);
            m_out.append(utf8);
            return;
        }
        case Value::Type::Date:
            putByte(DateMarker);
            ++m_objectCount;
            writeU29(1);
            writeDoubleBytes(v.toDouble());
            return;
        case Value::Type::ByteArray: {
            putByte(ByteArrayMarker);
            const QByteArray bytes = v.toByteArray();
            if (sharedDataReference(bytes.constData(), bytes.size(), v))
                return;
            writeU29(std::uint32_t(bytes.size()) << 1 | 1);
            m_out.append(bytes);
            return;
        }
        case Value::Type::Array:
            writeArray(v.toArray());
            return;
        case Value::Type::Object:
            writeObject(v.toObject());
            return;
        case Value::Type::Vector:
            writeVector(v.toVector());
            return;
        case Value::Type::Dictionary:
            writeDictionary(v.toDictionary());
            return;
        }
        putByte(UndefinedMarker);
    }

private:
    void putByte(std::uint8_t b) { m_out.append(char(b)); }

    void writeU29(std::uint32_t v)
    {
        v &= 0x1FFFFFFF;
        char buf[4];
        int n;
        if (v < 0x80) {
            buf[0] = char(v);
            n = 1;
        } else if (v < 0x4000) {
            buf[0] = char(v >> 7 | 0x80);
            buf[1] = char(v & 0x7F);
            n = 2;
        } else if (v < 0x200000) {
            buf[0] = char(v >> 14 | 0x80);
            buf[1] = char((v >> 7 & 0x7F) | 0x80);
            buf[2] = char(v & 0x7F);
            n = 3;
        } else {
            buf[0] = char(v >> 22 | 0x80);
            buf[1] = char((v >> 15 & 0x7F) | 0x80);
            buf[2] = char((v >> 8 & 0x7F) | 0x80);
            buf[3] = char(v & 0xFF);
            n = 4;
        }
        m_out.append(buf, n);
    }

    void writeDoubleBytes(double d)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        char buf[8];
        for (int i = 7; i >= 0; --i) {
            buf[i] = char(bits & 0xFF);
            bits >>= 8;
        }
        m_out.append(buf, 8);
    }

    // A UTF-8-vr: a reference to an earlier equal text, or the text itself.
    void writeText(const QString &s)
    {
        if (s.isEmpty()) {
            putByte(0x01);
            return;
        }
        const auto it = m_strings.constFind(s);
        if (it != m_strings.cend()) {
            writeU29(std::uint32_t(*it) << 1);
            return;
        }
        m_strings.insert(s, int(m_strings.size()));
        writeUtf8(s);
    }

    void writeUtf8(const QString &s)
    {
        // Most texts are ASCII: write them straight, without a temporary.
        const auto *u = reinterpret_cast<const char16_t *>(s.constData());
        const qsizetype n = s.size();
        qsizetype i = 0;
        while (i < n && u[i] < 0x80)
            ++i;
        if (i == n) {
            writeU29(std::uint32_t(n) << 1 | 1);
            const qsizetype at = m_out.size();
            m_out.resize(at + n);
            char *dst = m_out.data() + at;
            for (qsizetype k = 0; k < n; ++k)
                dst[k] = char(u[k]);
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        writeU29(std::uint32_t(utf8.size()) << 1 | 1);
        m_out.append(utf8);
    }

    // The object table's index of a reference type already written, else
    // -1 after giving it the next index. The values are kept alive until the
    // end so that no address is reused by another value meanwhile.
    int objectIndex(const void *identity, const Value &keep)
    {
        const auto it = m_objects.constFind(identity);
        if (it != m_objects.cend())
            return *it;
        m_objects.insert(identity, m_objectCount++);
        m_keepAlive.push_back(keep);
        return -1;
    }

    bool objectReference(const void *identity, const Value &keep)
    {
        const int index = objectIndex(identity, keep);
        if (index < 0)
            return false;
        writeU29(std::uint32_t(index) << 1);
        return true;
    }

    bool sharedDataReference(const void *data, qsizetype size, const Value &keep)
    {
        if (size == 0) {
            ++m_objectCount;
            return false;
        }
        const SharedDataKey key{data, size, keep.type()};
        const auto it = m_sharedData.constFind(key);
        if (it != m_sharedData.cend()) {
            writeU29(std::uint32_t(*it) << 1);
            return true;
        }
        m_sharedData.insert(key, m_objectCount++);
        m_keepAlive.push_back(keep);
        return false;
    }

    // Traits are shared by class name, sealed member names and the dynamic
    // flag; `key` encodes all three without ambiguity.
    static QString traitsKey(const QString &className, const QList<QString> &members, bool dynamic,
                             bool externalizable)
    {
        QString key;
        key += QLatin1Char(externalizable ? 'e' : dynamic ? 'd' : 's');
        key += QString::number(className.size()) + QLatin1Char(':') + className;
        for (const QString &m : members)
            key += QString::number(m.size()) + QLatin1Char(':') + m;
        return key;
    }

    void writeTraits(const QString &key, const QString &className, const QList<QString> &members, bool dynamic,
                     bool externalizable)
    {
        const auto it = m_traits.constFind(key);
        if (it != m_traits.cend()) {
            writeU29(std::uint32_t(*it) << 2 | 0x01);
            return;
        }
        m_traits.insert(key, int(m_traits.size()));
        if (externalizable)
            writeU29(0x07);
        else
            writeU29(std::uint32_t(members.size()) << 4 | (dynamic ? 0x08 : 0) | 0x03);
        writeText(className);
        for (const QString &m : members)
            writeText(m);
    }

    void writeArray(const ArrayPtr &a)
    {
        if (a->wrapped) {
            // The list wrapper takes a slot, then its body array another.
            putByte(ObjectMarker);
            if (objectReference(a.get(), Value(a)))
                return;
            static const QString wrapperClass = arrayCollectionClass();
            static const QString wrapperKey = traitsKey(wrapperClass, {}, false, true);
            writeTraits(wrapperKey, wrapperClass, {}, false, true);
            putByte(ArrayMarker);
            ++m_objectCount;
        } else {
            putByte(ArrayMarker);
            if (objectReference(a.get(), Value(a)))
                return;
        }
        writeU29(std::uint32_t(a->dense.size()) << 1 | 1);
        for (const auto &entry : a->associative) {
            if (entry.first.isEmpty())
                continue; // the empty key ends the associative part; it can't be a key
            writeText(entry.first);
            writeValue(entry.second);
        }
        putByte(0x01);
        for (const Value &v : a->dense)
            writeValue(v);
    }

    struct RecordClass
    {
        QString alias;
        QList<QString> members;
        QString key[2]; // sealed only, and with dynamic members
    };

    const RecordClass &recordClass(const Record &record)
    {
        const std::type_index type(typeid(record));
        auto it = m_recordClasses.find(type);
        if (it != m_recordClasses.end())
            return it->second;
        RecordClass rc;
        if (m_registry)
            rc.alias = m_registry->aliasOf(record);
        for (const Field &f : record.fields().fields())
            rc.members.append(f.name);
        rc.key[0] = traitsKey(rc.alias, rc.members, false, false);
        rc.key[1] = traitsKey(rc.alias, rc.members, true, false);
        return m_recordClasses.emplace(type, std::move(rc)).first->second;
    }

    void writeDynamicMembers(const QList<QPair<QString, Value>> &members, qsizetype from)
    {
        for (qsizetype i = from; i < members.size(); ++i) {
            if (members[i].first.isEmpty())
                continue; // the empty name ends the dynamic members
            writeText(members[i].first);
            writeValue(members[i].second);
        }
        putByte(0x01);
    }

    void writeObject(const ObjectPtr &o)
    {
        putByte(ObjectMarker);
        if (objectReference(o.get(), Value(o)))
            return;
        if (const auto *record = dynamic_cast<const Record *>(o.get())) {
            const RecordClass &rc = recordClass(*record);
            // A member named "" can't be a dynamic member (it ends them); it
            // is dropped rather than made to look like one.
            const bool dynamic = std::any_of(record->extraMembers.cbegin(), record->extraMembers.cend(),
                                             [](const auto &m) { return !m.first.isEmpty(); });
            writeTraits(rc.key[dynamic], rc.alias, rc.members, dynamic, false);
            for (const Field &f : record->fields().fields())
                writeValue(f.get(*record));
            if (dynamic)
                writeDynamicMembers(record->extraMembers, 0);
            return;
        }
        const auto *generic = dynamic_cast<const GenericObject *>(o.get());
        if (generic && generic->externalizable) {
            writeTraits(traitsKey(generic->className, {}, false, true), generic->className, {}, false, true);
            writeValue(generic->body);
            return;
        }
        // A generic object keeps its traits' layout; members added past the
        // sealed ones go as dynamic members. Any other object: all dynamic.
        const QString className = generic ? generic->className : QString();
        const auto &members = o->extraMembers;
        const qsizetype sealed = generic ? std::clamp<qsizetype>(generic->sealedCount, 0, members.size()) : 0;
        const bool dynamic = (generic && generic->dynamic) || sealed < members.size();
        QList<QString> names;
        names.reserve(sealed);
        for (qsizetype i = 0; i < sealed; ++i)
            names.append(members[i].first);
        writeTraits(traitsKey(className, names, dynamic, false), className, names, dynamic, false);
        for (qsizetype i = 0; i < sealed; ++i)
            writeValue(members[i].second);
        if (dynamic)
            writeDynamicMembers(members, sealed);
    }

    void writeVector(const VectorPtr &vector)
    {
        static const std::uint8_t markers[] = {VectorIntMarker, VectorUIntMarker, VectorDoubleMarker,
                                               VectorObjectMarker};
        putByte(markers[int(vector->kind) & 3]);
        if (objectReference(vector.get(), Value(vector)))
            return;
        writeU29(std::uint32_t(vector->items.size()) << 1 | 1);
        putByte(vector->fixed ? 1 : 0);
        switch (vector->kind) {
        case Vector::Kind::Int:
            for (const Value &item : vector->items)
                writeUInt32(std::uint32_t(item.toInt()));
            return;
        case Vector::Kind::UInt:
            for (const Value &item : vector->items) {
                const double d = item.toDouble();
                writeUInt32(d >= 0 && d <= 4294967295.0 ? std::uint32_t(d) : 0);
            }
            return;
        case Vector::Kind::Double:
            for (const Value &item : vector->items)
                writeDoubleBytes(item.toDouble());
            return;
        case Vector::Kind::Object:
            writeText(vector->objectTypeName);
            for (const Value &item : vector->items)
                writeValue(item);
            return;
        }
    }

    void writeUInt32(std::uint32_t v)
    {
        const char buf[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        m_out.append(buf, 4);
    }

    void writeDictionary(const DictionaryPtr &dictionary)
    {
        putByte(DictionaryMarker);
        if (objectReference(dictionary.get(), Value(dictionary)))
            return;
        writeU29(std::uint32_t(dictionary->entries.size()) << 1 | 1);
        putByte(dictionary->weakKeys ? 1 : 0);
        for (const auto &entry : dictionary->entries) {
            writeValue(entry.first);
            writeValue(entry.second);
        }
    }

    QByteArray &m_out;
    const ClassRegistry *const m_registry;
    QHash<QString, int> m_strings;
    QHash<const void *, int> m_objects;
    QHash<SharedDataKey, int> m_sharedData;
    int m_objectCount = 0;
    QHash<QString, int> m_traits;
    std::unordered_map<std::type_index, RecordClass> m_recordClasses;
    std::vector<Value> m_keepAlive;
};

} // namespace

void appendAmf3(QByteArray &out, const Value &value, const CodecOptions &options)
{
    Encoder(out, options).writeValue(value);
}

QByteArray encodeAmf3(const Value &value, const CodecOptions &options)
{
    QByteArray out;
    appendAmf3(out, value, options);
    return out;
}

} // namespace amf
