#pragma once

#include "frontal/remotevalues/Client_Suivi_Config.h"

// Client_Suivi_Config as the V14 edition carries it.
class Client_Suivi_Config_V14 : public amf::RecordOf<Client_Suivi_Config_V14, Client_Suivi_Config>
{
};
