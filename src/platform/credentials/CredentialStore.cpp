/*
 * Turns the results of requests into one remembered availability, signalled only when it changes.
 */
#include "CredentialStore.h"

namespace credentials {

CredentialStore::CredentialStore(QObject *parent)
    : QObject(parent)
{}

CredentialStore::~CredentialStore() = default;

void CredentialStore::noteResult(Result result)
{
    // Failed leaves the state as it was; the other three results settle it.
    Availability next = m_availability;
    if (result == Result::Unavailable)
        next = Availability::Unavailable;
    else if (result == Result::Ok || result == Result::NotFound)
        next = Availability::Available;
    if (next != m_availability) {
        m_availability = next;
        Q_EMIT availabilityChanged(next);
    }
}

} // namespace credentials
