#include "Amf3Format.h"
#include "Amf3Stream.h"
#include "Codec.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <cstring>
#include <memory>
#include <vector>

namespace amf {

using namespace detail;

namespace {

struct Traits
{
    QString className;
    QList<QString> members; // sealed member names, in order
    bool dynamic = false;
    bool externalizable = false;
    // The record fields the sealed members land in (null: none), resolved
    // once for the field table they were looked up in.
    const FieldTable *resolvedFor = nullptr;
    QList<const Field *> fields;
    bool duplicateMembers = false; // a sealed name twice: refused for a record
    QSet<QString> memberSet; // filled on first need
    // What generic objects of these traits share: the sealed layout, and the
    // last list of dynamic member names seen (rows of a list are alike).
    detail::GenericShapePtr sealedShape;
    detail::GenericShapePtr lastShape;
    // Room for dynamic members to make inside the next object: as many as
    // the previous object had.
    qsizetype dynamicGuess = 0;
};

// What Record::setMember does, with the field already looked up, for a
// member not set before (the decoder refuses a name twice): a value that its
// field can't take is kept as an extra member, without scanning the extras.
void setRecordMember(Record &record, const QString &name, const Field *field, const Value &value)
{
    if (field && field->set(record, value))
        return;
    record.appendExtraMember(name, value);
}

enum class CompactMessage { Async, Acknowledge, Command };

class Decoder
{
public:
    explicit Decoder(const CodecOptions &options)
        : m_registry(options.registry)
        , m_maxDepth(std::max(0, options.maxDepth))
    {}

    Value read(const char *begin, const char *&p, const char *end, int depth)
    {
        m_begin = begin;
        m_p = p;
        m_end = end;
        m_depth = depth;
        m_claimed = 0;
        m_open.clear();
        m_pending.clear(); // what a read that failed left
        if (m_objects.isEmpty() && m_strings.isEmpty()) {
            // Room for the tables of a long answer up front (an object slot
            // takes some 30 bytes of a list answer, a new text more): grown by
            // doubling, they would copy themselves into fresh memory again and
            // again. Room not used is never touched.
            m_objects.reserve((end - p) / 24);
            m_strings.reserve((end - p) / 32);
        }
        Value v = readValue();
        p = m_p;
        return v;
    }

    void reset()
    {
        m_strings.clear();
        for (const Value &v : std::as_const(m_objects)) {
            if (isContainer(v))
                m_made.append(v);
        }
        m_objects.clear();
        m_traits.clear();
    }

    bool dropped() const { return m_dropped; }
    bool mayHoldCycles() const { return m_cyclic; }

    // Empties every container read, without allocating: a failed read may
    // have run out of memory.
    void clearAll()
    {
        for (const Value &v : std::as_const(m_objects))
            clearContainer(v);
        for (const Value &v : std::as_const(m_made))
            clearContainer(v);
        std::vector<QPair<QString, Value>>().swap(m_pending);
        std::vector<QString>().swap(m_pendingNames);
    }

    const QList<Value> &made()
    {
        reset();
        return m_made;
    }

private:
    static bool isContainer(const Value &v)
    {
        return v.isArray() || v.isObject() || v.type() == Value::Type::Vector
               || v.type() == Value::Type::Dictionary;
    }

    [[gnu::noinline, gnu::cold, noreturn]] void failReference(const char *kind, std::uint32_t index,
                                                              qsizetype size) const
    {
        fail(QStringLiteral("%1 reference %2 past a table of %3").arg(QLatin1String(kind)).arg(index).arg(size));
    }
    [[gnu::noinline, gnu::cold, noreturn]] void failMarker(std::uint8_t marker) const
    {
        fail(QStringLiteral("unknown marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
    [[noreturn]] void fail(const QString &what) const
    {
        throw CodecFailure{QStringLiteral("AMF 3: %1 at byte %2").arg(what).arg(m_p - m_begin)};
    }

    qsizetype left() const { return m_end - m_p; }

    void need(qsizetype n) const
    {
        if (n > left())
            fail(QStringLiteral("%1 bytes needed, %2 left").arg(n).arg(left()));
    }

    std::uint8_t readByte()
    {
        if (m_p == m_end)
            fail(QStringLiteral("input ends"));
        return std::uint8_t(*m_p++);
    }

    std::uint32_t readU29()
    {
        std::uint32_t b = readByte();
        if (b < 0x80)
            return b;
        std::uint32_t v = b & 0x7F;
        b = readByte();
        if (b < 0x80)
            return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
        b = readByte();
        if (b < 0x80)
            return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
        return (v << 8) | readByte();
    }

    double readDoubleBytes()
    {
        need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | std::uint8_t(m_p[i]);
        m_p += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // A UTF-8-vr: a string-table reference or an inline text. The empty
    // string is never in the table.
    QString readText()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1)) {
            const std::uint32_t index = u >> 1;
            if (index >= std::uint32_t(m_strings.size()))
                fail(QStringLiteral("string reference %1 past a table of %2").arg(index).arg(m_strings.size()));
            return m_strings.at(index).toString();
        }
        const std::uint32_t length = u >> 1;
        if (length == 0)
            return QStringLiteral("");
        need(length);
        QString s = QString::fromUtf8(m_p, length);
        m_p += length;
        m_strings.append(Value(s));
        return s;
    }

    // How many items to reserve room for. Every item takes at least
    // `minBytesEach` bytes, and the reservations of all the containers being
    // read together never claim more than the bytes left, so that nested
    // hostile counts can't reserve more than the input could fill.
    qsizetype claim(std::uint32_t count, qsizetype minBytesEach)
    {
        const qsizetype free = std::max<qsizetype>(0, left() - m_claimed);
        const qsizetype n = std::min<qsizetype>(count, free / minBytesEach);
        m_claimed += n * minBytesEach;
        return n;
    }
    void unclaim(qsizetype n, qsizetype minBytesEach) { m_claimed -= n * minBytesEach; }
    // An item read took its bytes out of those left: its share of the claim
    // is given back, so that the containers read after it (the rows of a
    // list) get their room too.
    void consumed(qsizetype &reserved, qsizetype minBytesEach)
    {
        if (reserved > 0) {
            --reserved;
            m_claimed -= minBytesEach;
        }
    }

    void checkCount(std::uint32_t count, qsizetype minBytesEach, const char *what) const
    {
        if (qsizetype(count) * minBytesEach > left())
            fail(QStringLiteral("%1 of %2 items cannot fit in the %3 bytes left")
                     .arg(QLatin1String(what))
                     .arg(count)
                     .arg(left()));
    }

    // Object table: every array, object, vector, dictionary, date, XML and
    // byte array takes a slot, in the order their markers are read.
    void addObject(const Value &v) { m_objects.append(v); }

    // A reference adds no nesting: the value it names is already read.
    Value objectReference(std::uint32_t u)
    {
        const std::uint32_t index = u >> 1;
        if (index >= std::uint32_t(m_objects.size()))
            failReference("object", index, m_objects.size());
        // A container still being read, named from inside itself, closes a
        // cycle; nothing else can (what is read refers only to what is done).
        if (!m_open.empty() && index >= m_open.front() && std::binary_search(m_open.begin(), m_open.end(), index))
            m_cyclic = true;
        return m_objects.at(index);
    }

    // Nesting, which bounds the decoder's own stack; every container enters
    // right after taking its slot, which stays open until it leaves.
    void enter()
    {
        if (++m_depth > m_maxDepth)
            failDepth();
        m_open.push_back(std::uint32_t(m_objects.size() - 1));
    }
    [[gnu::noinline, gnu::cold, noreturn]] void failDepth() const
    {
        fail(QStringLiteral("values nested deeper than %1").arg(m_maxDepth));
    }
    void leave()
    {
        --m_depth;
        m_open.pop_back();
    }

    Value readValue()
    {
        const std::uint8_t marker = readByte();
        switch (marker) {
        case UndefinedMarker:
            return Value();
        case NullMarker:
            return Value::null();
        case FalseMarker:
            return Value(false);
        case TrueMarker:
            return Value(true);
        case IntegerMarker:
            // Sign-extends the 29-bit value.
            return Value(int(std::int32_t(readU29() << 3) >> 3));
        case DoubleMarker:
            return Value(readDoubleBytes());
        case StringMarker:
            return Value(readText());
        case XmlDocumentMarker:
        case XmlMarker:
            return readXml(marker);
        case DateMarker:
            return readDate();
        case ArrayMarker:
            return readArray(nullptr);
        case ObjectMarker:
            return readObject();
        case ByteArrayMarker:
            return readByteArray();
        case VectorIntMarker:
        case VectorUIntMarker:
        case VectorDoubleMarker:
        case VectorObjectMarker:
            return readVector(marker);
        case DictionaryMarker:
            return readDictionary();
        default:
            --m_p;
            failMarker(marker);
        }
    }

    [[gnu::noinline]] Value readXml(std::uint8_t marker)
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t length = u >> 1;
        need(length);
        const QString text = QString::fromUtf8(m_p, length);
        m_p += length;
        Value v = marker == XmlMarker ? Value::xml(text) : Value::xmlDocument(text);
        addObject(v);
        return v;
    }

    [[gnu::noinline]] Value readDate()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        Value v = Value::date(readDoubleBytes());
        addObject(v);
        return v;
    }

    [[gnu::noinline]] Value readByteArray()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t length = u >> 1;
        need(length);
        Value v(QByteArray(m_p, length));
        m_p += length;
        addObject(v);
        return v;
    }

    // An array marker's content. `into` is the list wrapper's array, which
    // the body fills in place (it then holds two slots: wrapper and body).
    [[gnu::noinline]] Value readArray(const ArrayPtr &into)
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t denseCount = u >> 1;
        ArrayPtr a = into ? into : make<Array>();
        addObject(Value(a));
        enter();
        for (;;) {
            QString key = readText();
            if (key.isEmpty())
                break;
            Value v = readValue();
            a->associative.emplaceBack(std::move(key), std::move(v));
        }
        readItems(a->dense, denseCount, "an array");
        leave();
        return Value(a);
    }

    // `count` values, each at least a byte.
    void readItems(QList<Value> &into, std::uint32_t count, const char *what)
    {
        checkCount(count, 1, what);
        qsizetype reserved = claim(count, 1);
        into.reserve(reserved);
        for (std::uint32_t i = 0; i < count; ++i) {
            into.append(readValue());
            consumed(reserved, 1);
        }
        unclaim(reserved, 1);
    }

    // The traits of an object marker: a reference into the table, or new
    // traits read and added to it.
    [[gnu::noinline]] Traits *readTraits(std::uint32_t u)
    {
        Traits *traits;
        if (!(u & 2)) {
            const std::uint32_t index = u >> 2;
            if (index >= m_traits.size())
                fail(QStringLiteral("traits reference %1 past a table of %2").arg(index).arg(m_traits.size()));
            traits = m_traits[index].get();
        } else {
            auto t = std::make_unique<Traits>();
            t->externalizable = u & 4;
            t->dynamic = u & 8;
            t->className = readText();
            if (!t->externalizable) {
                const std::uint32_t count = u >> 4;
                checkCount(count, 1, "a traits member list");
                t->members.reserve(count);
                for (std::uint32_t i = 0; i < count; ++i)
                    t->members.append(readText());
                if (count > 1) {
                    QSet<QString> names;
                    names.reserve(count);
                    for (const QString &name : std::as_const(t->members))
                        names.insert(name);
                    t->duplicateMembers = names.size() != t->members.size();
                    t->memberSet = std::move(names);
                } else if (count == 1) {
                    t->memberSet.insert(t->members.first());
                }
            }
            traits = t.get();
            m_traits.push_back(std::move(t));
        }
        return traits;
    }

    [[gnu::noinline]] Value readObject()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        Traits *traits = readTraits(u);
        if (traits->externalizable)
            return readExternalizable(traits->className);

        if (m_registry && !traits->className.isEmpty()) {
            if (RecordPtr record = m_registry->create(traits->className))
                return readRecordMembers(*traits, std::move(record));
        }

        return readGenericObject(*traits);
    }

    // An object of a class no record stands for: its members as they come,
    // their values inside the object's own allocation and their names shared
    // with the objects of the same traits.
    [[gnu::noinline]] Value readGenericObject(Traits &traits)
    {
        const qsizetype sealed = traits.members.size();
        const qsizetype capacity = claim(std::uint32_t(std::min<qsizetype>(sealed + (traits.dynamic ? traits.dynamicGuess : 0),
                                                      std::numeric_limits<std::uint32_t>::max())),
                    1);
        GenericObjectPtr object = GenericAccess::create({}, capacity);
        GenericObject &o = *object;
        addObject(Value(ObjectPtr(object)));
        enter();
        // Members past the room go on stacks shared by all the objects being
        // read, with the names of the dynamic ones held inside.
        const std::size_t from = m_pending.size();
        const std::size_t namesFrom = m_pendingNames.size();
        // A member named twice is kept twice: nothing is dropped, and the
        // object goes back as it came.
        qsizetype unread = capacity;
        for (const QString &name : std::as_const(traits.members)) {
            Value v = readValue();
            consumed(unread, 1);
            if (GenericAccess::inlineCount(o) < capacity)
                GenericAccess::appendInline(o, std::move(v));
            else
                m_pending.emplace_back(name, std::move(v));
        }
        qsizetype dynamicCount = 0;
        if (traits.dynamic) {
            for (;;) {
                QString name = readText();
                if (name.isEmpty())
                    break;
                Value v = readValue();
                consumed(unread, 1);
                ++dynamicCount;
                if (GenericAccess::inlineCount(o) < capacity && m_pending.size() == from) {
                    GenericAccess::appendInline(o, std::move(v));
                    m_pendingNames.push_back(std::move(name));
                } else {
                    m_pending.emplace_back(std::move(name), std::move(v));
                }
            }
            traits.dynamicGuess = dynamicCount;
        }
        unclaim(unread, 1);
        GenericAccess::setShape(o, shapeFor(traits, GenericAccess::inlineCount(o), from, namesFrom));
        m_pending.resize(from);
        m_pendingNames.resize(namesFrom);
        leave();
        return Value(ObjectPtr(std::move(object)));
    }

    static bool sameNames(const QList<QString> &names, qsizetype at, const std::vector<QString> &stack,
                          std::size_t from)
    {
        if (names.size() - at != qsizetype(stack.size() - from))
            return false;
        for (std::size_t i = from; i < stack.size(); ++i, ++at) {
            const QString &a = names.at(at);
            const QString &b = stack[i];
            if (a.constData() != b.constData() && a != b)
                return false;
        }
        return true;
    }

    // The shape of the object just read: the traits' own when it has no
    // dynamic member, the last one seen when its dynamic names are the same,
    // else a new one. Members that did not fit inside make a shape of the
    // object's own.
    detail::GenericShapePtr shapeFor(Traits &traits, qsizetype inlineCount, std::size_t from, std::size_t namesFrom)
    {
        const qsizetype sealed = traits.members.size();
        const bool overflow = m_pending.size() > from;
        const bool hasDynamicNames = m_pendingNames.size() > namesFrom;
        if (!overflow) {
            if (!hasDynamicNames) {
                if (!traits.sealedShape)
                    traits.sealedShape = newShape(traits);
                return traits.sealedShape;
            }
            if (traits.lastShape && sameNames(traits.lastShape->names, sealed, m_pendingNames, namesFrom))
                return traits.lastShape;
        }
        detail::GenericShapePtr shape = newShape(traits);
        // Sealed members past the room are among the overflow, with their names.
        shape->names.resize(std::min<qsizetype>(sealed, inlineCount));
        shape->names.reserve(sealed + qsizetype(m_pendingNames.size() - namesFrom)
                             + qsizetype(m_pending.size() - from));
        for (std::size_t i = namesFrom; i < m_pendingNames.size(); ++i)
            shape->names.append(m_pendingNames[i]);
        if (overflow) {
            shape->overflow.reserve(qsizetype(m_pending.size() - from));
            for (std::size_t i = from; i < m_pending.size(); ++i) {
                shape->names.append(m_pending[i].first);
                shape->overflow.append(std::move(m_pending[i].second));
            }
        } else {
            traits.lastShape = shape;
        }
        return shape;
    }

    static detail::GenericShapePtr newShape(const Traits &traits)
    {
        detail::GenericShapePtr shape(new detail::GenericShape);
        shape->className = traits.className;
        shape->names = traits.members;
        shape->sealedCount = int(traits.members.size());
        shape->dynamic = traits.dynamic;
        return shape;
    }

    // A record holds one value per member: a member named twice would drop
    // the first value, so it is refused.
    [[gnu::noinline]] Value readRecordMembers(Traits &traits, RecordPtr record)
    {
        if (traits.duplicateMembers)
            fail(QStringLiteral("a member of \"%1\" is named twice").arg(traits.className));
        addObject(Value(ObjectPtr(record)));
        enter();
        const FieldTable &table = record->fields();
        if (traits.resolvedFor != &table) {
            traits.fields.clear();
            traits.fields.reserve(traits.members.size());
            for (const QString &name : std::as_const(traits.members))
                traits.fields.append(table.find(name));
            traits.resolvedFor = &table;
        }
        for (qsizetype i = 0; i < traits.members.size(); ++i) {
            const Value v = readValue();
            setRecordMember(*record, traits.members.at(i), traits.fields.at(i), v);
        }
        if (traits.dynamic) {
            QSet<QString> seen;
            for (;;) {
                const QString name = readText();
                if (name.isEmpty())
                    break;
                if (traits.memberSet.contains(name) || seen.contains(name))
                    fail(QStringLiteral("member \"%1\" of \"%2\" is named twice").arg(name, traits.className));
                seen.insert(name);
                const Field *field = table.find(name);
                setRecordMember(*record, name, field, readValue());
            }
        }
        leave();
        return Value(ObjectPtr(std::move(record)));
    }

    [[gnu::noinline]] Value readExternalizable(const QString &className)
    {
        if (className == arrayCollectionClass())
            return readArrayCollection();
        if (className == objectProxyClass()) {
            auto proxy = make<GenericObject>(className);
            proxy->setExternalizable(true);
            addObject(Value(ObjectPtr(proxy)));
            enter();
            proxy->setBody(readValue());
            leave();
            return Value(ObjectPtr(std::move(proxy)));
        }
        if (className == QLatin1String("DSK"))
            return readCompactMessage(CompactMessage::Acknowledge);
        if (className == QLatin1String("DSA"))
            return readCompactMessage(CompactMessage::Async);
        if (className == QLatin1String("DSC"))
            return readCompactMessage(CompactMessage::Command);
        fail(QStringLiteral("unknown externalizable class \"%1\"").arg(className));
    }

    // The list wrapper: its body is one array, read into the wrapper's own
    // array so that references to either slot give the same list.
    [[gnu::noinline]] Value readArrayCollection()
    {
        auto list = make<Array>();
        list->wrapped = true;
        addObject(Value(list));
        enter();
        const std::uint8_t marker = readByte();
        if (marker == ArrayMarker) {
            const Value body = readArray(list);
            if (body.toArray() != list) {
                // A reference to an array read earlier: the list is a copy of it.
                const ArrayPtr source = body.toArray();
                if (!source)
                    fail(QStringLiteral("list wrapper body refers to a value that is not an array"));
                list->dense = source->dense;
                list->associative = source->associative;
            }
        } else if (marker != NullMarker && marker != UndefinedMarker) {
            --m_p;
            fail(QStringLiteral("list wrapper body is not an array"));
        }
        leave();
        return Value(list);
    }

    // Flag bytes of the messaging classes' compact form: 7 flag bits each,
    // the high bit saying another byte follows.
    std::vector<std::uint8_t> readFlags()
    {
        std::vector<std::uint8_t> flags;
        std::uint8_t f;
        do {
            f = readByte();
            flags.push_back(f);
        } while (f & 0x80);
        return flags;
    }

    // Values behind flag bits that this reader does not know are read and
    // dropped, bits `from` to 5, as the messaging classes' own readers do.
    void skipFlagged(std::uint8_t flags, int from)
    {
        for (int bit = from; bit < 6; ++bit) {
            if (flags & (1 << bit)) {
                readValue();
                m_dropped = true;
            }
        }
    }

    // A field given twice (as text and as bytes): the first value is dropped.
    void setOnce(Value &field, bool &given, Value v)
    {
        if (given)
            m_dropped = true;
        given = true;
        field = std::move(v);
    }

    [[gnu::noinline]] Value uuidText(const Value &bytes)
    {
        if (bytes.isNullish())
            return Value::null();
        if (!bytes.isByteArray() || bytes.toByteArray().size() != 16)
            fail(QStringLiteral("id bytes are not a 16-byte UUID"));
        const QByteArray hex = bytes.toByteArray().toHex().toUpper();
        return Value(QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-'
                                         + hex.mid(16, 4) + '-' + hex.mid(20)));
    }

    // The fields of a compact message, held apart from the reader's frame:
    // messages can nest, and each level of nesting pays for its frame.
    struct MessageFields
    {
        Value body = Value::null(), clientId = Value::null(), correlationId = Value::null(),
              destination = Value::null(), headers = Value::null(), messageId = Value::null(),
              timestamp = Value(0.0), timeToLive = Value(0.0),
              operation = Value(10000); // the messaging classes' "unknown operation"
        bool clientIdGiven = false, messageIdGiven = false, correlationIdGiven = false;
    };

    [[gnu::noinline]] void readInto(Value &field) { field = readValue(); }
    [[gnu::noinline]] void readOnceInto(Value &field, bool &given, bool uuid)
    {
        Value v = readValue();
        setOnce(field, given, uuid ? uuidText(v) : std::move(v));
    }
    [[gnu::noinline]] void readOperation(Value &operation)
    {
        const Value number = readValue();
        if (number.isNumber())
            operation = Value(number.toInt());
        else if (!number.isNullish())
            fail(QStringLiteral("command operation is not a number"));
    }

    [[gnu::noinline]] static void storeMessageFields(GenericObject &message, MessageFields &f, bool command)
    {
        message.appendExtraMember(QStringLiteral("body"), std::move(f.body));
        message.appendExtraMember(QStringLiteral("clientId"), std::move(f.clientId));
        message.appendExtraMember(QStringLiteral("correlationId"), std::move(f.correlationId));
        message.appendExtraMember(QStringLiteral("destination"), std::move(f.destination));
        message.appendExtraMember(QStringLiteral("headers"), std::move(f.headers));
        message.appendExtraMember(QStringLiteral("messageId"), std::move(f.messageId));
        message.appendExtraMember(QStringLiteral("timestamp"), std::move(f.timestamp));
        message.appendExtraMember(QStringLiteral("timeToLive"), std::move(f.timeToLive));
        if (command)
            message.appendExtraMember(QStringLiteral("operation"), std::move(f.operation));
        message.setSealedCount(int(message.extraCount()));
    }

    [[gnu::noinline]] Value readCompactMessage(CompactMessage kind)
    {
        static const char *const classNames[] = {"flex.messaging.messages.AsyncMessage",
                                                 "flex.messaging.messages.AcknowledgeMessage",
                                                 "flex.messaging.messages.CommandMessage"};
        auto message = make<GenericObject>(QString::fromLatin1(classNames[int(kind)]));
        addObject(Value(ObjectPtr(message)));
        enter();
        const auto fields = std::make_unique<MessageFields>();
        MessageFields &m = *fields;

        // The base message.
        auto flags = readFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::uint8_t f = flags[i];
            if (i == 0) {
                if (f & 0x01)
                    readInto(m.body);
                if (f & 0x02)
                    readOnceInto(m.clientId, m.clientIdGiven, false);
                if (f & 0x04)
                    readInto(m.destination);
                if (f & 0x08)
                    readInto(m.headers);
                if (f & 0x10)
                    readOnceInto(m.messageId, m.messageIdGiven, false);
                if (f & 0x20)
                    readInto(m.timestamp);
                if (f & 0x40)
                    readInto(m.timeToLive);
            } else if (i == 1) {
                if (f & 0x01)
                    readOnceInto(m.clientId, m.clientIdGiven, true);
                if (f & 0x02)
                    readOnceInto(m.messageId, m.messageIdGiven, true);
                skipFlagged(f, 2);
            } else {
                skipFlagged(f, 0);
            }
        }
        // The asynchronous message.
        flags = readFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::uint8_t f = flags[i];
            if (i == 0) {
                if (f & 0x01)
                    readOnceInto(m.correlationId, m.correlationIdGiven, false);
                if (f & 0x02)
                    readOnceInto(m.correlationId, m.correlationIdGiven, true);
                skipFlagged(f, 2);
            } else {
                skipFlagged(f, 0);
            }
        }
        // The acknowledgement or the command.
        if (kind != CompactMessage::Async) {
            flags = readFlags();
            for (std::size_t i = 0; i < flags.size(); ++i) {
                const std::uint8_t f = flags[i];
                if (i == 0 && kind == CompactMessage::Command) {
                    if (f & 0x01)
                        readOperation(m.operation);
                    skipFlagged(f, 1);
                } else {
                    skipFlagged(f, 0);
                }
            }
        }

        storeMessageFields(*message, m, kind == CompactMessage::Command);
        leave();
        return Value(ObjectPtr(std::move(message)));
    }

    [[gnu::noinline]] Value readVector(std::uint8_t marker)
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t count = u >> 1;
        auto vector = make<Vector>();
        vector->fixed = readByte() != 0;
        switch (marker) {
        case VectorIntMarker:
        case VectorUIntMarker: {
            const bool isInt = marker == VectorIntMarker;
            vector->kind = isInt ? Vector::Kind::Int : Vector::Kind::UInt;
            checkCount(count, 4, isInt ? "an int vector" : "a uint vector");
            vector->items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto *b = reinterpret_cast<const std::uint8_t *>(m_p);
                const std::uint32_t bits = std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16
                                           | std::uint32_t(b[2]) << 8 | b[3];
                vector->items.append(isInt ? Value(int(std::int32_t(bits))) : Value(double(bits)));
                m_p += 4;
            }
            addObject(Value(vector));
            return Value(vector);
        }
        case VectorDoubleMarker: {
            vector->kind = Vector::Kind::Double;
            checkCount(count, 8, "a double vector");
            vector->items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i)
                vector->items.append(Value(readDoubleBytes()));
            addObject(Value(vector));
            return Value(vector);
        }
        default:
            break;
        }
        vector->kind = Vector::Kind::Object;
        vector->objectTypeName = readText();
        addObject(Value(vector));
        enter();
        readItems(vector->items, count, "an object vector");
        leave();
        return Value(vector);
    }

    [[gnu::noinline]] Value readDictionary()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t count = u >> 1;
        auto dictionary = make<Dictionary>();
        dictionary->weakKeys = readByte() != 0;
        addObject(Value(dictionary));
        enter();
        checkCount(count, 2, "a dictionary");
        qsizetype reserved = claim(count, 2);
        dictionary->entries.reserve(reserved);
        for (std::uint32_t i = 0; i < count; ++i) {
            Value key = readValue();
            Value v = readValue();
            dictionary->entries.append({std::move(key), std::move(v)});
            consumed(reserved, 2);
        }
        unclaim(reserved, 2);
        leave();
        return Value(dictionary);
    }

    const char *m_begin = nullptr;
    const char *m_p = nullptr;
    const char *m_end = nullptr;
    const ClassRegistry *const m_registry;
    const int m_maxDepth;
    int m_depth = 0;
    qsizetype m_claimed = 0;
    bool m_dropped = false;
    bool m_cyclic = false;
    std::vector<std::uint32_t> m_open; // slots of the containers being read, ascending
    QList<Value> m_strings; // texts, held as values: smaller than QStrings
    QList<Value> m_objects;
    QList<Value> m_made; // containers of tables already reset
    std::vector<QPair<QString, Value>> m_pending; // members of the objects being read, past their room
    std::vector<QString> m_pendingNames; // names of the dynamic members held inside them
    std::vector<std::unique_ptr<Traits>> m_traits;
};

QString outOfMemory()
{
    return QStringLiteral("AMF 3: not enough memory for the value");
}

} // namespace

namespace detail {

class Amf3Reader::Impl : public Decoder
{
public:
    using Decoder::Decoder;
};

Amf3Reader::Amf3Reader(const CodecOptions &options)
    : d(std::make_unique<Impl>(options))
{}

Amf3Reader::~Amf3Reader() = default;

Value Amf3Reader::read(const char *begin, const char *&p, const char *end, int depth)
{
    return d->read(begin, p, end, depth);
}

void Amf3Reader::reset()
{
    d->reset();
}

bool Amf3Reader::dropped() const
{
    return d->dropped();
}

bool Amf3Reader::mayHoldCycles() const
{
    return d->mayHoldCycles();
}

const QList<Value> &Amf3Reader::made() const
{
    return d->made();
}

void Amf3Reader::clearAll()
{
    d->clearAll();
}

} // namespace detail

std::optional<Value> decodeAmf3Prefix(const char *data, qsizetype size, qsizetype *consumed,
                                      const CodecOptions &options, QString *error)
{
    if (!data || size < 0)
        size = 0;
    if (consumed)
        *consumed = 0;
    Decoder decoder(options);
    const char *p = data;
    QString failure;
    try {
        Value v = decoder.read(data, p, data + size, 0);
        if (decoder.dropped())
            clearUnreachable({v}, decoder.made());
        if (decoder.mayHoldCycles())
            adoptCycles({v});
        if (consumed)
            *consumed = p - data;
        return v;
    } catch (const CodecFailure &f) {
        failure = f.message;
    } catch (const std::bad_alloc &) {
        failure = outOfMemory();
    }
    // Whatever was built may hold cycles; nothing of it survives.
    decoder.clearAll();
    if (error)
        *error = failure;
    return std::nullopt;
}

std::optional<Value> decodeAmf3(const QByteArray &bytes, const CodecOptions &options, QString *error)
{
    qsizetype consumed = 0;
    std::optional<Value> v = decodeAmf3Prefix(bytes.constData(), bytes.size(), &consumed, options, error);
    if (v && consumed != bytes.size()) {
        if (error)
            *error = QStringLiteral("AMF 3: %1 bytes after the value").arg(bytes.size() - consumed);
        return std::nullopt;
    }
    return v;
}

} // namespace amf
