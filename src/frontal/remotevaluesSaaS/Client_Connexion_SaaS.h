#pragma once

#include "frontal/remotevalues/Client_Connexion.h"

// Client_Connexion as the SaaS and Local editions carry it.
class Client_Connexion_SaaS : public amf::RecordOf<Client_Connexion_SaaS, Client_Connexion>
{
};
