#pragma once

#include "frontal/remotevalues/Serveur_Suivi_ContentOf.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Modele_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"

// Serveur_Suivi_Content as the V14 edition carries it.
class Serveur_Suivi_Content_V14
    : public Serveur_Suivi_ContentOf<Serveur_Suivi_Content_V14, Serveur_Suivi_Modele_V14, Serveur_TRIMM_V14>
{
};
