#pragma once

#include "frontal/remotevalues/Serveur_ReponseOf.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Content_SaaS.h"

// Serveur_Reponse as the SaaS and Local editions carry it.
class Serveur_Reponse_SaaS
    : public Serveur_ReponseOf<Serveur_Reponse_SaaS, Serveur_Fiche_Content_SaaS, Serveur_Suivi_Content_SaaS>
{
};
