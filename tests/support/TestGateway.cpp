#include "TestGateway.h"

#include "platform/amf/Object.h"
#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/Messages.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <memory>

using namespace remoting;

namespace {

constexpr qsizetype MaxHeaderBytes = 64 * 1024;
constexpr qsizetype MaxBodyBytes = 16 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray errorPage(int status)
{
    return "<!DOCTYPE html>\r\n<html><head><title>Server Error</title></head><body><h1>" + QByteArray::number(status)
           + ' ' + reasonPhrase(status) + "</h1><p>Runtime Error</p></body></html>\r\n";
}

QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

struct TestGateway::Connection
{
    QByteArray buffer;
    bool busy = false; // an answer is being held back
};

TestGateway::TestGateway(const amf::ClassRegistry *registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_clientId(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestGateway::accept);
    m_server.listen(QHostAddress::LocalHost, 0);
}

TestGateway::~TestGateway()
{
    // Sockets go first, while the handlers they call still have a gateway.
    m_server.close();
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect();
        socket->abort();
        delete socket;
    }
}

QUrl TestGateway::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Gateway.aspx").arg(m_server.serverPort()));
}

void TestGateway::script(const QString &operation, Script script)
{
    script.delayMs = m_scripts.value(operation).delayMs;
    m_scripts.insert(operation, std::move(script));
}

void TestGateway::answer(const QString &operation, const amf::Value &result)
{
    Script s;
    s.value = result;
    script(operation, s);
}

void TestGateway::answerBare(const QString &operation, const amf::Value &result)
{
    Script s;
    s.kind = Kind::Bare;
    s.value = result;
    script(operation, s);
}

void TestGateway::fault(const QString &operation, const QString &faultCode, const QString &faultString,
                        const QString &faultDetail, const amf::Value &extendedData, const amf::Value &rootCause)
{
    Script s;
    s.kind = Kind::Fault;
    s.fault.faultCode = faultCode;
    s.fault.faultString = faultString;
    s.fault.faultDetail = faultDetail;
    s.fault.extendedData = extendedData;
    s.fault.rootCause = rootCause;
    script(operation, s);
}

void TestGateway::httpStatus(const QString &operation, int status)
{
    Script s;
    s.kind = Kind::HttpStatus;
    s.status = status;
    script(operation, s);
}

void TestGateway::htmlPage(const QString &operation)
{
    Script s;
    s.kind = Kind::Html;
    script(operation, s);
}

void TestGateway::dropConnection(const QString &operation)
{
    Script s;
    s.kind = Kind::Drop;
    script(operation, s);
}

void TestGateway::delay(const QString &operation, int ms)
{
    m_scripts[operation].delayMs = ms;
}

void TestGateway::clearScript(const QString &operation)
{
    m_scripts.remove(operation);
}

QList<GatewayCall> TestGateway::calls(const QString &operation) const
{
    QList<GatewayCall> found;
    for (const GatewayCall &call : m_calls) {
        if (call.operation == operation)
            found.append(call);
    }
    return found;
}

bool TestGateway::waitForCalls(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_calls.size() >= count; }, timeoutMs);
}

bool TestGateway::waitForAnswers(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_answered >= count; }, timeoutMs);
}

void TestGateway::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
            connection->buffer.append(socket->readAll());
            process(socket, connection);
        });
    }
}

void TestGateway::process(QTcpSocket *socket, const std::shared_ptr<Connection> &held)
{
    Connection &connection = *held;
    while (!connection.busy) {
        const qsizetype headerEnd = connection.buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (connection.buffer.size() > MaxHeaderBytes)
                socket->abort();
            return;
        }
        const QList<QByteArray> lines = connection.buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        bool ok = false;
        const QByteArray lengthText = headerValue(lines, "Content-Length");
        const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if ((!lengthText.isEmpty() && !ok) || length < 0 || length > MaxBodyBytes) {
            socket->abort();
            return;
        }
        if (connection.buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = connection.buffer.mid(headerEnd + 4, length);
        connection.buffer.remove(0, headerEnd + 4 + length);
        m_requests.append({requestLine.value(0), requestLine.value(1), headerValue(lines, "Content-Type"),
                           headerValue(lines, "Cookie")});
        serve(socket, held, body);
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void TestGateway::serve(QTcpSocket *socket, const std::shared_ptr<Connection> &connection,
                        const QByteArray &requestBody)
{
    const amf::CodecOptions options{m_registry};
    QString error;
    const std::optional<AmfPacket> request = AmfPacket::decode(requestBody, options, &error);
    if (!request) {
        respond(socket, 400, "text/plain", error.toUtf8());
        return;
    }

    AmfPacket answer;
    if (!m_appendToGatewayUrl.isEmpty())
        answer.headers.append({messages::appendToGatewayUrlHeader(), false, amf::Value(m_appendToGatewayUrl)});
    const Script *transport = nullptr; // a script that answers the whole request, not its body
    int delayMs = 0;
    for (const AmfPacket::Body &body : request->bodies) {
        const amf::Value message = messages::messageOfBody(body.value);
        GatewayCall call;
        call.message = message;
        call.messageId = messages::text(messages::member(message, QStringLiteral("messageId")));
        call.destination = messages::text(messages::member(message, QStringLiteral("destination")));
        if (const auto headers = messages::member(message, QStringLiteral("headers")).toObject())
            call.headers = headers->extraMemberList();
        const QString onResult = body.response + QLatin1String("/onResult");

        if (messages::className(message) == messages::commandMessageClass()) {
            const bool ping = messages::member(message, QStringLiteral("operation")).toInt()
                              == messages::PingOperation;
            if (ping)
                m_pings.append(call);
            const QList<QPair<QString, amf::Value>> headers{{messages::clientIdHeader(), amf::Value(m_clientId)}};
            answer.bodies.append({onResult, QStringLiteral("null"),
                                  amf::Value(messages::acknowledgeMessage(call.messageId, amf::Value::null(),
                                                                          m_clientId, headers))});
            continue;
        }

        call.operation = messages::text(messages::member(message, QStringLiteral("operation")));
        call.source = messages::text(messages::member(message, QStringLiteral("source")));
        if (const amf::ArrayPtr arguments = messages::member(message, QStringLiteral("body")).toArray())
            call.arguments = arguments->dense;
        m_calls.append(call);

        const auto found = m_scripts.constFind(call.operation);
        const Script script = found == m_scripts.cend() ? Script() : *found;
        delayMs = std::max(delayMs, script.delayMs);
        switch (script.kind) {
        case Kind::Result:
            answer.bodies.append({onResult, QStringLiteral("null"),
                                  amf::Value(messages::acknowledgeMessage(call.messageId, script.value, m_clientId))});
            break;
        case Kind::Bare:
            answer.bodies.append({onResult, QStringLiteral("null"), script.value});
            break;
        case Kind::Fault:
            answer.bodies.append({body.response + QLatin1String("/onStatus"), QStringLiteral("null"),
                                  amf::Value(messages::errorMessage(call.messageId, script.fault))});
            break;
        case Kind::HttpStatus:
        case Kind::Html:
        case Kind::Drop:
            if (!transport)
                transport = &*found;
            break;
        }
    }

    int status = 200;
    QByteArray contentType = "application/x-amf";
    QByteArray bytes;
    bool drop = false;
    if (transport) {
        switch (transport->kind) {
        case Kind::HttpStatus:
            status = transport->status;
            contentType = "text/html; charset=utf-8";
            bytes = errorPage(status);
            break;
        case Kind::Html:
            contentType = "text/html; charset=utf-8";
            bytes = errorPage(500);
            break;
        default:
            drop = true;
            break;
        }
    } else {
        bytes = answer.encode(options);
    }

    auto send = [this, status, contentType, bytes, drop](QTcpSocket *s) {
        if (drop) {
            ++m_answered;
            s->abort();
            return;
        }
        respond(s, status, contentType, bytes);
    };
    if (delayMs <= 0) {
        send(socket);
        return;
    }
    connection->busy = true;
    QTimer::singleShot(delayMs, socket, [this, socket, connection, send] {
        connection->busy = false;
        send(socket);
        if (socket->state() == QAbstractSocket::ConnectedState)
            process(socket, connection);
    });
}

void TestGateway::respond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!m_setCookie.isEmpty())
        head += "Set-Cookie: " + m_setCookie + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head + body);
    ++m_answered;
}
