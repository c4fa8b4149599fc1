#include "StatHttpService.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/Platform.h"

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
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void StatHttpService::send()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    QNetworkRequest request(m_url);
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void StatHttpService::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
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
