#pragma once

#include "frontal/remotevalues/Client_Fiche_Config.h"

// Client_Fiche_Config as the SaaS and Local editions carry it.
class Client_Fiche_Config_SaaS : public amf::RecordOf<Client_Fiche_Config_SaaS, Client_Fiche_Config>
{
public:
    using RecordOf::RecordOf;
};
