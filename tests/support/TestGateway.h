#pragma once

#include "GatewayCall.h"
#include "GatewayRequest.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"
#include "platform/remoting/RemoteService.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>

class QTcpSocket;

// A loopback AMF gateway for end-to-end tests: an HTTP server on 127.0.0.1
// at a free port that decodes each request with the remoting envelope and
// codec, answers the ping with a client id, answers each remoting message by
// its operation name as scripted, and records every decoded call.
//
//   TestGateway gateway(&registry);
//   gateway.answer("connexion", answer);
//   gateway.fault("ficheGetFiche", "Server.Error", "text", "detail");
//   gateway.delay("suiviGetSuivi", 200);
//   RemoteService service({"dynaChan", gateway.url()}, ...);
//   ...
//   ASSERT_TRUE(gateway.waitForCalls(2));
//   gateway.calls()[0].argument(1) ...
//
// A script holds for every later call of its operation until replaced; an
// operation without one is answered with null. delay() adds to any script.
class TestGateway : public QObject
{
    Q_OBJECT
public:
    explicit TestGateway(const amf::ClassRegistry *registry = nullptr, QObject *parent = nullptr);
    ~TestGateway() override;

    // The gateway's address, a "Gateway.aspx" page; any path is served.
    QUrl url() const;
    quint16 port() const { return m_server.serverPort(); }

    // An acknowledgement whose body is `result`.
    void answer(const QString &operation, const amf::Value &result);
    // `result` as the answer body itself, without an acknowledgement, in
    // plain AMF 0 where it can be (as older gateways send primitives).
    void answerBare(const QString &operation, const amf::Value &result);
    // An error message.
    void fault(const QString &operation, const QString &faultCode, const QString &faultString,
               const QString &faultDetail, const amf::Value &extendedData = amf::Value::null(),
               const amf::Value &rootCause = amf::Value::null());
    // An HTTP status other than 200, with a small HTML page.
    void httpStatus(const QString &operation, int status);
    // Status 200 with an HTML page, not AMF.
    void htmlPage(const QString &operation);
    // The connection closed without any answer.
    void dropConnection(const QString &operation);
    // Whatever the operation answers comes after `ms` milliseconds.
    void delay(const QString &operation, int ms);
    // Back to answering null at once.
    void clearScript(const QString &operation);

    // A packet header AppendToGatewayUrl with this text in every answer.
    void setAppendToGatewayUrl(const QString &text) { m_appendToGatewayUrl = text; }
    // A Set-Cookie header ("name=value; Path=/") in every answer.
    void setCookie(const QByteArray &setCookie) { m_setCookie = setCookie; }

    // The client id that the ping hands out.
    QString clientId() const { return m_clientId; }

    const QList<GatewayCall> &calls() const { return m_calls; }
    QList<GatewayCall> calls(const QString &operation) const;
    const QList<GatewayCall> &pings() const { return m_pings; }
    const QList<GatewayRequest> &requests() const { return m_requests; }
    // HTTP answers given, drops included.
    int answered() const { return m_answered; }

    // Run the event loop until so many remoting calls have been recorded, or
    // answers given; false at the time-out.
    bool waitForCalls(int count, int timeoutMs = 5000);
    bool waitForAnswers(int count, int timeoutMs = 5000);

private:
    enum class Kind { Result, Bare, Fault, HttpStatus, Html, Drop };
    struct Script
    {
        Kind kind = Kind::Result;
        amf::Value value = amf::Value::null();
        remoting::Fault fault;
        int status = 200;
        int delayMs = 0;
    };
    struct Connection;

    void accept();
    void process(QTcpSocket *socket, const std::shared_ptr<Connection> &connection);
    void serve(QTcpSocket *socket, const std::shared_ptr<Connection> &connection, const QByteArray &body);
    void respond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body);
    void script(const QString &operation, Script script);

    QTcpServer m_server;
    const amf::ClassRegistry *m_registry;
    QString m_clientId;
    QHash<QString, Script> m_scripts;
    QString m_appendToGatewayUrl;
    QByteArray m_setCookie;
    QList<GatewayCall> m_calls;
    QList<GatewayCall> m_pings;
    QList<GatewayRequest> m_requests;
    int m_answered = 0;
};
