#include "Amf3Format.h"
#include "Codec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace amf {

using namespace detail;

namespace {

// Thrown inside the decoder only; decode() turns it into an error message.
struct DecodeFailure
{
    QString message;
};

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
};

// What Record::setMember does, with the field already looked up.
void setRecordMember(Record &record, const QString &name, const Field *field, const Value &value)
{
    if (field && field->set(record, value)) {
        for (qsizetype i = 0; i < record.extraMembers.size(); ++i) {
            if (record.extraMembers.at(i).first == name) {
                record.extraMembers.removeAt(i);
                break;
            }
        }
        return;
    }
    record.setExtraMember(name, value);
}

enum class CompactMessage { Async, Acknowledge, Command };

class Decoder
{
public:
    Decoder(const char *data, qsizetype size, const CodecOptions &options)
        : m_begin(data)
        , m_p(data)
        , m_end(data + size)
        , m_registry(options.registry)
        , m_maxDepth(std::max(0, options.maxDepth))
    {}

    std::optional<Value> decode(qsizetype *consumed, QString *error)
    {
        try {
            Value v = readValue();
            if (consumed)
                *consumed = m_p - m_begin;
            return v;
        } catch (const DecodeFailure &failure) {
            // Whatever was built may hold cycles; nothing of it survives.
            for (const Value &made : m_objects)
                clearContainer(made);
            if (consumed)
                *consumed = 0;
            if (error)
                *error = failure.message;
            return std::nullopt;
        }
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw DecodeFailure{QStringLiteral("AMF 3: %1 at byte %2").arg(what).arg(m_p - m_begin)};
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
            return m_strings.at(index);
        }
        const std::uint32_t length = u >> 1;
        if (length == 0)
            return QStringLiteral("");
        need(length);
        QString s = QString::fromUtf8(m_p, length);
        m_p += length;
        m_strings.append(s);
        return s;
    }

    // Bounded so that a short input can't ask for a large reservation.
    qsizetype reservable(std::uint32_t count, qsizetype minBytesEach) const
    {
        return std::min<qsizetype>(count, left() / minBytesEach);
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
    // byte array takes a slot, in the order their markers are read. A slot's
    // height is the depth of the graph below it (0 while it is being read).
    qsizetype addObject(const Value &v)
    {
        m_objects.append(v);
        m_heights.append(0);
        return m_objects.size() - 1;
    }

    Value objectReference(std::uint32_t u)
    {
        const std::uint32_t index = u >> 1;
        if (index >= std::uint32_t(m_objects.size()))
            fail(QStringLiteral("object reference %1 past a table of %2").arg(index).arg(m_objects.size()));
        m_height = m_heights.at(index);
        return m_objects.at(index);
    }

    void enter()
    {
        if (++m_depth > m_maxDepth)
            fail(QStringLiteral("values nested deeper than %1").arg(m_maxDepth));
    }

    // Ends a container: records its height and rejects a graph deeper than
    // the limit even when its depth comes through references (releasing such
    // a chain would recurse as deep).
    void leave(qsizetype slot, int childHeight)
    {
        --m_depth;
        const int height = childHeight + 1;
        if (height > m_maxDepth)
            fail(QStringLiteral("object graph deeper than %1").arg(m_maxDepth));
        m_heights[slot] = height;
        m_height = height;
    }

    Value readChild(int &maxHeight)
    {
        Value v = readValue();
        maxHeight = std::max(maxHeight, m_height);
        return v;
    }

    Value readValue()
    {
        m_height = 0;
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
            fail(QStringLiteral("unknown marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
        }
    }

    Value readXml(std::uint8_t marker)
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

    Value readDate()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        Value v = Value::date(readDoubleBytes());
        addObject(v);
        return v;
    }

    Value readByteArray()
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
    Value readArray(const ArrayPtr &into)
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t denseCount = u >> 1;
        ArrayPtr a = into ? into : std::make_shared<Array>();
        const qsizetype slot = addObject(Value(a));
        enter();
        int height = 0;
        for (;;) {
            QString key = readText();
            if (key.isEmpty())
                break;
            Value v = readChild(height);
            a->associative.emplaceBack(std::move(key), std::move(v));
        }
        checkCount(denseCount, 1, "an array");
        a->dense.reserve(denseCount);
        for (std::uint32_t i = 0; i < denseCount; ++i)
            a->dense.append(readChild(height));
        leave(slot, height);
        return Value(a);
    }

    Value readObject()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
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
            }
            traits = t.get();
            m_traits.push_back(std::move(t));
        }
        if (traits->externalizable)
            return readExternalizable(traits->className);

        if (m_registry && !traits->className.isEmpty()) {
            if (RecordPtr record = m_registry->create(traits->className))
                return readRecordMembers(*traits, std::move(record));
        }

        auto object = std::make_shared<GenericObject>(traits->className);
        object->sealedCount = int(traits->members.size());
        object->dynamic = traits->dynamic;
        const qsizetype slot = addObject(Value(ObjectPtr(object)));
        enter();
        int height = 0;
        object->extraMembers.reserve(reservable(std::uint32_t(traits->members.size()), 1));
        for (const QString &name : std::as_const(traits->members)) {
            Value v = readChild(height);
            object->extraMembers.emplaceBack(name, std::move(v));
        }
        if (traits->dynamic) {
            for (;;) {
                QString name = readText();
                if (name.isEmpty())
                    break;
                Value v = readChild(height);
                object->extraMembers.emplaceBack(std::move(name), std::move(v));
            }
        }
        leave(slot, height);
        return Value(ObjectPtr(std::move(object)));
    }

    Value readRecordMembers(Traits &traits, RecordPtr record)
    {
        const qsizetype slot = addObject(Value(ObjectPtr(record)));
        enter();
        int height = 0;
        const FieldTable &table = record->fields();
        if (traits.resolvedFor != &table) {
            traits.fields.clear();
            traits.fields.reserve(traits.members.size());
            for (const QString &name : std::as_const(traits.members))
                traits.fields.append(table.find(name));
            traits.resolvedFor = &table;
        }
        for (qsizetype i = 0; i < traits.members.size(); ++i) {
            const Value v = readChild(height);
            setRecordMember(*record, traits.members.at(i), traits.fields.at(i), v);
        }
        if (traits.dynamic) {
            for (;;) {
                const QString name = readText();
                if (name.isEmpty())
                    break;
                record->setMember(name, readChild(height));
            }
        }
        leave(slot, height);
        return Value(ObjectPtr(std::move(record)));
    }

    Value readExternalizable(const QString &className)
    {
        if (className == arrayCollectionClass())
            return readArrayCollection();
        if (className == objectProxyClass()) {
            auto proxy = std::make_shared<GenericObject>(className);
            proxy->externalizable = true;
            const qsizetype slot = addObject(Value(ObjectPtr(proxy)));
            enter();
            int height = 0;
            proxy->body = readChild(height);
            leave(slot, height);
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
    Value readArrayCollection()
    {
        auto list = std::make_shared<Array>();
        list->wrapped = true;
        const qsizetype slot = addObject(Value(list));
        enter();
        int height = 0;
        const std::uint8_t marker = readByte();
        if (marker == ArrayMarker) {
            const Value body = readArray(list);
            height = m_height;
            if (body.toArray() != list) {
                // A reference to an array read earlier: the list is a copy of it.
                const ArrayPtr source = body.toArray();
                if (!source)
                    fail(QStringLiteral("list wrapper body refers to a value that is not an array"));
                list->dense = source->dense;
                list->associative = source->associative;
            } else {
                height = std::max(0, height - 1); // the body is the wrapper itself
            }
        } else if (marker != NullMarker && marker != UndefinedMarker) {
            --m_p;
            fail(QStringLiteral("list wrapper body is not an array"));
        }
        leave(slot, height);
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
    void skipFlagged(std::uint8_t flags, int from, int &height)
    {
        for (int bit = from; bit < 6; ++bit) {
            if (flags & (1 << bit))
                readChild(height);
        }
    }

    Value uuidText(const Value &bytes)
    {
        if (bytes.isNullish())
            return Value::null();
        if (!bytes.isByteArray() || bytes.toByteArray().size() != 16)
            fail(QStringLiteral("id bytes are not a 16-byte UUID"));
        const QByteArray hex = bytes.toByteArray().toHex().toUpper();
        return Value(QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-'
                                         + hex.mid(16, 4) + '-' + hex.mid(20)));
    }

    Value readCompactMessage(CompactMessage kind)
    {
        static const char *const classNames[] = {"flex.messaging.messages.AsyncMessage",
                                                 "flex.messaging.messages.AcknowledgeMessage",
                                                 "flex.messaging.messages.CommandMessage"};
        auto message = std::make_shared<GenericObject>(QString::fromLatin1(classNames[int(kind)]));
        const qsizetype slot = addObject(Value(ObjectPtr(message)));
        enter();
        int height = 0;

        Value body = Value::null(), clientId = Value::null(), correlationId = Value::null(),
              destination = Value::null(), headers = Value::null(), messageId = Value::null(),
              timestamp(0.0), timeToLive(0.0), operation(10000); // the messaging classes' "unknown operation"

        // The base message.
        auto flags = readFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::uint8_t f = flags[i];
            if (i == 0) {
                if (f & 0x01)
                    body = readChild(height);
                if (f & 0x02)
                    clientId = readChild(height);
                if (f & 0x04)
                    destination = readChild(height);
                if (f & 0x08)
                    headers = readChild(height);
                if (f & 0x10)
                    messageId = readChild(height);
                if (f & 0x20)
                    timestamp = readChild(height);
                if (f & 0x40)
                    timeToLive = readChild(height);
            } else if (i == 1) {
                if (f & 0x01)
                    clientId = uuidText(readChild(height));
                if (f & 0x02)
                    messageId = uuidText(readChild(height));
                skipFlagged(f, 2, height);
            } else {
                skipFlagged(f, 0, height);
            }
        }
        // The asynchronous message.
        flags = readFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::uint8_t f = flags[i];
            if (i == 0) {
                if (f & 0x01)
                    correlationId = readChild(height);
                if (f & 0x02)
                    correlationId = uuidText(readChild(height));
                skipFlagged(f, 2, height);
            } else {
                skipFlagged(f, 0, height);
            }
        }
        // The acknowledgement or the command.
        if (kind != CompactMessage::Async) {
            flags = readFlags();
            for (std::size_t i = 0; i < flags.size(); ++i) {
                const std::uint8_t f = flags[i];
                if (i == 0 && kind == CompactMessage::Command) {
                    if (f & 0x01) {
                        const Value number = readChild(height);
                        if (number.isNumber())
                            operation = Value(number.toInt());
                        else if (!number.isNullish())
                            fail(QStringLiteral("command operation is not a number"));
                    }
                    skipFlagged(f, 1, height);
                } else {
                    skipFlagged(f, 0, height);
                }
            }
        }

        auto &m = message->extraMembers;
        m.append({QStringLiteral("body"), body});
        m.append({QStringLiteral("clientId"), clientId});
        m.append({QStringLiteral("correlationId"), correlationId});
        m.append({QStringLiteral("destination"), destination});
        m.append({QStringLiteral("headers"), headers});
        m.append({QStringLiteral("messageId"), messageId});
        m.append({QStringLiteral("timestamp"), timestamp});
        m.append({QStringLiteral("timeToLive"), timeToLive});
        if (kind == CompactMessage::Command)
            m.append({QStringLiteral("operation"), operation});
        message->sealedCount = int(m.size());
        leave(slot, height);
        return Value(ObjectPtr(std::move(message)));
    }

    Value readVector(std::uint8_t marker)
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t count = u >> 1;
        auto vector = std::make_shared<Vector>();
        vector->fixed = readByte() != 0;
        switch (marker) {
        case VectorIntMarker: {
            vector->kind = Vector::Kind::Int;
            checkCount(count, 4, "an int vector");
            vector->items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto *b = reinterpret_cast<const std::uint8_t *>(m_p);
                vector->items.append(Value(int(std::int32_t(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16
                                                            | std::uint32_t(b[2]) << 8 | b[3]))));
                m_p += 4;
            }
            addObject(Value(vector));
            return Value(vector);
        }
        case VectorUIntMarker: {
            vector->kind = Vector::Kind::UInt;
            checkCount(count, 4, "a uint vector");
            vector->items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto *b = reinterpret_cast<const std::uint8_t *>(m_p);
                vector->items.append(Value(double(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16
                                                  | std::uint32_t(b[2]) << 8 | b[3])));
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
        const qsizetype slot = addObject(Value(vector));
        enter();
        int height = 0;
        checkCount(count, 1, "an object vector");
        vector->items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            vector->items.append(readChild(height));
        leave(slot, height);
        return Value(vector);
    }

    Value readDictionary()
    {
        const std::uint32_t u = readU29();
        if (!(u & 1))
            return objectReference(u);
        const std::uint32_t count = u >> 1;
        auto dictionary = std::make_shared<Dictionary>();
        dictionary->weakKeys = readByte() != 0;
        const qsizetype slot = addObject(Value(dictionary));
        enter();
        int height = 0;
        checkCount(count, 2, "a dictionary");
        dictionary->entries.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Value key = readChild(height);
            Value v = readChild(height);
            dictionary->entries.append({std::move(key), std::move(v)});
        }
        leave(slot, height);
        return Value(dictionary);
    }

    const char *const m_begin;
    const char *m_p;
    const char *const m_end;
    const ClassRegistry *const m_registry;
    const int m_maxDepth;
    int m_depth = 0;
    int m_height = 0; // height of the value readValue() returned last
    QList<QString> m_strings;
    QList<Value> m_objects;
    QList<int> m_heights;
    std::vector<std::unique_ptr<Traits>> m_traits;
};

} // namespace

std::optional<Value> decodeAmf3Prefix(const char *data, qsizetype size, qsizetype *consumed,
                                      const CodecOptions &options, QString *error)
{
    if (!data || size < 0)
        size = 0;
    return Decoder(data, size, options).decode(consumed, error);
}

std::optional<Value> decodeAmf3(const QByteArray &bytes, const CodecOptions &options, QString *error)
{
    qsizetype consumed = 0;
    std::optional<Value> v = decodeAmf3Prefix(bytes.constData(), bytes.size(), &consumed, options, error);
    if (v && consumed != bytes.size()) {
        breakCycles(*v);
        if (error)
            *error = QStringLiteral("AMF 3: %1 bytes after the value").arg(bytes.size() - consumed);
        return std::nullopt;
    }
    return v;
}

} // namespace amf
