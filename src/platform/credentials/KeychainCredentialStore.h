#pragma once

#include "CredentialStore.h"

#include <functional>

namespace QKeychain {
class Job;
}

namespace credentials {

// The platform keychain through qtkeychain, with its plain-file fallback off:
// where no keychain service answers, requests end Unavailable and nothing is
// written anywhere.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    // service: the name under which the secrets are filed in the keychain.
    explicit KeychainCredentialStore(const QString &service, QObject *parent = nullptr);
    ~KeychainCredentialStore() override;

    void write(const QString &key, const QString &secret, Done done = {}) override;
    void read(const QString &key, ReadDone done) override;
    void remove(const QString &key, Done done = {}) override;

    QString service() const { return m_service; }

private:
    // Starts a prepared job; `finished` gets its result once it ends.
    void run(QKeychain::Job *job, const QString &key,
             std::function<void(Result, QKeychain::Job &)> finished);

    QString m_service;
};

} // namespace credentials
