/*
 * Puts one input through two round trips, first as an AMF 3 value and then, if that held, as a
 * remoting envelope. Each trip decodes, encodes, decodes its own output and encodes again, then
 * compares the two encodings byte for byte, so graphs with cycles need no comparison of their own.
 * A refused input counts as held when the decoder gives a proper reason. A small registry opens
 * the typed record paths, and a final count of containers shows whether the decoded graphs were
 * let go.
 */
#include "AmfFuzzEntry.h"

#include "platform/amf/Amf3Format.h"
#include "platform/amf/Codec.h"
#include "platform/remoting/AmfPacket.h"

#include <algorithm>

namespace amf::fuzz {

namespace {

// Two record classes, so that typed decoding, field conversion and extra
// members are reached too.
class Item : public RecordOf<Item>
{
public:
    QString text;
    std::int32_t number = 0;
    double real = 0;
    bool flag = false;
    QByteArray bytes;
    ArrayPtr list;
    // A record of the same class, so an input can chain items or close a cycle by letting one
    // point back at itself.
    amf::Ptr<Item> next;
    Value any;

    static const FieldTable &table()
    {
        static const FieldTable t{field("text", &Item::text),   field("number", &Item::number),
                                  field("real", &Item::real),   field("flag", &Item::flag),
                                  field("bytes", &Item::bytes), field("list", &Item::list),
                                  field("next", &Item::next),   field("any", &Item::any)};
        return t;
    }
};

class SubItem : public RecordOf<SubItem, Item>
{
public:
    QString extra;

    static const FieldTable &table()
    {
        // Starts from the table of Item, so a SubItem carries the eight inherited fields and its
        // own.
        static const FieldTable t{Item::table(), {field("extra", &SubItem::extra)}};
        return t;
    }
};

// Built on first use and kept until the program ends, because the codec options hold only a
// pointer to it.
const ClassRegistry &registry()
{
    static const ClassRegistry r = [] {
        ClassRegistry r;
        // An input reaches the typed path by naming one of these two classes. Renaming them would
        // turn saved inputs that use the names into tests of something else.
        r.add<Item>(QStringLiteral("f.I"));
        r.add<SubItem>(QStringLiteral("f.J"));
        return r;
    }();
    return r;
}

QString runAmf3(const char *data, std::size_t size, const CodecOptions &options)
{
    QString error;
    // Starts at -1 so that a decoder that succeeds without setting it is caught by the range check
    // below.
    qsizetype consumed = -1;
    // Bytes after the first value are allowed here; the second decode, of our own encoding, uses
    // decodeAmf3 instead.
    const std::optional<Value> first = decodeAmf3Prefix(data, qsizetype(size), &consumed, options, &error);
    if (!first)
        return error.startsWith(QLatin1String("AMF 3: ")) ? QString() : QStringLiteral("error without a reason");
    // For 5 bytes given, 1 to 5 consumed pass, while 0 or 6 are reported.
    if (consumed <= 0 || consumed > qsizetype(size))
        return QStringLiteral("consumed %1 of %2 bytes").arg(consumed).arg(size);

    // An empty result means the encoder refused. The depth limit is the one reason accepted for
    // that.
    const QByteArray once = encodeAmf3(*first, options, &error);
    if (once.isEmpty())
        return error.contains(QLatin1String("deeper than")) ? QString()
                                                            : QStringLiteral("decoded value does not encode: %1").arg(error);
    // Record fields are written in declaration order, which may nest the
    // graph differently from the input; give the second decode more room.
    CodecOptions again = options;
    // With the limit of 64 set in runInput, the second decode may go 256 levels deep.
    again.maxDepth = options.maxDepth * 4;
    const std::optional<Value> second = decodeAmf3(once, again, &error);
    if (!second) {
        if (error.contains(QLatin1String("deeper than")))
            return QString();
        return QStringLiteral("own encoding does not decode: %1").arg(error);
    }
    // Uses the wider limit as well, or a graph the second decode accepted could be refused here
    // for its depth.
    const QByteArray twice = encodeAmf3(*second, again);
    // Compared with our first encoding and not with the input, since AMF 3 can write one value in
    // several ways, such as a repeated string in full or by reference.
    if (twice != once)
        return QStringLiteral("re-encoding differs:\n%1\n%2")
            .arg(QString::fromLatin1(once.toHex(' ')), QString::fromLatin1(twice.toHex(' ')));
    return QString();
}

// The same for the whole input read as a remoting envelope.
QString runEnvelope(const char *data, std::size_t size, const CodecOptions &options)
{
    QString error;
    // Wraps the caller's bytes without copying them, so data must stay valid until this function
    // returns.
    const QByteArray bytes = QByteArray::fromRawData(data, qsizetype(size));
    const std::optional<remoting::AmfPacket> first = remoting::AmfPacket::decode(bytes, options, &error);
    // A shorter prefix than in runAmf3, so reasons that begin with "AMF 3: " pass here too.
    if (!first)
        return error.startsWith(QLatin1String("AMF ")) ? QString() : QStringLiteral("envelope error without a reason");
    const QByteArray once = first->encode(options, &error);
    if (once.isEmpty())
        return error.contains(QLatin1String("deeper than"))
                   ? QString()
                   : QStringLiteral("decoded envelope does not encode: %1").arg(error);
    CodecOptions again = options;
    again.maxDepth = options.maxDepth * 4;
    const std::optional<remoting::AmfPacket> second = remoting::AmfPacket::decode(once, again, &error);
    if (!second) {
        if (error.contains(QLatin1String("deeper than")))
            return QString();
        return QStringLiteral("own envelope does not decode: %1").arg(error);
    }
    const QByteArray twice = second->encode(again);
    if (twice != once)
        return QStringLiteral("envelope re-encoding differs:\n%1\n%2")
            .arg(QString::fromLatin1(once.toHex(' ')), QString::fromLatin1(twice.toHex(' ')));
    return QString();
}

} // namespace

QString runInput(const char *data, std::size_t size)
{
    CodecOptions options;
    options.registry = &registry();
    options.maxDepth = 64;
    // The first failure is the one returned; later checks are skipped once there is one.
    QString failure = runAmf3(data, size, options);
    if (failure.isEmpty())
        failure = runEnvelope(data, size, options);
    // Every graph decoded here is let go by now, cycles or not.
    if (failure.isEmpty() && detail::watchedContainerCount() != 0)
        failure = QStringLiteral("%1 containers of graphs let go are still held").arg(detail::watchedContainerCount());
    // The count above is read only after both runs have returned, because their local values hold
    // the graphs until then.
    return failure;
}

} // namespace amf::fuzz
