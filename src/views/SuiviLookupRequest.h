#pragma once

#include "platform/amf/Ptr.h"
#include <QMetaType>

#include <memory>

class Client_Suivi_Config;

// What a record form's lookup field pushes the list screen with: the list
// request, sent as it is, and lookup mode (a tap picks the row).
struct SuiviLookupRequest
{
    amf::Ptr<Client_Suivi_Config> suiviConfig;
    bool isF4 = true;
};

Q_DECLARE_METATYPE(SuiviLookupRequest)
