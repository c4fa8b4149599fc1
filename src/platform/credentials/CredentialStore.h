#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace credentials {

// The device's protected store of secrets (the remembered password). Secrets
// never pass through the local stores or any other file of the application.
//
// Every request is asynchronous: its callback runs later on the calling
// thread, once, never during the call itself. A request that finds no
// protected store service answers Unavailable and the store reports itself
// unavailable, so that the caller can say that remembering is not possible.
class CredentialStore : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        NotFound, // read or remove of a key that holds nothing
        Unavailable, // no protected store service on this device
        Failed, // the service refused or failed (access denied, locked ...)
    };
    enum class Availability { Unknown, Available, Unavailable };

    using Done = std::function<void(Result result)>;
    using ReadDone = std::function<void(Result result, const QString &secret)>;

    explicit CredentialStore(QObject *parent = nullptr);
    ~CredentialStore() override;

    virtual void write(const QString &key, const QString &secret, Done done = {}) = 0;
    virtual void read(const QString &key, ReadDone done) = 0;
    virtual void remove(const QString &key, Done done = {}) = 0;

    // Learnt from the answers: Unknown until the first one.
    Availability availability() const { return m_availability; }
    bool isUnavailable() const { return m_availability == Availability::Unavailable; }

Q_SIGNALS:
    void availabilityChanged(credentials::CredentialStore::Availability availability);

protected:
    // Implementations pass every answer through here before the callback.
    void noteResult(Result result);

private:
    Availability m_availability = Availability::Unknown;
};

} // namespace credentials
