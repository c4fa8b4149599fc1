#include "AmfFuzzEntry.h"

#include "platform/amf/Codec.h"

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
    std::shared_ptr<Item> next;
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
        static const FieldTable t{Item::table(), {field("extra", &SubItem::extra)}};
        return t;
    }
};

const ClassRegistry &registry()
{
    static const ClassRegistry r = [] {
        ClassRegistry r;
        r.add<Item>(QStringLiteral("f.I"));
        r.add<SubItem>(QStringLiteral("f.J"));
        return r;
    }();
    return r;
}

// Releases a decoded graph whatever cycles it holds.
struct Release
{
    const std::optional<Value> &value;
    ~Release()
    {
        if (value)
            breakCycles(*value);
    }
};

} // namespace

QString runInput(const char *data, std::size_t size)
{
    CodecOptions options;
    options.registry = &registry();
    options.maxDepth = 64;

    QString error;
    qsizetype consumed = -1;
    const std::optional<Value> first = decodeAmf3Prefix(data, qsizetype(size), &consumed, options, &error);
    Release releaseFirst{first};
    if (!first)
        return error.startsWith(QLatin1String("AMF 3: ")) ? QString() : QStringLiteral("error without a reason");
    if (consumed <= 0 || consumed > qsizetype(size))
        return QStringLiteral("consumed %1 of %2 bytes").arg(consumed).arg(size);

    const QByteArray once = encodeAmf3(*first, options);
    // Record fields are written in declaration order, which may nest the
    // graph differently from the input; give the second decode more room.
    CodecOptions again = options;
    again.maxDepth = options.maxDepth * 4;
    const std::optional<Value> second = decodeAmf3(once, again, &error);
    Release releaseSecond{second};
    if (!second) {
        if (error.contains(QLatin1String("deeper than")))
            return QString();
        return QStringLiteral("own encoding does not decode: %1").arg(error);
    }
    const QByteArray twice = encodeAmf3(*second, options);
    if (twice != once)
        return QStringLiteral("re-encoding differs:\n%1\n%2")
            .arg(QString::fromLatin1(once.toHex(' ')), QString::fromLatin1(twice.toHex(' ')));
    return QString();
}

} // namespace amf::fuzz
