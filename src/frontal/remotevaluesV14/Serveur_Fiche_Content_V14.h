#pragma once

#include "frontal/remotevalues/Serveur_Fiche_ContentOf.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"

// Serveur_Fiche_Content as the V14 edition carries it.
class Serveur_Fiche_Content_V14
    : public Serveur_Fiche_ContentOf<Serveur_Fiche_Content_V14, Serveur_Fiche_Structure_V14, Serveur_TRIMM_V14>
{
};
