#include "RemoteService.h"

#include "AmfPacket.h"
#include "Messages.h"

#include "../net/HttpAccess.h"
#include "../net/HttpReply.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <variant>

namespace remoting {

namespace {

struct QueuedCall
{
    QString operation;
    QList<amf::Value> arguments;
    RemoteService::ResultHandler onResult;
    RemoteService::FaultHandler onFault;
    int timeoutMs = 0;
    QDeadlineTimer deadline; // from the call, so that waiting for the ping counts
};

void deliverFault(const QueuedCall &call, const Fault &fault)
{
    if (call.onFault)
        call.onFault(fault);
}

// What one HTTP exchange gave: the answer packet, or the fault of every call
// that it carried.
using Exchange = std::variant<AmfPacket, Fault>;

Fault timeoutFault(int timeoutMs)
{
    return messages::transportFault(messages::timeoutCode(), QStringLiteral("Request timed out"),
                                    QStringLiteral("No answer within %1 ms").arg(timeoutMs));
}

bool isAmfContentType(const QString &contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().compare(QLatin1String("application/x-amf"),
                                                                         Qt::CaseInsensitive)
           == 0;
}

Exchange exchangeOf(net::HttpReply *reply, bool timedOut, int timeoutMs, const amf::CodecOptions &options)
{
    using namespace messages;
    if (timedOut)
        return timeoutFault(timeoutMs);
    const int status = reply->httpStatus();
    if (status != 0 && status != 200) {
        const QString reason = reply->reasonPhrase();
        Fault fault = transportFault(sendFailedCode(), QStringLiteral("Send failed"),
                                     QStringLiteral("HTTP status %1 %2").arg(status).arg(reason).trimmed());
        fault.extendedData = amf::Value(status); // the status, for the caller's wording
        return fault;
    }
    if (reply->hasError())
        return transportFault(sendFailedCode(), QStringLiteral("Send failed"), reply->errorString());

    const QByteArray bytes = reply->readAll();
    QString error;
    std::optional<AmfPacket> packet = AmfPacket::decode(bytes, options, &error);
    if (!packet) {
        const QString contentType = reply->contentType();
        if (!contentType.isEmpty() && !isAmfContentType(contentType))
            return transportFault(badReplyCode(), QStringLiteral("Bad reply"),
                                  QStringLiteral("The answer is not AMF (%1)").arg(contentType));
        return transportFault(badReplyCode(), QStringLiteral("Bad reply"),
                              QStringLiteral("The answer cannot be decoded: %1").arg(error));
    }
    return std::move(*packet);
}

// What the calls of one service share, and what keeps them going when the
// service itself is gone: the network access (and its cookies), the client
// id, the queue of calls waiting for the ping. Every reply in flight holds a
// reference to it, so that a call made on a dropped service still reaches its
// callbacks; the last reply to go releases it.
class Session : public std::enable_shared_from_this<Session>
{
public:
    Session(const Channel &channel, const QString &destination, const QString &source,
            const amf::ClassRegistry *registry)
        : m_channel(channel)
        , m_destination(destination)
        , m_source(source)
        , m_url(channel.endpoint)
        , m_options{registry}
    {}

    // Each reply holds this session: none is left when the access goes.
    ~Session() = default;

    int pending() const { return m_pending; }

    void setCookieStore(std::shared_ptr<net::CookieStore> store)
    {
        m_cookies = std::move(store);
        if (m_network)
            useCookieStore();
    }

    void call(QueuedCall call)
    {
        call.deadline = call.timeoutMs > 0 ? QDeadlineTimer(call.timeoutMs) : QDeadlineTimer(QDeadlineTimer::Forever);
        ++m_pending;
        if (m_state == ClientState::Ready) {
            send(std::move(call), false);
            return;
        }
        const int timeoutMs = call.timeoutMs;
        m_waiting.append(std::move(call));
        if (m_state == ClientState::Unknown)
            ping(timeoutMs);
    }

private:
    enum class ClientState { Unknown, Pinging, Ready };

    QString nextResponse() { return QStringLiteral("/%1").arg(m_nextResponse++); }

    void ping(int timeoutMs)
    {
        m_state = ClientState::Pinging;
        const QString messageId = messages::newMessageId();
        const QString response = nextResponse();
        AmfPacket packet;
        packet.bodies.append({QStringLiteral("null"), response,
                              messages::requestBody(messages::pingMessage(messageId))});
        post(packet, timeoutMs, timeoutMs, [this, response, messageId](Exchange exchange) {
            messages::Outcome outcome;
            if (auto *answer = std::get_if<AmfPacket>(&exchange))
                outcome = messages::outcomeOf(*answer, response, messageId);
            else
                outcome.fault = std::get<Fault>(exchange);

            // Callbacks may call again; they find a fresh queue.
            const QList<QueuedCall> waiting = std::exchange(m_waiting, {});
            if (!outcome.ok) {
                m_state = ClientState::Unknown; // the next call pings again
                for (const QueuedCall &call : waiting) {
                    --m_pending;
                    deliverFault(call, outcome.fault);
                }
                return;
            }
            QString clientId = messages::text(messages::header(outcome.message, messages::clientIdHeader()));
            if (clientId.isEmpty())
                clientId = messages::text(messages::member(outcome.message, QStringLiteral("clientId")));
            m_clientId = clientId;
            m_state = ClientState::Ready;
            for (const QueuedCall &call : waiting)
                send(call, true);
        });
    }

    // A call that waited for the ping has had part of its time already; one
    // whose time ran out meanwhile is not sent. Never from within call().
    void send(QueuedCall call, bool waited)
    {
        int timerMs = call.timeoutMs;
        if (waited && call.timeoutMs > 0) {
            timerMs = int(call.deadline.remainingTime());
            if (timerMs <= 0) {
                --m_pending;
                deliverFault(call, timeoutFault(call.timeoutMs));
                return;
            }
        }
        messages::RemotingCall message;
        message.operation = call.operation;
        message.source = m_source;
        message.destination = m_destination;
        message.arguments = call.arguments;
        message.endpointId = m_channel.id;
        message.clientId = m_clientId;
        message.messageId = messages::newMessageId();
        message.timestamp = double(QDateTime::currentMSecsSinceEpoch());
        const QString response = nextResponse();
        AmfPacket packet;
        packet.bodies.append({QStringLiteral("null"), response,
                              messages::requestBody(messages::remotingMessage(message))});
        const int timeoutMs = call.timeoutMs;
        post(packet, timerMs, timeoutMs,
             [this, call = std::move(call), response, messageId = message.messageId](Exchange exchange) {
                 --m_pending;
                 messages::Outcome outcome;
                 if (auto *answer = std::get_if<AmfPacket>(&exchange))
                     outcome = messages::outcomeOf(*answer, response, messageId);
                 else
                     outcome.fault = std::get<Fault>(exchange);
                 if (!outcome.ok)
                     deliverFault(call, outcome.fault);
                 else if (call.onResult)
                     call.onResult(outcome.result);
             });
    }

    // Sends one packet; `done` gets the answer once, from the event loop.
    // Past `timerMs` it gets the time-out fault of a `timeoutMs` time-out.
    void post(const AmfPacket &packet, int timerMs, int timeoutMs, std::function<void(Exchange)> done)
    {
        if (!m_network) {
            m_network = net::HttpAccess::create();
            useCookieStore();
        }
        QString encodeError;
        const QByteArray bytes = packet.encode(m_options, &encodeError);
        if (bytes.isEmpty()) {
            // Nothing is sent; the fault comes from the event loop, as any other.
            Fault fault = messages::transportFault(messages::sendFailedCode(),
                                                   QStringLiteral("Requête impossible à encoder"), encodeError);
            QTimer::singleShot(0, [self = shared_from_this(), fault, done = std::move(done)] {
                done(fault);
            });
            return;
        }
        // The reply lives by the session, not by the access, so that dropping
        // the access never takes a reply whose handler is still running.
        net::HttpReply *reply = m_network->post(m_url, QStringLiteral("application/x-amf"), bytes);

        struct State
        {
            bool timedOut = false;
            bool done = false;
        };
        auto state = std::make_shared<State>();
        if (timerMs > 0) {
            QTimer::singleShot(timerMs, reply, [reply, state] {
                state->timedOut = true;
                reply->abort(); // finishes the reply at once
            });
        }
        QObject::connect(reply, &net::HttpReply::finished, reply,
                         [self = shared_from_this(), reply, state, timeoutMs, done = std::move(done)] {
                             if (state->done)
                                 return;
                             state->done = true;
                             reply->deleteLater();
                             Exchange exchange = exchangeOf(reply, state->timedOut, timeoutMs, self->m_options);
                             if (auto *answer = std::get_if<AmfPacket>(&exchange))
                                 self->takeHeaders(*answer);
                             done(std::move(exchange));
                         });
        if (reply->isFinished()) {
            // Finished before anyone listened: hand it on from the event loop.
            QMetaObject::invokeMethod(reply, [reply] { emit reply->finished(); }, Qt::QueuedConnection);
        }
    }

    void useCookieStore()
    {
        if (m_cookies)
            m_network->setCookieStore(m_cookies);
    }

    void takeHeaders(const AmfPacket &answer)
    {
        if (const AmfPacket::Header *h = answer.header(messages::appendToGatewayUrlHeader())) {
            if (h->value.isString())
                m_url = QUrl(m_channel.endpoint.toString() + h->value.toString());
        }
    }

    const Channel m_channel;
    const QString m_destination;
    const QString m_source;
    QUrl m_url;
    const amf::CodecOptions m_options;
    std::unique_ptr<net::HttpAccess> m_network; // made on first use, in the caller's thread
    std::shared_ptr<net::CookieStore> m_cookies; // none: the access's own cookies
    ClientState m_state = ClientState::Unknown;
    QString m_clientId;
    QList<QueuedCall> m_waiting;
    int m_nextResponse = 1;
    int m_pending = 0;
};

} // namespace

class RemoteService::Private
{
public:
    std::shared_ptr<Session> session;
    int timeoutMs = 0;
};

RemoteService::RemoteService(Channel channel, QString destination, QString source,
                             const amf::ClassRegistry *registry, QObject *parent)
    : QObject(parent)
    , m_channel(std::move(channel))
    , m_destination(std::move(destination))
    , m_source(std::move(source))
    , d(std::make_unique<Private>())
{
    d->session = std::make_shared<Session>(m_channel, m_destination, m_source, registry);
}

// Pending calls keep the session alive and still reach their callbacks.
RemoteService::~RemoteService() = default;

void RemoteService::setCookieStore(std::shared_ptr<net::CookieStore> store)
{
    d->session->setCookieStore(std::move(store));
}

void RemoteService::setTimeoutMs(int ms)
{
    d->timeoutMs = std::max(0, ms);
}

int RemoteService::timeoutMs() const
{
    return d->timeoutMs;
}

void RemoteService::call(const QString &operation, const QList<amf::Value> &arguments, ResultHandler onResult,
                         FaultHandler onFault)
{
    d->session->call({operation, arguments, std::move(onResult), std::move(onFault), d->timeoutMs, {}});
}

int RemoteService::pendingCalls() const
{
    return d->session->pending();
}

} // namespace remoting
