#pragma once

#include "frontal/remotevalues/Client_Suivi_TraitementOf.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Evenement_SaaS.h"

// Client_Suivi_Traitement as the SaaS and Local editions carry it.
class Client_Suivi_Traitement_SaaS
    : public Client_Suivi_TraitementOf<Client_Suivi_Traitement_SaaS, Client_Fiche_Evenement_SaaS>
{
};
