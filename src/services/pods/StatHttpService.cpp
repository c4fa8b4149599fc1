/*
 * Sends one GET at a time and reports its outcome by a signal. send() cancels the previous
 * request, then m_reply names the current one; finish() answers only for that reply, and cancel()
 * lets go of it silently.
 */
#include "StatHttpService.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/Platform.h"
#include "services/utilities/ServerXmlReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#ifndef TRELMO_DEFAULT_HOST_STATS
#error "the build must give the default statistics host (see stats.cmake)"
#endif

StatHttpService::StatHttpService(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

StatHttpService::~StatHttpService()
{
    cancel();
}

void StatHttpService::cancel()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (reply) {
        // abort() can emit finished() at once; disconnecting first keeps a cancelled request from
        // reaching finish().
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void StatHttpService::send()
{
    cancel();
    QNetworkRequest request(m_url);
    if (m_timeoutMs > 0)
        request.setTransferTimeout(m_timeoutMs);
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    ServerXmlReader::dropAnswerPastLimit(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void StatHttpService::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before the signals, so that a slot may call send() again and isPending() is already
    // false.
    m_reply = nullptr;
    if (ServerXmlReader::answerTooLarge(reply) || reply->error() != QNetworkReply::NoError) {
        emit failed();
        return;
    }
    emit result(reply->readAll());
}

QString StatHttpService::baseAddress()
{
    return baseAddress(TrelmoMobiliteConstants::isMock());
}

QString StatHttpService::baseAddress(bool mock)
{
    if (mock)
        return QStringLiteral("http://") + Platform::setting(QStringLiteral("HOST_DEV")) + QLatin1Char('/');
    return QStringLiteral("https://")
        + Platform::setting(QStringLiteral("HOST_STATS"), QStringLiteral(TRELMO_DEFAULT_HOST_STATS))
        + QLatin1Char('/');
}
