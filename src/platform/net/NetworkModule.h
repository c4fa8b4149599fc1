#pragma once

#include "platform/modules/OnDemand.h"

#include <memory>

ON_DEMAND_DECLARE_ANCHOR(platform_network_module)

namespace net {

class HttpAccess;

// The network library's side of HttpAccess, kept in a library of its own
// (modules::OnDemand) so that the first screen is drawn before it loads.
class NetworkModule
{
public:
    ON_DEMAND_INTERFACE(platform_network_module)

    virtual ~NetworkModule() = default;
    virtual std::unique_ptr<HttpAccess> createAccess() = 0;
};

} // namespace net
