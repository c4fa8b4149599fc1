#pragma once

#include "frontal/remotevalues/Client_Fiche_Evenement.h"

// Client_Fiche_Evenement as the SaaS and Local editions carry it.
class Client_Fiche_Evenement_SaaS : public amf::RecordOf<Client_Fiche_Evenement_SaaS, Client_Fiche_Evenement>
{
};
