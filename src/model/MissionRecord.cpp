/*
 * Turns loosely typed records into values that callers can use without checking types first. An
 * XML text is decoded into an object, members are looked up by name, and the converters map each
 * value to a text, integer, number or Boolean, with a fixed result for absent or unreadable input.
 */
#include "MissionRecord.h"

#include "platform/amf/Object.h"
#include "platform/amf/Record.h"

#include <QXmlStreamReader>

#include <cmath>
#include <limits>

amf::Value MissionRecord::member(const amf::Value &record, const QString &name)
{
    // Typed records look the name up through their own member function, while other objects are
    // searched among their extra members only.
    if (const amf::ObjectPtr o = record.toObject()) {
        if (const auto r = amf::dynamicPointerCast<amf::Record>(o))
            return r->member(name);
        return o->extraMember(name);
    }
    if (const amf::ArrayPtr a = record.toArray())
        return a->value(name);
    return {};
}

amf::Value MissionRecord::decodeXml(const QString &xml, const QString &rootName)
{
    if (xml.isEmpty())
        return {};
    QXmlStreamReader reader(xml);
    auto out = amf::make<amf::GenericObject>();
    out->setDynamic(true);
    int depth = 0;
    QString child;
    QString childText;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                if (reader.name() != rootName)
                    return {};
                rootSeen = true;
            } else if (depth == 2) {
                child = reader.name().toString();
                childText.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (depth == 2)
                childText += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            // Only text directly inside a child of the root is collected. For root Colis,
            // <Colis><a>007</a><b/></Colis> gives a = "007" and b = "". The null check turns a
            // child without text into an empty string, distinct from an absent one.
            if (depth == 2 && out->extraMember(child).isUndefined())
                out->appendExtraMember(child, amf::Value(childText.isNull() ? QStringLiteral("") : childText));
            --depth;
            break;
        default:
            break;
        }
    }
    // An error can appear after several children were read, so the partly filled object is
    // discarded here.
    if (reader.hasError() || !rootSeen)
        return {};
    return amf::Value(amf::ObjectPtr(out));
}

QString MissionRecord::text(const amf::Value &v, bool emptyIsNone)
{
    if (!v.isString())
        return QString();
    const QString s = v.toString();
    if (s.isEmpty())
        return emptyIsNone ? QString() : QStringLiteral("");
    return s;
}

std::optional<int> MissionRecord::integer(const amf::Value &v)
{
    double d = std::numeric_limits<double>::quiet_NaN();
    if (v.isNumber()) {
        d = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    d = std::trunc(d);
    // The range is tested before the cast, because converting an out-of-range double to int is
    // undefined in C++. "12.9" gives 12 and "-3.7" gives -3, while 2147483648 gives none.
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(d);
}

double MissionRecord::number(const amf::Value &v)
{
    if (v.isNumber())
        return v.toDouble();
    if (v.isString()) {
        const QString s = v.toString().trimmed();
        // Differs from integer(), where an empty text gives no value.
        if (s.isEmpty())
            return 0.0;
        if (s == QLatin1String("NaN"))
            return std::numeric_limits<double>::quiet_NaN();
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d : std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool MissionRecord::boolean(const amf::Value &v)
{
    if (v.isBool())
        return v.toBool();
    return v.isString() && v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
