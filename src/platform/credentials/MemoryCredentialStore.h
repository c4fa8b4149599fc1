#pragma once

#include "CredentialStore.h"

#include <QHash>

namespace credentials {

// A credential store held in memory, for tests and for builds without a
// keychain. setServiceAvailable(false) plays a device without a keychain
// service: every request then ends Unavailable and nothing is kept.
class MemoryCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    explicit MemoryCredentialStore(QObject *parent = nullptr);
    ~MemoryCredentialStore() override;

    void write(const QString &key, const QString &secret, Done done = {}) override;
    void read(const QString &key, ReadDone done) override;
    void remove(const QString &key, Done done = {}) override;

    void setServiceAvailable(bool available) { m_serviceAvailable = available; }

    // What is held, for the tests' eyes.
    bool holds(const QString &key) const { return m_secrets.contains(key); }
    QString secret(const QString &key) const { return m_secrets.value(key); }

private:
    void answer(Result result, const QString &secret, ReadDone done);
    static ReadDone withoutSecret(Done done);

    bool m_serviceAvailable = true;
    QHash<QString, QString> m_secrets;
};

} // namespace credentials
