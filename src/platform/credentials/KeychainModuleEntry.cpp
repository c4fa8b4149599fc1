/*
 * Registers the one object that makes keychain stores, so that OnDemand finds it by module name.
 */
#include "KeychainCredentialStore.h"
#include "KeychainModule.h"

#include "platform/modules/OnDemand.h"

namespace {

class Keychain final : public credentials::KeychainModule
{
public:
    credentials::CredentialStore *createStore(const QString &service, QObject *parent) override
    {
        return new credentials::KeychainCredentialStore(service, parent);
    }
};

// Defined first, so that it is constructed before its address is registered.
Keychain g_keychain;
const modules::OnDemand::Registration<credentials::KeychainModule> g_registration(&g_keychain);

} // namespace

ON_DEMAND_ANCHOR(platform_keychain_module)
