#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace net {

class CookieStore;
class HttpReply;

// Sends HTTP requests from the thread that made it. Each request returns its
// reply at once, parentless and owned by the caller; its outcome comes with
// the reply's finished(), never during the call.
class HttpAccess
{
public:
    virtual ~HttpAccess() = default;

    // An access through the network library, loaded on first need. Without
    // that library, every reply finishes in error.
    static std::unique_ptr<HttpAccess> create();

    // transferTimeoutMs: the reply ends in error when no data moves for that
    // long. 0: none.
    virtual HttpReply *get(const QUrl &url, int transferTimeoutMs = 0) = 0;
    virtual HttpReply *post(const QUrl &url, const QString &contentType, const QByteArray &body) = 0;

    // Where the cookies of later requests are kept and taken from; accesses
    // given the same store share them. Until then, the access keeps its own.
    virtual void setCookieStore(std::shared_ptr<CookieStore> store) = 0;
};

} // namespace net
