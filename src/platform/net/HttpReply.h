#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace net {

// The answer to one request of an HttpAccess. It finishes once, with
// finished(); its status and body are read from then on. Nobody owns it but
// whoever asked for it, who deletes it (deleteLater() from its own handlers);
// it may outlive the access that sent it.
class HttpReply : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~HttpReply() override = default;

    // The answer's HTTP status; 0 when none came (no connection, aborted).
    virtual int httpStatus() const = 0;
    virtual QString reasonPhrase() const = 0;
    // The Content-Type header as sent; empty when there is none.
    virtual QString contentType() const = 0;
    // The exchange went wrong: no connection, aborted, timed out, an HTTP
    // error status, or no network library. errorString() says how.
    virtual bool hasError() const = 0;
    virtual QString errorString() const = 0;
    virtual QByteArray readAll() = 0;
    virtual bool isFinished() const = 0;
    // Stops the exchange; the reply finishes at once, in error.
    virtual void abort() = 0;

signals:
    void finished();
    void downloadProgress(qint64 received, qint64 total);
};

} // namespace net
