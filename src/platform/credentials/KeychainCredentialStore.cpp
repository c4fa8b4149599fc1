/*
 * Runs each request as one qtkeychain job. write(), read() and remove() create the job for their
 * operation and hand it to run(), which prepares it, connects to its end and starts it. When it
 * ends, resultOf() turns the library's error into a Result, which is noted before the caller's
 * callback gets it.
 */
#include "KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

namespace credentials {

namespace {

CredentialStore::Result resultOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return CredentialStore::Result::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return CredentialStore::Result::Unavailable;
    case QKeychain::OtherError:
        // On Linux a missing secret service ends as OtherError when the D-Bus
        // session itself is absent; nothing else can be done about it either.
        return CredentialStore::Result::Unavailable;
    // Refusals such as access denied: they do not change the availability, so the caller may go on
    // offering to remember.
    default:
        return CredentialStore::Result::Failed;
    }
}

void prepare(QKeychain::Job &job, const QString &key)
{
    // The job deletes itself after it has finished, so nothing here keeps or frees it.
    job.setAutoDelete(true);
    job.setInsecureFallback(false);
    job.setKey(key);
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service, QObject *parent)
    : CredentialStore(parent)
    , m_service(service)
{}

KeychainCredentialStore::~KeychainCredentialStore() = default;

void KeychainCredentialStore::run(QKeychain::Job *job, const QString &key,
                                  std::function<void(Result, QKeychain::Job &)> finished)
{
    prepare(*job, key);
    QPointer<KeychainCredentialStore> self(this);
    // Connected before start(), so that the end cannot be missed. With this store as context, the
    // connection goes when the store does, and callbacks of requests still running then are not
    // called.
    connect(job, &QKeychain::Job::finished, this,
            [self, finished = std::move(finished)](QKeychain::Job *ended) {
                const Result result = resultOf(*ended);
                if (self)
                    self->noteResult(result);
                finished(result, *ended);
            });
    job->start();
}

void KeychainCredentialStore::write(const QString &key, const QString &secret, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    run(job, key, [done = std::move(done)](Result result, QKeychain::Job &) {
        if (done)
            done(result);
    });
}

void KeychainCredentialStore::read(const QString &key, ReadDone done)
{
    run(new QKeychain::ReadPasswordJob(m_service), key,
        [done = std::move(done)](Result result, QKeychain::Job &job) {
            // The downcast holds because read() itself made the job as a ReadPasswordJob. Its text
            // is taken only on Ok: EntryNotFound, for example, gives NotFound with an empty
            // string.
            if (done)
                done(result, result == Result::Ok ? static_cast<QKeychain::ReadPasswordJob &>(job).textData()
                                                  : QString());
        });
}

void KeychainCredentialStore::remove(const QString &key, Done done)
{
    run(new QKeychain::DeletePasswordJob(m_service), key, [done = std::move(done)](Result result, QKeychain::Job &) {
        if (done)
            done(result);
    });
}

} // namespace credentials
