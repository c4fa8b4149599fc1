#include "Amf3Format.h"
#include "Amf3Stream.h"
#include "Codec.h"

#include <QHash>

#include <algorithm>
#include <array>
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

// The texts written, by content: each slot keeps the text's hash beside its
// entry, so a probe compares texts only when their hashes agree, and the
// slots of a long answer's table stay few cache lines apart.
class TextTable
{
public:
    // The wire index of a text equal to `s`, else -1.
    int find(const QString &s, std::uint32_t hash) const
    {
        if (m_entries.empty())
            return -1;
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (slot.entry < 0)
                return -1;
            if (slot.hash == hash) {
                const Entry &e = m_entries[std::size_t(slot.entry)];
                if (e.text == s)
                    return e.index;
            }
        }
    }
    void insert(const QString &s, std::uint32_t hash, int index)
    {
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            grow();
        std::size_t i = hash & m_mask;
        while (m_slots[i].entry >= 0)
            i = (i + 1) & m_mask;
        m_slots[i] = {hash, std::int32_t(m_entries.size())};
        m_entries.push_back({s, index});
    }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    void clear()
    {
        m_slots.clear();
        m_entries.clear();
        m_mask = 0;
    }

private:
    struct Slot
    {
        std::uint32_t hash;
        std::int32_t entry; // -1: empty
    };
    struct Entry
    {
        QString text;
        int index;
    };
    void grow()
    {
        const std::size_t size = std::max<std::size_t>(512, m_slots.size() * 2);
        m_slots.assign(size, Slot{0, -1});
        m_mask = size - 1;
        for (std::size_t e = 0; e < m_entries.size(); ++e) {
            const std::uint32_t hash = std::uint32_t(qHash(m_entries[e].text));
            std::size_t i = hash & m_mask;
            while (m_slots[i].entry >= 0)
                i = (i + 1) & m_mask;
            m_slots[i] = {hash, std::int32_t(e)};
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::size_t m_mask = 0;
};

class Encoder
{
public:
    Encoder(QByteArray &out, const CodecOptions &options)
        : m_out(out)
        , m_registry(options.registry)
        , m_maxDepth(std::max(0, options.maxDepth))
    {
    }

    void reset()
    {
        m_strings.clear();
        m_stringCount = 0;
        m_recent.fill({});
        m_objects.clear();
        m_sharedData.clear();
        m_objectCount = 0;
        m_traits.clear();
        m_shapeTraits.clear();
        m_traitsCount = 0;
        for (auto &[type, rc] : m_recordClasses)
            rc.index[0] = rc.index[1] = -1;
        m_keepAlive.clear();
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
            writeUtf8(text, "an XML text"); // the length and bytes of a text, without the string table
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
            writeLength(bytes.size(), "a byte array");
            m_out.append(bytes);
            return;
        }
        case Value::Type::Array:
            enter();
            m_single = v.isOnlyHolder();
            writeArray(v.toArray());
            --m_depth;
            return;
        case Value::Type::Object:
            enter();
            m_single = v.isOnlyHolder();
            writeObject(*v.objectData(), v);
            --m_depth;
            return;
        case Value::Type::Vector:
            enter();
            m_single = v.isOnlyHolder();
            writeVector(v.toVector());
            --m_depth;
            return;
        case Value::Type::Dictionary:
            enter();
            m_single = v.isOnlyHolder();
            writeDictionary(v.toDictionary());
            --m_depth;
            return;
        }
        putByte(UndefinedMarker);
    }

private:
    [[noreturn]] static void fail(const QString &what) { throw CodecFailure{QStringLiteral("AMF 3: ") + what}; }

    // Nesting bounds the encoder's stack as it bounds the decoder's.
    void enter()
    {
        if (++m_depth > m_maxDepth)
            fail(QStringLiteral("values nested deeper than %1").arg(m_maxDepth));
    }

    // A length or count with the inline flag. The format keeps 28 bits for
    // it; a larger one would be written as another number.
    void writeLength(qsizetype n, const char *what)
    {
        checkLength(n, what);
        writeU29(std::uint32_t(n) << 1 | 1);
    }
    static void checkLength(qsizetype n, const char *what)
    {
        if (n > qsizetype(U29LengthMax))
            fail(QStringLiteral("%1 of %2 bytes or items is past the format's limit of %3")
                     .arg(QLatin1String(what))
                     .arg(n)
                     .arg(U29LengthMax));
    }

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
        // Texts that repeat are mostly the same text held again (member names,
        // values shared across rows): a small cache by address answers them
        // without hashing. It holds its texts, so an address it knows can't
        // be reused by another text meanwhile.
        Recent &recent = m_recent[(quintptr(s.constData()) >> 4) % RecentSize];
        if (recent.text.constData() == s.constData() && recent.text.size() == s.size()) {
            writeU29(std::uint32_t(recent.index) << 1);
            return;
        }
        // Every inline text takes the reader's next index. The table keeps
        // the first texts seen, which hold the ones that repeat (statuses,
        // towns, names); past its cap a new text is written inline without
        // being kept, so that the table stays small enough for the cache and
        // time per value stays flat however long the answer.
        const std::uint32_t hash = std::uint32_t(qHash(s));
        const int known = m_strings.find(s, hash);
        if (known >= 0) {
            recent = {s, known};
            writeU29(std::uint32_t(known) << 1);
            return;
        }
        if (m_strings.size() < StringTableCap) {
            m_strings.insert(s, hash, m_stringCount);
            recent = {s, m_stringCount};
        }
        ++m_stringCount;
        writeUtf8(s);
    }

    void writeUtf8(const QString &s, const char *what = "a text")
    {
        const auto *u = reinterpret_cast<const char16_t *>(s.constData());
        const qsizetype n = s.size();
        // Every UTF-16 unit gives at least one UTF-8 byte: a text this long is
        // refused before it is converted.
        checkLength(n, what);
        // Most texts are ASCII: write them straight, without a temporary.
        qsizetype i = 0;
        while (i < n && u[i] < 0x80)
            ++i;
        if (i == n) {
            writeLength(n, what);
            const qsizetype at = m_out.size();
            m_out.resize(at + n);
            char *dst = m_out.data() + at;
            for (qsizetype k = 0; k < n; ++k)
                dst[k] = char(u[k]);
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        writeLength(utf8.size(), what);
        m_out.append(utf8);
    }

    // The object table's index of a reference type already written, else
    // -1 after giving it the next index. The values are kept alive until the
    // end so that no address is reused by another value meanwhile.
    int objectIndex(const void *identity, const Value &keep)
    {
        int &slot = m_objects[identity]; // index + 1; 0 when new
        if (slot)
            return slot - 1;
        slot = ++m_objectCount;
        m_keepAlive.push_back(keep);
        return -1;
    }

    bool objectReference(const void *identity, const Value &keep)
    {
        // A container with no other holder than the value being written can't
        // come again in this graph: it takes its slot without being looked up
        // or kept, which keeps the table small however long the list.
        if (std::exchange(m_single, false)) {
            ++m_objectCount;
            return false;
        }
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
    // flag. They are looked up by class name, then compared member by
    // member; names read from one traits share their text, which compares at
    // once.
    struct TraitsEntry
    {
        QList<QString> names;
        bool dynamic;
        bool externalizable;
        int index;
    };

    static bool sameText(const QString &a, const QString &b)
    {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    }

    // The traits' index when they were written already, else -1 after
    // giving them the next index. `nameAt(i)` gives the i-th sealed name.
    template<class NameAt>
    int traitsIndex(const QString &className, qsizetype count, NameAt nameAt, bool dynamic, bool externalizable)
    {
        std::vector<TraitsEntry> &entries = m_traits[className];
        for (const TraitsEntry &e : entries) {
            if (e.dynamic != dynamic || e.externalizable != externalizable || e.names.size() != count)
                continue;
            qsizetype i = 0;
            while (i < count && sameText(e.names.at(i), nameAt(i)))
                ++i;
            if (i == count)
                return e.index;
        }
        TraitsEntry e{{}, dynamic, externalizable, m_traitsCount++};
        e.names.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            e.names.append(nameAt(i));
        entries.push_back(std::move(e));
        return -1;
    }

    // Writes traits inline, or a reference when `index` is an earlier one.
    template<class NameAt>
    void writeTraits(int index, const QString &className, qsizetype count, NameAt nameAt, bool dynamic,
                     bool externalizable)
    {
        if (index >= 0) {
            writeU29(std::uint32_t(index) << 2 | 0x01);
            return;
        }
        if (externalizable) {
            writeU29(0x07);
        } else {
            // 25 bits for the count of sealed members.
            if (count >= (qsizetype(1) << 25))
                fail(QStringLiteral("%1 sealed members is past the format's limit").arg(count));
            writeU29(std::uint32_t(count) << 4 | (dynamic ? 0x08 : 0) | 0x03);
        }
        writeText(className);
        for (qsizetype i = 0; i < count; ++i)
            writeText(nameAt(i));
    }

    void writeTraits(const QString &className, qsizetype count, const auto &nameAt, bool dynamic,
                     bool externalizable)
    {
        writeTraits(traitsIndex(className, count, nameAt, dynamic, externalizable), className, count, nameAt,
                    dynamic, externalizable);
    }

    void writeArray(const ArrayPtr &a)
    {
        if (a->wrapped) {
            // The list wrapper takes a slot, then its body array another.
            putByte(ObjectMarker);
            if (objectReference(a.get(), Value(a)))
                return;
            static const QString wrapperClass = arrayCollectionClass();
            writeTraits(wrapperClass, 0, noName, false, true);
            putByte(ArrayMarker);
            ++m_objectCount;
        } else {
            putByte(ArrayMarker);
            if (objectReference(a.get(), Value(a)))
                return;
        }
        writeLength(a->dense.size(), "an array");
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

    static QString noName(qsizetype) { return QString(); }

    struct RecordClass
    {
        QString alias;
        QList<QString> members;
        int index[2] = {-1, -1}; // traits index: sealed only, and with dynamic members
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
        return m_recordClasses.emplace(type, std::move(rc)).first->second;
    }

    void writeDynamicMembers(const Object &o, qsizetype from)
    {
        const qsizetype n = o.extraCount();
        for (qsizetype i = from; i < n; ++i) {
            const QString &name = o.extraName(i);
            if (name.isEmpty())
                continue; // the empty name ends the dynamic members
            writeText(name);
            writeValue(o.extraValue(i));
        }
        putByte(0x01);
    }

    void writeObject(const Object &o, const Value &self)
    {
        putByte(ObjectMarker);
        if (objectReference(&o, self))
            return;
        if (const auto *record = dynamic_cast<const Record *>(&o)) {
            RecordClass &rc = const_cast<RecordClass &>(recordClass(*record));
            const QList<Field> &fields = record->fields().fields();
            // An extra member named like a field holds a value the field
            // could not take: it goes in the field's place, so that no name
            // travels twice. A member named "" can't be a dynamic member (it
            // ends them); it is dropped rather than made to look like one.
            const qsizetype extras = record->extraCount();
            std::vector<const Value *> inPlace;
            bool dynamic = false;
            for (qsizetype k = 0; k < extras; ++k) {
                const QString &name = record->extraName(k);
                if (const Field *f = record->fields().find(name)) {
                    if (inPlace.empty())
                        inPlace.assign(fields.size(), nullptr);
                    inPlace[f - fields.constData()] = &record->extraValue(k);
                } else if (!name.isEmpty()) {
                    dynamic = true;
                }
            }
            // Keyed once per class: every later record refers to the traits.
            const auto nameAt = [&rc](qsizetype i) -> const QString & { return rc.members.at(i); };
            int &index = rc.index[dynamic];
            const int known = index >= 0 ? index : traitsIndex(rc.alias, rc.members.size(), nameAt, dynamic, false);
            writeTraits(known, rc.alias, rc.members.size(), nameAt, dynamic, false);
            index = known >= 0 ? known : m_traitsCount - 1;
            for (qsizetype i = 0; i < fields.size(); ++i) {
                if (!inPlace.empty() && inPlace[i])
                    writeValue(*inPlace[i]);
                else
                    writeValue(fields.at(i).get(*record));
            }
            if (dynamic) {
                for (qsizetype k = 0; k < extras; ++k) {
                    const QString &name = record->extraName(k);
                    if (name.isEmpty() || record->fields().find(name))
                        continue;
                    writeText(name);
                    writeValue(record->extraValue(k));
                }
                putByte(0x01);
            }
            return;
        }
        const auto *generic = dynamic_cast<const GenericObject *>(&o);
        if (generic && generic->isExternalizable()) {
            writeTraits(generic->className(), 0, noName, false, true);
            writeValue(generic->body());
            return;
        }
        // A generic object keeps its traits' layout; members added past the
        // sealed ones go as dynamic members. Any other object: all dynamic.
        const qsizetype count = o.extraCount();
        const qsizetype sealed = generic ? std::clamp<qsizetype>(generic->sealedCount(), 0, count) : 0;
        const bool dynamic = (generic && generic->isDynamic()) || sealed < count;
        const auto nameAt = [&o](qsizetype i) -> const QString & { return o.extraName(i); };
        // The objects that share a shape share their traits: keyed once.
        const detail::GenericShape *shape = generic ? detail::GenericAccess::shape(*generic) : nullptr;
        if (shape) {
            int &slot = m_shapeTraits[ShapeKey{shape, sealed, dynamic}]; // index + 1; 0 when unknown
            const QString className = generic->className();
            const int known = slot ? slot - 1 : traitsIndex(className, sealed, nameAt, dynamic, false);
            writeTraits(known, className, sealed, nameAt, dynamic, false);
            if (!slot)
                slot = (known >= 0 ? known : m_traitsCount - 1) + 1;
        } else {
            writeTraits(generic ? generic->className() : QString(), sealed, nameAt, dynamic, false);
        }
        for (qsizetype i = 0; i < sealed; ++i)
            writeValue(o.extraValue(i));
        if (dynamic)
            writeDynamicMembers(o, sealed);
    }

    void writeVector(const VectorPtr &vector)
    {
        static const std::uint8_t markers[] = {VectorIntMarker, VectorUIntMarker, VectorDoubleMarker,
                                               VectorObjectMarker};
        putByte(markers[int(vector->kind) & 3]);
        if (objectReference(vector.get(), Value(vector)))
            return;
        writeLength(vector->items.size(), "a vector");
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
        writeLength(dictionary->entries.size(), "a dictionary");
        putByte(dictionary->weakKeys ? 1 : 0);
        for (const auto &entry : dictionary->entries) {
            writeValue(entry.first);
            writeValue(entry.second);
        }
    }

    QByteArray &m_out;
    const ClassRegistry *const m_registry;
    static constexpr qsizetype StringTableCap = 1 << 14;
    TextTable m_strings;
    struct Recent
    {
        QString text;
        int index = 0;
    };
    static constexpr std::size_t RecentSize = 64;
    std::array<Recent, RecentSize> m_recent{};
    int m_stringCount = 0; // texts the reader's table holds
    QHash<const void *, int> m_objects;
    QHash<SharedDataKey, int> m_sharedData;
    int m_objectCount = 0;
    QHash<QString, std::vector<TraitsEntry>> m_traits; // by class name
    struct ShapeKey
    {
        const void *shape;
        qsizetype sealed;
        bool dynamic;
        bool operator==(const ShapeKey &) const = default;
        friend size_t qHash(const ShapeKey &k, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, k.shape, k.sealed, k.dynamic);
        }
    };
    QHash<ShapeKey, int> m_shapeTraits;
    int m_traitsCount = 0;
    std::unordered_map<std::type_index, RecordClass> m_recordClasses;
    const int m_maxDepth;
    int m_depth = 0;
    std::vector<Value> m_keepAlive;
    bool m_single = false; // the container about to be written has one holder
};

} // namespace

namespace detail {

class Amf3Writer::Impl : public Encoder
{
public:
    using Encoder::Encoder;
};

Amf3Writer::Amf3Writer(QByteArray &out, const CodecOptions &options)
    : d(std::make_unique<Impl>(out, options))
{}

Amf3Writer::~Amf3Writer() = default;

void Amf3Writer::write(const Value &value)
{
    d->writeValue(value);
}

void Amf3Writer::reset()
{
    d->reset();
}

} // namespace detail

bool appendAmf3(QByteArray &out, const Value &value, const CodecOptions &options, QString *error)
{
    const qsizetype start = out.size();
    QString failure;
    try {
        Encoder(out, options).writeValue(value);
        return true;
    } catch (const CodecFailure &f) {
        failure = f.message;
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("AMF 3: not enough memory to encode the value");
    }
    out.truncate(start);
    if (error)
        *error = failure;
    return false;
}

QByteArray encodeAmf3(const Value &value, const CodecOptions &options, QString *error)
{
    QByteArray out;
    if (!appendAmf3(out, value, options, error))
        return QByteArray();
    return out;
}

} // namespace amf
