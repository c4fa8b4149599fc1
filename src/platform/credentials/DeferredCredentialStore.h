#pragma once

#include "CredentialStore.h"

#include <QList>

#include <functional>

namespace credentials {

// Stands for a store made only after the first request, when its gate opens
// (by default the event loop's next turn), so that what it loads comes after
// the screen that asked: requests wait for it, then pass to it. Where none
// can be made, every request ends Unavailable.
class DeferredCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    using Maker = std::function<CredentialStore *()>;
    // Calls `open` later, never during the call.
    using Gate = std::function<void(std::function<void()> open)>;

    explicit DeferredCredentialStore(Maker make, Gate gate = {}, QObject *parent = nullptr);
    ~DeferredCredentialStore() override;

    void write(const QString &key, const QString &secret, Done done = {}) override;
    void read(const QString &key, ReadDone done) override;
    void remove(const QString &key, Done done = {}) override;

private:
    using Request = std::function<void(CredentialStore *store)>;
    void whenMade(Request request);
    void make();
    // Notes the result, then calls `done` with it.
    template<class Callback>
    auto passing(Callback done);

    Maker m_make;
    Gate m_gate;
    CredentialStore *m_store = nullptr;
    bool m_made = false;
    bool m_scheduled = false;
    QList<Request> m_pending;
};

} // namespace credentials
