#pragma once

#include "frontal/remotevalues/Client_Composant_Evenement.h"

// Client_Composant_Evenement as the SaaS and Local editions carry it.
class Client_Composant_Evenement_SaaS : public amf::RecordOf<Client_Composant_Evenement_SaaS, Client_Composant_Evenement>
{
};
