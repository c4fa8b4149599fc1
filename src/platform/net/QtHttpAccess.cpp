/*
 * Sends requests through a QNetworkAccessManager and wraps each QNetworkReply in a QtHttpReply,
 * which shares the manager so that it lives until the last reply is gone. After setCookieStore(),
 * the manager's cookies go through a jar that forwards to the one in the store.
 */
#include "QtHttpAccess.h"

#include "CookieStore.h"
#include "QtHttpReply.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>

namespace net {

namespace {

// The cookie jar of one manager (which owns it), holding nothing of its own:
// every cookie lives in the jar of a store that outlives the manager.
class SharedCookieJar final : public QNetworkCookieJar
{
public:
    explicit SharedCookieJar(std::shared_ptr<CookieStore> store)
        : m_store(std::move(store))
    {
        // The first access given a store makes its jar; later ones find it and share it.
        if (!m_store->jar())
            m_store->setJar(new QNetworkCookieJar);
        // The cast holds only while whatever setJar() was given is a QNetworkCookieJar.
        m_jar = static_cast<QNetworkCookieJar *>(m_store->jar());
    }

    // The base version would search this object's own list, which stays empty.
    QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override { return m_jar->cookiesForUrl(url); }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override
    {
        return m_jar->setCookiesFromUrl(cookies, url);
    }
    bool insertCookie(const QNetworkCookie &cookie) override { return m_jar->insertCookie(cookie); }
    bool updateCookie(const QNetworkCookie &cookie) override { return m_jar->updateCookie(cookie); }
    bool deleteCookie(const QNetworkCookie &cookie) override { return m_jar->deleteCookie(cookie); }

private:
    // Keeps the store, and with it the jar that m_jar points to, alive as long as this object.
    const std::shared_ptr<CookieStore> m_store;
    QNetworkCookieJar *m_jar; // the store's
};

} // namespace

QtHttpAccess::QtHttpAccess()
    : m_manager(std::make_shared<QNetworkAccessManager>())
{}

QtHttpAccess::~QtHttpAccess() = default;

HttpReply *QtHttpAccess::get(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    if (transferTimeoutMs > 0)
        request.setTransferTimeout(transferTimeoutMs);
    return new QtHttpReply(m_manager->get(request), m_manager);
}

HttpReply *QtHttpAccess::post(const QUrl &url, const QString &contentType, const QByteArray &body)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return new QtHttpReply(m_manager->post(request, body), m_manager);
}

void QtHttpAccess::setCookieStore(std::shared_ptr<CookieStore> store)
{
    // A null store leaves the current jar in place. A new one replaces it without taking over the
    // cookies gathered so far.
    if (store)
        m_manager->setCookieJar(new SharedCookieJar(std::move(store))); // owned by the manager
}

} // namespace net
