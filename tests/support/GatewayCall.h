#pragma once

#include "platform/amf/Value.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One message that the test gateway decoded from a request, as it came.
struct GatewayCall
{
    QString operation; // empty for a command message (the ping)
    QString source;
    QString destination;
    QList<amf::Value> arguments; // the message body's items, in order
    QList<QPair<QString, amf::Value>> headers; // the message headers, in order
    QString messageId;
    amf::Value message; // the whole message

    // The header of that name; undefined when the message has none.
    amf::Value header(const QString &name) const
    {
        for (const auto &[key, value] : headers) {
            if (key == name)
                return value;
        }
        return amf::Value::undefined();
    }

    // Argument i; undefined past the last one.
    amf::Value argument(qsizetype i) const { return arguments.value(i); }
};
