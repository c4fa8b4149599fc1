#pragma once

#include "AmfPacket.h"
#include "RemoteService.h"

#include "../amf/Object.h"
#include "../amf/Value.h"

#include <QList>
#include <QPair>
#include <QString>

// The messages of the remoting runtime that travel in the packets' bodies,
// made and read in one place for the channel and for the test gateway.
namespace remoting::messages {

inline QString remotingMessageClass() { return QStringLiteral("flex.messaging.messages.RemotingMessage"); }
inline QString commandMessageClass() { return QStringLiteral("flex.messaging.messages.CommandMessage"); }
inline QString acknowledgeMessageClass() { return QStringLiteral("flex.messaging.messages.AcknowledgeMessage"); }
inline QString errorMessageClass() { return QStringLiteral("flex.messaging.messages.ErrorMessage"); }

inline constexpr int PingOperation = 5;
inline QString clientIdHeader() { return QStringLiteral("DSId"); }
inline QString endpointHeader() { return QStringLiteral("DSEndpoint"); }
inline QString messagingVersionHeader() { return QStringLiteral("DSMessagingVersion"); }
// Packet header by which a gateway asks for text to be added to its address.
inline QString appendToGatewayUrlHeader() { return QStringLiteral("AppendToGatewayUrl"); }

// Codes of the faults that the channel makes itself.
inline QString sendFailedCode() { return QStringLiteral("Client.Error.MessageSend"); }
inline QString timeoutCode() { return QStringLiteral("Client.Error.RequestTimeout"); }
inline QString badReplyCode() { return QStringLiteral("Client.Error.BadReply"); }

// A fresh message id: an upper-case UUID without braces.
QString newMessageId();

struct RemotingCall
{
    QString operation;
    QString source;
    QString destination;
    QList<amf::Value> arguments;
    QString endpointId; // the channel id
    QString clientId; // empty before the ping has given one
    QString messageId;
    double timestamp = 0;
};

amf::GenericObjectPtr remotingMessage(const RemotingCall &call);
amf::GenericObjectPtr pingMessage(const QString &messageId);
amf::GenericObjectPtr acknowledgeMessage(const QString &correlationId, const amf::Value &body, const QString &clientId,
                                         const QList<QPair<QString, amf::Value>> &headers = {});
amf::GenericObjectPtr errorMessage(const QString &correlationId, const Fault &fault);

// A member of a record or generic object; undefined when it has none, or
// when `object` is not an object.
amf::Value member(const amf::Value &object, const QString &name);
// A member of the message's headers object.
amf::Value header(const amf::Value &message, const QString &name);
// The class name that a decoded message carries; empty for a record or a
// non-object.
QString className(const amf::Value &message);
// A text member: the string, else empty.
QString text(const amf::Value &value);

// The body that asks for one message to be carried (a one-item array).
amf::Value requestBody(const amf::GenericObjectPtr &message);
// The message that a request body carries: the array's first item, or the
// body itself.
amf::Value messageOfBody(const amf::Value &body);

Fault faultOf(const amf::Value &errorMessage);
Fault transportFault(const QString &code, const QString &string, const QString &detail);

// What an answer packet says about the request sent with response "/N":
// its result, or its fault.
struct Outcome
{
    bool ok = false;
    amf::Value result; // the acknowledgement's body, or a bare body
    amf::Value message; // the acknowledgement itself; undefined for a bare body
    Fault fault;
};
Outcome outcomeOf(const AmfPacket &answer, const QString &response, const QString &messageId);

} // namespace remoting::messages
