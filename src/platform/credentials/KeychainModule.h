#pragma once

#include "platform/modules/OnDemand.h"

ON_DEMAND_DECLARE_ANCHOR(platform_keychain_module)

class QObject;
class QString;

namespace credentials {

class CredentialStore;

// The platform keychain's store, kept with its library in one of its own
// (modules::OnDemand) so that the first screen is drawn before it loads.
class KeychainModule
{
public:
    ON_DEMAND_INTERFACE(platform_keychain_module)

    virtual ~KeychainModule() = default;
    // A KeychainCredentialStore filing its secrets under `service`.
    virtual CredentialStore *createStore(const QString &service, QObject *parent) = 0;
};

} // namespace credentials
