#pragma once

#include "frontal/remotevalues/Client_Fiche_Config.h"

// Client_Fiche_Config as the V14 edition carries it.
class Client_Fiche_Config_V14 : public amf::RecordOf<Client_Fiche_Config_V14, Client_Fiche_Config>
{
public:
    using RecordOf::RecordOf;
};
