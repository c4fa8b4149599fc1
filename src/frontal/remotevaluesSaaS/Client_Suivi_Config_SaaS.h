#pragma once

#include "frontal/remotevalues/Client_Suivi_Config.h"

// Client_Suivi_Config as the SaaS and Local editions carry it.
class Client_Suivi_Config_SaaS : public amf::RecordOf<Client_Suivi_Config_SaaS, Client_Suivi_Config>
{
};
