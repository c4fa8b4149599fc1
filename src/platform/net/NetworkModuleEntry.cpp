/*
 * Registers the object that makes Qt's HTTP accesses, for OnDemand to find once this code is
 * loaded or linked in.
 */
#include "NetworkModule.h"
#include "QtHttpAccess.h"

#include "platform/modules/OnDemand.h"

namespace {

class Network final : public net::NetworkModule
{
public:
    std::unique_ptr<net::HttpAccess> createAccess() override { return std::make_unique<net::QtHttpAccess>(); }
};

Network g_network;
const modules::OnDemand::Registration<net::NetworkModule> g_registration(&g_network);

} // namespace

ON_DEMAND_ANCHOR(platform_network_module)
