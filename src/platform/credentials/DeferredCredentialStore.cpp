/*
 * Holds requests back until the real store has been made, then hands them over in the order they
 * came. The first request schedules make(), through the gate or a zero timer. write(), read() and
 * remove() each wrap their callback with passing() and give whenMade() a closure that takes the
 * store, or null when none could be made.
 */
#include "DeferredCredentialStore.h"

#include <QPointer>
#include <QTimer>

namespace credentials {

DeferredCredentialStore::DeferredCredentialStore(Maker make, Gate gate, QObject *parent)
    : CredentialStore(parent)
    , m_make(std::move(make))
    , m_gate(std::move(gate))
{}

DeferredCredentialStore::~DeferredCredentialStore() = default;

void DeferredCredentialStore::whenMade(Request request)
{
    if (m_made && m_store) {
        request(m_store);
        return;
    }
    if (m_made) {
        // Answers come later, never during the call.
        QTimer::singleShot(0, this, [request = std::move(request)] { request(nullptr); });
        return;
    }
    m_pending.append(std::move(request));
    if (!m_scheduled) {
        m_scheduled = true;
        if (m_gate) {
            // The gate may keep this closure longer than the object lives, hence the QPointer;
            // with the m_made test, a second opening does nothing.
            m_gate([self = QPointer<DeferredCredentialStore>(this)] {
                if (self && !self->m_made)
                    self->make();
            });
        } else {
            QTimer::singleShot(0, this, [this] { make(); });
        }
    }
}

void DeferredCredentialStore::make()
{
    m_store = m_make ? m_make() : nullptr;
    if (m_store)
        m_store->setParent(this);
    m_made = true;
    // m_made is set and the list emptied before the requests run, so a request made from one of
    // their callbacks takes the made path and never joins the list being walked.
    const QList<Request> pending = std::exchange(m_pending, {});
    for (const Request &request : pending)
        request(m_store);
}

template<class Callback>
auto DeferredCredentialStore::passing(Callback done)
{
    // The open tail of arguments lets one wrapper serve both Done and ReadDone: a read's secret
    // travels in rest, a write has none. Noting comes first, so that a callback asking
    // availability() sees its own answer counted.
    return [self = QPointer<DeferredCredentialStore>(this), done = std::move(done)](Result result, auto &&...rest) {
        if (self)
            self->noteResult(result);
        if (done)
            done(result, rest...);
    };
}

void DeferredCredentialStore::write(const QString &key, const QString &secret, Done done)
{
    whenMade([key, secret, done = passing(std::move(done))](CredentialStore *store) {
        if (store)
            store->write(key, secret, done);
        else
            done(Result::Unavailable);
    });
}

void DeferredCredentialStore::read(const QString &key, ReadDone done)
{
    whenMade([key, done = passing(std::move(done))](CredentialStore *store) {
        if (store)
            store->read(key, done);
        else
            done(Result::Unavailable, QString());
    });
}

void DeferredCredentialStore::remove(const QString &key, Done done)
{
    whenMade([key, done = passing(std::move(done))](CredentialStore *store) {
        if (store)
            store->remove(key, done);
        else
            done(Result::Unavailable);
    });
}

} // namespace credentials
