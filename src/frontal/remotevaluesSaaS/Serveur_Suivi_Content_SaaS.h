#pragma once

#include "frontal/remotevalues/Serveur_Suivi_ContentOf.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Modele_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"

// Serveur_Suivi_Content as the SaaS and Local editions carry it.
class Serveur_Suivi_Content_SaaS
    : public Serveur_Suivi_ContentOf<Serveur_Suivi_Content_SaaS, Serveur_Suivi_Modele_SaaS, Serveur_TRIMM_SaaS>
{
};
