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
    default:
        return CredentialStore::Result::Failed;
    }
}

void prepare(QKeychain::Job &job, const QString &key)
{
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

void KeychainCredentialStore::write(const QString &key, const QString &secret, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    prepare(*job, key);
    job->setTextData(secret);
    QPointer<KeychainCredentialStore> self(this);
    connect(job, &QKeychain::Job::finished, this, [self, done = std::move(done)](QKeychain::Job *finished) {
        const Result result = resultOf(*finished);
        if (self)
            self->noteResult(result);
        if (done)
            done(result);
    });
    job->start();
}

void KeychainCredentialStore::read(const QString &key, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    prepare(*job, key);
    QPointer<KeychainCredentialStore> self(this);
    connect(job, &QKeychain::Job::finished, this, [self, job, done = std::move(done)](QKeychain::Job *) {
        const Result result = resultOf(*job);
        if (self)
            self->noteResult(result);
        if (done)
            done(result, result == Result::Ok ? job->textData() : QString());
    });
    job->start();
}

void KeychainCredentialStore::remove(const QString &key, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    prepare(*job, key);
    QPointer<KeychainCredentialStore> self(this);
    connect(job, &QKeychain::Job::finished, this, [self, done = std::move(done)](QKeychain::Job *finished) {
        const Result result = resultOf(*finished);
        if (self)
            self->noteResult(result);
        if (done)
            done(result);
    });
    job->start();
}

} // namespace credentials
