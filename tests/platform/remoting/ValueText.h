/*
 * Turns a decoded value into one line of text by switching on its type and calling itself for
 * items held in arrays and objects. A single set of container addresses travels through the
 * recursion, so shared or cyclic data ends in "@" instead of looping.
 */
#pragma once

#include "platform/amf/Object.h"
#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QSet>
#include <QString>

// A value as a short text that names its type, for table tests:
// 1.5, int:7, 'text', null, undefined, true, date:1000, xmldoc:<a/>,
// [1,2;key=value], Class{member=value}; a repeat of a container is "@".
inline QString valueText(const amf::Value &v, QSet<const void *> *seen = nullptr)
{
    QSet<const void *> own;
    // Only the outermost call lands here; nested calls pass the set on, so a repeat is noticed at
    // whatever depth it occurs.
    if (!seen)
        seen = &own;
    switch (v.type()) {
    case amf::Value::Type::Undefined:
        return QStringLiteral("undefined");
    case amf::Value::Type::Null:
        return QStringLiteral("null");
    case amf::Value::Type::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case amf::Value::Type::Integer:
        return QStringLiteral("int:%1").arg(v.toInt());
    case amf::Value::Type::Double:
        // Seventeen significant digits tell any two doubles apart: 1.5 stays "1.5", while 0.1
        // becomes "0.10000000000000001".
        return QString::number(v.toDouble(), 'g', 17);
    case amf::Value::Type::String:
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    case amf::Value::Type::Date:
        return QStringLiteral("date:%1").arg(QString::number(v.toDouble(), 'g', 17));
    case amf::Value::Type::XmlDocument:
        return QStringLiteral("xmldoc:") + v.toString();
    case amf::Value::Type::Xml:
        return QStringLiteral("xml:") + v.toString();
    case amf::Value::Type::ByteArray:
        return QStringLiteral("bytes:") + QString::fromLatin1(v.toByteArray().toHex());
    case amf::Value::Type::Array: {
        const amf::ArrayPtr a = v.toArray();
        if (seen->contains(a.get()))
            return QStringLiteral("@");
        // Marked before its items are visited, so an array that contains itself ends at "@". Marks
        // are not taken back, so a second sibling reference prints "@" too.
        seen->insert(a.get());
        QStringList dense, associative;
        for (const amf::Value &item : a->dense)
            dense.append(valueText(item, seen));
        for (const auto &[key, item] : a->associative)
            associative.append(key + QLatin1Char('=') + valueText(item, seen));
        QString text = QLatin1Char('[') + dense.join(QLatin1Char(','));
        // The semicolon appears only with named items: {1,2} gives "[1,2]", and a lone k=1 gives
        // "[;k=int:1]".
        if (!associative.isEmpty())
            text += QLatin1Char(';') + associative.join(QLatin1Char(','));
        return text + QLatin1Char(']');
    }
    case amf::Value::Type::Object: {
        const amf::ObjectPtr o = v.toObject();
        if (seen->contains(o.get()))
            return QStringLiteral("@");
        seen->insert(o.get());
        QStringList members;
        QString name;
        if (const auto record = v.as<amf::Record>()) {
            name = QStringLiteral("record");
            for (const amf::Field &f : record->fields().fields())
                members.append(f.name + QLatin1Char('=') + valueText(f.get(*record), seen));
        } else if (const auto generic = v.as<amf::GenericObject>()) {
            name = generic->className();
        }
        // Extras follow the declared fields. An object that is neither kind above keeps an empty
        // name, so its text starts at "{".
        for (const auto &[key, item] : o->extras())
            members.append(key + QLatin1Char('=') + valueText(item, seen));
        return name + QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default:
        return QStringLiteral("other");
    }
}
