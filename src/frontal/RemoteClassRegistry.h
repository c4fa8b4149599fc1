#pragma once

#include "platform/amf/ClassRegistry.h"

#include <QString>

// The wire class names of the protocol records. Each edition family has its
// own table (in RemoteClassRegistry.cpp): the server's contract, changed there
// when a deployment's server names its classes otherwise.
class RemoteClassRegistry
{
public:
    RemoteClassRegistry() = delete;

    // The classes of the build's edition family, filled on first use; the
    // registry that the remoting channel and the local stores use.
    static const amf::ClassRegistry &instance();

    // Registers the family of `edition` (V14, else SaaS) and Plenor.
    static void registerRemoteClasses(amf::ClassRegistry &registry, const QString &edition);
};
