/*
 * Chooses between the network module's access and a fallback whose requests all fail. Callers
 * follow the same path with either: they get a reply at once and learn the outcome from its
 * finished().
 */
#include "HttpAccess.h"

#include "CookieStore.h"
#include "HttpReply.h"
#include "NetworkModule.h"

#include <QMetaObject>

namespace net {

namespace {

// Without the network library: the reply fails, from the event loop as a
// real one would.
class UnavailableReply final : public HttpReply
{
public:
    UnavailableReply()
    {
        // Queued so that the caller can connect to finished() first; if the reply is deleted
        // before then, the call is dropped.
        QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
    }

    int httpStatus() const override { return 0; }
    QString reasonPhrase() const override { return {}; }
    QString contentType() const override { return {}; }
    bool hasError() const override { return true; }
    QString errorString() const override
    {
        return QStringLiteral("La bibliothèque réseau de l'application ne peut pas être chargée.");
    }
    QByteArray readAll() override { return {}; }
    bool isFinished() const override { return m_finished; }
    void abort() override { finish(); }

private:
    void finish()
    {
        // abort() may come before the queued call. Whichever runs second returns here, which keeps
        // finished() to one emission.
        if (m_finished)
            return;
        // Set before the signal, so that its handlers see isFinished() true.
        m_finished = true;
        emit finished();
    }

    bool m_finished = false;
};

class UnavailableAccess final : public HttpAccess
{
public:
    HttpReply *get(const QUrl &, int) override { return new UnavailableReply; }
    HttpReply *post(const QUrl &, const QString &, const QByteArray &) override { return new UnavailableReply; }
    void setCookieStore(std::shared_ptr<CookieStore>) override {}
};

} // namespace

std::unique_ptr<HttpAccess> HttpAccess::create()
{
    if (NetworkModule *module = modules::OnDemand::get<NetworkModule>())
        return module->createAccess();
    return std::make_unique<UnavailableAccess>();
}

} // namespace net
