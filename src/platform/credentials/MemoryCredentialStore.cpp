/*
 * Keeps secrets in a hash and applies each request to it during the call; only the answer is
 * queued. write() and remove() adapt their callback with withoutSecret(), so that all three
 * requests end in answer(), in the form of a read.
 */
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
// Answers come later, as a real keychain's do.
void MemoryCredentialStore::answer(Result result, const QString &secret, ReadDone done)
{
    // The closure holds its own result and secret: a read followed at once by a remove still
    // answers Ok with the secret. Answers still queued when the store is destroyed are dropped
    // with it.
    QMetaObject::invokeMethod(
        this,
        [this, result, secret, done = std::move(done)] {
            noteResult(result);
            if (done)
                done(result, secret);
        },
        Qt::QueuedConnection);
}

void MemoryCredentialStore::write(const QString &key, const QString &secret, Done done)
{
    Result result = Result::Unavailable;
    if (m_serviceAvailable) {
        m_secrets.insert(key, secret);
        result = Result::Ok;
    }
    answer(result, QString(), withoutSecret(std::move(done)));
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
    answer(result, secret, std::move(done));
}

void MemoryCredentialStore::remove(const QString &key, Done done)
{
    Result result = Result::Unavailable;
    if (m_serviceAvailable)
        result = m_secrets.remove(key) ? Result::Ok : Result::NotFound;
    answer(result, QString(), withoutSecret(std::move(done)));
}

MemoryCredentialStore::ReadDone MemoryCredentialStore::withoutSecret(Done done)
{
    // An empty Done must stay an empty ReadDone: once wrapped it would pass the test in answer(),
    // and calling it would throw.
    if (!done)
        return {};
    return [done = std::move(done)](Result result, const QString &) { done(result); };
}

} // namespace credentials
