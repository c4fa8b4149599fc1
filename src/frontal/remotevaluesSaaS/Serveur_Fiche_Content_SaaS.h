#pragma once

#include "frontal/remotevalues/Serveur_Fiche_ContentOf.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"

// Serveur_Fiche_Content as the SaaS and Local editions carry it.
class Serveur_Fiche_Content_SaaS
    : public Serveur_Fiche_ContentOf<Serveur_Fiche_Content_SaaS, Serveur_Fiche_Structure_SaaS, Serveur_TRIMM_SaaS>
{
};
