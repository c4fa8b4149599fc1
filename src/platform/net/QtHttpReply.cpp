/*
 * Wraps one QNetworkReply, passing its signals on as this class's own and answering the other
 * calls from it. The wrapper owns that reply and shares its manager, so it goes on working after
 * the access that sent the request is gone.
 */
#include "QtHttpReply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace net {

QtHttpReply::QtHttpReply(QNetworkReply *reply, std::shared_ptr<QNetworkAccessManager> manager)
    : m_reply(reply)
    , m_manager(std::move(manager))
{
    // Never the manager's: a reply deleted with its manager would leave this
    // one dangling.
    m_reply->setParent(nullptr);
    connect(m_reply, &QNetworkReply::finished, this, &HttpReply::finished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpReply::downloadProgress);
}

QtHttpReply::~QtHttpReply()
{
    // The manager is still alive here, since m_manager is released only after this body has run.
    delete m_reply;
}

int QtHttpReply::httpStatus() const
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an answer from the server the attribute is invalid, which becomes 0.
    return status.isValid() ? status.toInt() : 0;
}

QString QtHttpReply::reasonPhrase() const
{
    return m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
}

QString QtHttpReply::contentType() const
{
    return m_reply->header(QNetworkRequest::ContentTypeHeader).toString();
}

bool QtHttpReply::hasError() const
{
    return m_reply->error() != QNetworkReply::NoError;
}

QString QtHttpReply::errorString() const
{
    return m_reply->errorString();
}

QByteArray QtHttpReply::readAll()
{
    return m_reply->readAll();
}

bool QtHttpReply::isFinished() const
{
    return m_reply->isFinished();
}

void QtHttpReply::abort()
{
    m_reply->abort();
}

} // namespace net
