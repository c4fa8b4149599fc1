#pragma once

#include "../amf/ClassRegistry.h"
#include "../amf/Value.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace net {
class CookieStore;
}

namespace remoting {

// What a failed call reports: the server's error message, or one made here
// for a transport failure (no connection, HTTP status, time-out, bad body).
// A transport fault carries a code of messages.h (Client.Error.*), a short
// technical text and its detail; an HTTP status is also in extendedData.
struct Fault
{
    QString faultCode;
    QString faultString;
    QString faultDetail;
    amf::Value extendedData;
    amf::Value rootCause;
};

// A named AMF endpoint. Secure when the address is https.
struct Channel
{
    QString id;
    QUrl endpoint;
    int pollingIntervalMs = 0; // polling switched off at 0
    bool secure() const { return endpoint.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }
};

// A remote service (destination and source) on one channel. Calls are
// asynchronous: the result or the fault of a call reaches the callbacks given
// with that very call, once, on the thread that owns the service, in whatever
// order the answers arrive. Nothing is called during call() itself.
//
// The first call pings the gateway for a client id; calls made meanwhile wait
// for it, and get its fault if it fails. Destroying the service does not
// cancel its calls: they still reach their callbacks, and the network access
// (with the cookies of the service) lives on until the last of them is
// answered. The class registry must outlive the calls.
class RemoteService : public QObject
{
    Q_OBJECT
public:
    using ResultHandler = std::function<void(const amf::Value &result)>;
    using FaultHandler = std::function<void(const Fault &fault)>;

    RemoteService(Channel channel, QString destination, QString source,
                  const amf::ClassRegistry *registry, QObject *parent = nullptr);
    ~RemoteService() override;

    const Channel &channel() const { return m_channel; }
    QString destination() const { return m_destination; }
    QString source() const { return m_source; }

    // Where the service keeps the gateway's cookies. Services given the same
    // store share them, so that cookies outlive a channel that is rebuilt
    // (kept for the run); without one, a service keeps its own for its life.
    // Takes effect for requests sent after the call.
    void setCookieStore(std::shared_ptr<net::CookieStore> store);

    // A call without an answer past this delay ends in a fault. 0: none.
    void setTimeoutMs(int ms);
    int timeoutMs() const;

    void call(const QString &operation, const QList<amf::Value> &arguments, ResultHandler onResult,
              FaultHandler onFault);

    // Calls sent and not yet answered.
    int pendingCalls() const;

private:
    class Private;
    Channel m_channel;
    QString m_destination;
    QString m_source;
    std::unique_ptr<Private> d;
};

} // namespace remoting
