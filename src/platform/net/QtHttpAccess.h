#pragma once

#include "HttpAccess.h"

class QNetworkAccessManager;

namespace net {

// HttpAccess through a QNetworkAccessManager, made with the access.
class QtHttpAccess final : public HttpAccess
{
public:
    QtHttpAccess();
    ~QtHttpAccess() override;

    HttpReply *get(const QUrl &url, int transferTimeoutMs) override;
    HttpReply *post(const QUrl &url, const QString &contentType, const QByteArray &body) override;
    void setCookieStore(std::shared_ptr<CookieStore> store) override;

private:
    // Shared with the replies in flight, which may outlive the access.
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace net
