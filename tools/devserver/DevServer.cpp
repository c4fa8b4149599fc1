/*
 * Serves the tile pages and the AMF gateway over HTTP, leaving the content of the answers to the
 * sample company. A gateway request is decoded, each of its bodies is answered in order, and the
 * answers are encoded into one packet. The routes are set up in the constructor, so listen() is
 * all that remains to be called. Company and registry are held as plain pointers and must outlive
 * the server.
 */
#include "DevServer.h"
#include "SampleStats.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/Messages.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTimer>

#include <memory>

namespace messages = remoting::messages;

namespace {

const QString kClientId = QStringLiteral("DEVSERVER-CLIENT-1");

} // namespace

DevServer::DevServer(SampleCompany *company, const amf::ClassRegistry *registry, QObject *parent)
    : QObject(parent)
    , m_company(company)
    , m_registry(registry)
{
    // One handler serves both tile addresses. It asks the company again on each request, so
    // nothing is cached here.
    auto tiles = [this](const QHttpServerRequest &) {
        return QHttpServerResponse("text/xml; charset=utf-8", m_company->carouselXml());
    };
    m_http.route(QStringLiteral("/Carousel.aspx"), QHttpServerRequest::Method::Get, tiles);
    m_http.route(QStringLiteral("/Handlers/Carousel.ashx"), QHttpServerRequest::Method::Get, tiles);
    SampleStats::route(m_http);
    m_http.route(QStringLiteral("/Gateway.aspx"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     const QByteArray answer = serveGateway(request.body());
                     // serveGateway() uses empty bytes as its sign for a request that could not be
                     // decoded, which becomes a 400 here.
                     if (answer.isEmpty()) {
                         responder.write("not an AMF packet", "text/plain",
                                         QHttpServerResponder::StatusCode::BadRequest);
                         return;
                     }
                     // A slow server, when the missions' answers are set to wait.
                     if (const int delay = m_company->missions().takeReplyDelayMs(); delay > 0) {
                         // The answer is already computed, so the company's state has changed and
                         // only the writing waits. The responder is moved to the heap because it
                         // must live on after this handler returns. With this as the timer's
                         // context, the callback is dropped if the server is destroyed first.
                         auto later = std::make_shared<QHttpServerResponder>(std::move(responder));
                         QTimer::singleShot(delay, this, [later, answer] { later->write(answer, "application/x-amf"); });
                         return;
                     }
                     responder.write(answer, "application/x-amf");
                 });
}

quint16 DevServer::listen(quint16 port)
{
    return m_http.listen(QHostAddress::LocalHost, port);
}

// Needs no HTTP connection, so it can be called directly with packet bytes. Each request body gets
// exactly one answer body, either a result or a fault, and a fault in one does not stop the
// others.
QByteArray DevServer::serveGateway(const QByteArray &bytes)
{
    const amf::CodecOptions options{m_registry};
    const std::optional<remoting::AmfPacket> request = remoting::AmfPacket::decode(bytes, options);
    if (!request)
        return {};

    remoting::AmfPacket answer;
    for (const remoting::AmfPacket::Body &body : request->bodies) {
        const amf::Value message = messages::messageOfBody(body.value);
        const QString messageId = messages::text(messages::member(message, QStringLiteral("messageId")));
        // The client finds its pending call by this target: a body with response "/1" is answered
        // at "/1/onResult", or at "/1/onStatus" when it fails.
        const QString onResult = body.response + QLatin1String("/onResult");

        // Command messages belong to the remoting protocol and never reach the company, so they
        // work before any login.
        if (messages::className(message) == messages::commandMessageClass()) {
            // The ping and any other command: acknowledged with our client id.
            const QList<QPair<QString, amf::Value>> headers{{messages::clientIdHeader(), amf::Value(kClientId)}};
            answer.bodies.append({onResult, QStringLiteral("null"),
                                  amf::Value(messages::acknowledgeMessage(messageId, amf::Value::null(), kClientId,
                                                                          headers))});
            continue;
        }

        const QString operation = messages::text(messages::member(message, QStringLiteral("operation")));
        // Stays empty when the message body is not an array. The company then refuses the call for
        // its missing arguments.
        QList<amf::Value> arguments;
        if (const amf::ArrayPtr a = messages::member(message, QStringLiteral("body")).toArray())
            arguments = a->dense;

        amf::Value result;
        QString faultText;
        if (m_company->answer(operation, arguments, &result, &faultText)) {
            answer.bodies.append({onResult, QStringLiteral("null"),
                                  amf::Value(messages::acknowledgeMessage(messageId, result, kClientId))});
        } else {
            // The company's fault text travels as an AMF error message inside a normal packet, so
            // the HTTP status is still a success.
            remoting::Fault fault;
            fault.faultCode = QStringLiteral("Server.Processing");
            fault.faultString = faultText;
            answer.bodies.append({body.response + QLatin1String("/onStatus"), QStringLiteral("null"),
                                  amf::Value(messages::errorMessage(messageId, fault))});
        }
    }
    return answer.encode(options);
}
