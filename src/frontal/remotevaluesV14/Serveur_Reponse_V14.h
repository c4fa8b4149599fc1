#pragma once

#include "frontal/remotevalues/Serveur_ReponseOf.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Content_V14.h"

// Serveur_Reponse as the V14 edition carries it.
class Serveur_Reponse_V14
    : public Serveur_ReponseOf<Serveur_Reponse_V14, Serveur_Fiche_Content_V14, Serveur_Suivi_Content_V14>
{
};
