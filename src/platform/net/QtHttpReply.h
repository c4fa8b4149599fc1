#pragma once

#include "HttpReply.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

// An HttpReply over a QNetworkReply. It keeps the manager that sent it alive,
// so that it may outlive its access.
class QtHttpReply final : public HttpReply
{
    Q_OBJECT
public:
    QtHttpReply(QNetworkReply *reply, std::shared_ptr<QNetworkAccessManager> manager);
    ~QtHttpReply() override;

    int httpStatus() const override;
    QString reasonPhrase() const override;
    QString contentType() const override;
    bool hasError() const override;
    QString errorString() const override;
    QByteArray readAll() override;
    bool isFinished() const override;
    void abort() override;

private:
    QNetworkReply *m_reply; // owned; goes before the manager
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace net
