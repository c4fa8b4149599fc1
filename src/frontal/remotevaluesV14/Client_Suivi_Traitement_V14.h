#pragma once

#include "frontal/remotevalues/Client_Suivi_TraitementOf.h"
#include "frontal/remotevaluesV14/Client_Fiche_Evenement_V14.h"

// Client_Suivi_Traitement as the V14 edition carries it.
class Client_Suivi_Traitement_V14
    : public Client_Suivi_TraitementOf<Client_Suivi_Traitement_V14, Client_Fiche_Evenement_V14>
{
};
