#include "MemoryCredentialStore.h"

#include <QMetaObject>
#include <QPointer>

namespace credentials {

MemoryCredentialStore::MemoryCredentialStore(QObject *parent)
    : CredentialStore(parent)
{}

MemoryCredentialStore::~MemoryCredentialStore() = default;

// Answers are queued, like the keychain's, so callers meet the same order of
// events with either store.
void MemoryCredentialStore::write(const QString &key, const QString &secret, Done done)
{
    Result result = Result::Unavailable;
    if (m_serviceAvailable) {
        m_secrets.insert(key, secret);
        result = Result::Ok;
    }
    QMetaObject::invokeMethod(
        this,
        [this, result, done = std::move(done)] {
            noteResult(result);
            if (done)
                done(result);
        },
        Qt::QueuedConnection);
}

void MemoryCredentialStore::read(const QString &key, ReadDone done)
{
    Result result = Result::Unavailable;
    QString secret;
    if (m_serviceAvailable) {
        const auto it = m_secrets.constFind(key);
        result = it == m_secrets.cend() ? Result::NotFound : Result::Ok;
        if (it != m_secrets.cend())
            secret = *it;
    }
    QMetaObject::invokeMethod(
        this,
        [this, result, secret, done = std::move(done)] {
            noteResult(result);
            if (done)
                done(result, secret);
        },
        Qt::QueuedConnection);
}

void MemoryCredentialStore::remove(const QString &key, Done done)
{
    Result result = Result::Unavailable;
    if (m_serviceAvailable)
        result = m_secrets.remove(key) ? Result::Ok : Result::NotFound;
    QMetaObject::invokeMethod(
        this,
        [this, result, done = std::move(done)] {
            noteResult(result);
            if (done)
                done(result);
        },
        Qt::QueuedConnection);
}

} // namespace credentials
