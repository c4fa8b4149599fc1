/*
 * Builds the messages that go into packet bodies as generic objects, and makes sense of the
 * answers. A request is built by remotingMessage() or pingMessage() and wrapped by requestBody();
 * acknowledgeMessage() and errorMessage() build the answering side. outcomeOf() finds the answer
 * to a request by its response name and message id, and faultOf() reads the error if there is one.
 * The functions share no state: the caller keeps the message id and response name of a request and
 * passes them in again.
 */
#include "Messages.h"

#include "../amf/Record.h"

#include <QDateTime>
#include <QUuid>

namespace remoting::messages {

namespace {

amf::GenericObjectPtr headersObject(const QList<QPair<QString, amf::Value>> &headers)
{
    auto object = amf::make<amf::GenericObject>();
    object->setDynamic(true);
    object->setExtraMemberList(headers);
    return object;
}

// Builds a typed object whose members are sealed, in the order given. The count is taken from the
// object, so the members have to be set first; remotingMessage() ends up with nine.
amf::GenericObjectPtr sealed(const QString &className, QList<QPair<QString, amf::Value>> members)
{
    auto message = amf::make<amf::GenericObject>(className);
    message->setExtraMemberList(members);
    message->setSealedCount(int(message->extraCount()));
    return message;
}

// Only a null string becomes null; an empty one that isn't null stays a text.
amf::Value textOrNull(const QString &s)
{
    return s.isNull() ? amf::Value::null() : amf::Value(s);
}

double now()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

QString newMessageId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The message id and timestamp come from the call, not from here, so that the caller knows the id
// to match the answer by. An empty client id goes into the header as "nil", while the message's
// own clientId member is null either way.
amf::GenericObjectPtr remotingMessage(const RemotingCall &call)
{
    const QString clientId = call.clientId.isEmpty() ? QStringLiteral("nil") : call.clientId;
    return sealed(remotingMessageClass(),
                  {{QStringLiteral("body"), amf::Value(amf::makeArray(call.arguments))},
                   {QStringLiteral("clientId"), amf::Value::null()},
                   {QStringLiteral("destination"), amf::Value(call.destination)},
                   {QStringLiteral("headers"),
                    amf::Value(headersObject({{endpointHeader(), amf::Value(call.endpointId)},
                                              {clientIdHeader(), amf::Value(clientId)}}))},
                   {QStringLiteral("messageId"), amf::Value(call.messageId)},
                   {QStringLiteral("operation"), amf::Value(call.operation)},
                   {QStringLiteral("source"), amf::Value(call.source)},
                   {QStringLiteral("timeToLive"), amf::Value(0.0)},
                   {QStringLiteral("timestamp"), amf::Value(call.timestamp)}});
}

// Has no source member, and gives correlationId and destination as empty texts, not as null.
amf::GenericObjectPtr pingMessage(const QString &messageId)
{
    auto emptyBody = amf::make<amf::GenericObject>();
    emptyBody->setDynamic(true);
    return sealed(commandMessageClass(),
                  {{QStringLiteral("body"), amf::Value(emptyBody)},
                   {QStringLiteral("clientId"), amf::Value::null()},
                   {QStringLiteral("correlationId"), amf::Value(QLatin1String(""))},
                   {QStringLiteral("destination"), amf::Value(QLatin1String(""))},
                   {QStringLiteral("headers"),
                    amf::Value(headersObject({{messagingVersionHeader(), amf::Value(1)},
                                              {clientIdHeader(), amf::Value("nil")}}))},
                   {QStringLiteral("messageId"), amf::Value(messageId)},
                   {QStringLiteral("operation"), amf::Value(PingOperation)},
                   {QStringLiteral("timeToLive"), amf::Value(0.0)},
                   {QStringLiteral("timestamp"), amf::Value(0.0)}});
}

// correlationId is the id of the message being answered, which outcomeOf() compares. The answer
// gets a new id of its own.
amf::GenericObjectPtr acknowledgeMessage(const QString &correlationId, const amf::Value &body,
                                         const QString &clientId,
                                         const QList<QPair<QString, amf::Value>> &headers)
{
    return sealed(acknowledgeMessageClass(),
                  {{QStringLiteral("body"), body},
                   {QStringLiteral("clientId"), textOrNull(clientId)},
                   {QStringLiteral("correlationId"), amf::Value(correlationId)},
                   {QStringLiteral("destination"), amf::Value::null()},
                   {QStringLiteral("headers"), amf::Value(headersObject(headers))},
                   {QStringLiteral("messageId"), amf::Value(newMessageId())},
                   {QStringLiteral("timeToLive"), amf::Value(0.0)},
                   {QStringLiteral("timestamp"), amf::Value(now())}});
}

// Undefined extras and null texts are written as null. faultOf() reads such a null text back as an
// empty string.
amf::GenericObjectPtr errorMessage(const QString &correlationId, const Fault &fault)
{
    return sealed(errorMessageClass(),
                  {{QStringLiteral("body"), amf::Value::null()},
                   {QStringLiteral("clientId"), amf::Value::null()},
                   {QStringLiteral("correlationId"), amf::Value(correlationId)},
                   {QStringLiteral("destination"), amf::Value::null()},
                   {QStringLiteral("extendedData"), fault.extendedData.isUndefined() ? amf::Value::null() : fault.extendedData},
                   {QStringLiteral("faultCode"), textOrNull(fault.faultCode)},
                   {QStringLiteral("faultDetail"), textOrNull(fault.faultDetail)},
                   {QStringLiteral("faultString"), textOrNull(fault.faultString)},
                   {QStringLiteral("headers"), amf::Value(headersObject({}))},
                   {QStringLiteral("messageId"), amf::Value(newMessageId())},
                   {QStringLiteral("rootCause"), fault.rootCause.isUndefined() ? amf::Value::null() : fault.rootCause},
                   {QStringLiteral("timeToLive"), amf::Value(0.0)},
                   {QStringLiteral("timestamp"), amf::Value(now())}});
}

// Looks in a record first, then in a generic object. Other values give undefined instead of
// failing, so header() can chain two lookups without checking the first.
amf::Value member(const amf::Value &object, const QString &name)
{
    if (const auto record = object.as<amf::Record>())
        return record->member(name);
    if (const amf::ObjectPtr o = object.toObject())
        return o->extraMember(name);
    return amf::Value::undefined();
}

amf::Value header(const amf::Value &message, const QString &name)
{
    return member(member(message, QStringLiteral("headers")), name);
}

// Primitives and arrays have no class and give a null string, which outcomeOf() takes for a bare
// result.
QString className(const amf::Value &message)
{
    if (const auto generic = message.as<amf::GenericObject>())
        return generic->className();
    return QString();
}

// Converts nothing: a number gives an empty string, as a missing member does.
QString text(const amf::Value &value)
{
    return value.isString() ? value.toString() : QString();
}

// The message travels as the only item of an array; messageOfBody() unwraps it.
amf::Value requestBody(const amf::GenericObjectPtr &message)
{
    return amf::Value(amf::makeArray({amf::Value(message)}));
}

// Takes the first item and ignores further ones. An empty array gives undefined, and a body that
// isn't an array is returned as it is.
amf::Value messageOfBody(const amf::Value &body)
{
    if (const amf::ArrayPtr array = body.toArray())
        return array->dense.isEmpty() ? amf::Value::undefined() : array->dense.first();
    return body;
}

Fault faultOf(const amf::Value &errorMessage)
{
    Fault fault;
    if (!errorMessage.isObject()) {
        // Not an error message: whatever came is all there is to say.
        fault.faultCode = QStringLiteral("Server.Error");
        fault.faultString = QStringLiteral("Server error");
        fault.faultDetail = text(errorMessage);
        return fault;
    }
    fault.faultCode = text(member(errorMessage, QStringLiteral("faultCode")));
    fault.faultString = text(member(errorMessage, QStringLiteral("faultString")));
    fault.faultDetail = text(member(errorMessage, QStringLiteral("faultDetail")));
    // Older gateways answer onStatus with an AMF 0 status object instead.
    if (fault.faultCode.isEmpty())
        fault.faultCode = text(member(errorMessage, QStringLiteral("code")));
    // The fallback works field by field: with a faultCode and a description but no faultString,
    // the code stays and the description fills the gap.
    if (fault.faultString.isEmpty())
        fault.faultString = text(member(errorMessage, QStringLiteral("description")));
    if (fault.faultDetail.isEmpty())
        fault.faultDetail = text(member(errorMessage, QStringLiteral("details")));
    fault.extendedData = member(errorMessage, QStringLiteral("extendedData"));
    fault.rootCause = member(errorMessage, QStringLiteral("rootCause"));
    return fault;
}

Fault transportFault(const QString &code, const QString &string, const QString &detail)
{
    Fault fault;
    fault.faultCode = code;
    fault.faultString = string;
    fault.faultDetail = detail;
    return fault;
}

// For the response "/1" it looks for the targets "/1/onResult" and "/1/onStatus". The first body
// with either target decides, and those for other requests are passed over. onStatus is a fault
// whatever its value.
Outcome outcomeOf(const AmfPacket &answer, const QString &response, const QString &messageId)
{
    Outcome outcome;
    const QString onResult = response + QLatin1String("/onResult");
    const QString onStatus = response + QLatin1String("/onStatus");
    for (const AmfPacket::Body &body : answer.bodies) {
        if (body.target == onStatus) {
            outcome.fault = faultOf(body.value);
            return outcome;
        }
        if (body.target != onResult)
            continue;
        const QString name = className(body.value);
        // An error message can also arrive under onResult, so the class is tested before the body
        // counts as a success.
        if (name == errorMessageClass()) {
            outcome.fault = faultOf(body.value);
            return outcome;
        }
        if (name != acknowledgeMessageClass()) {
            // A bare result, as older gateways send primitives.
            outcome.ok = true;
            outcome.result = body.value;
            return outcome;
        }
        const QString correlationId = text(member(body.value, QStringLiteral("correlationId")));
        // Only an id that is present and different is refused. An answer whose correlationId is
        // missing, empty or not a text is accepted on its target alone.
        if (!correlationId.isEmpty() && correlationId != messageId) {
            outcome.fault = transportFault(badReplyCode(), QStringLiteral("Bad reply"),
                                           QStringLiteral("The answer belongs to another message"));
            return outcome;
        }
        outcome.ok = true;
        outcome.message = body.value;
        outcome.result = member(body.value, QStringLiteral("body"));
        if (outcome.result.isUndefined())
            outcome.result = amf::Value::null(); // a body missing from the traits
        return outcome;
    }
    // Reached when no body had either target, as with a packet without bodies.
    outcome.fault = transportFault(badReplyCode(), QStringLiteral("Bad reply"),
                                   QStringLiteral("The answer holds nothing for %1").arg(response));
    return outcome;
}

} // namespace remoting::messages
