#pragma once

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"

// Serveur_Fiche_Donnee as the V14 edition carries it.
class Serveur_Fiche_Donnee_V14 : public amf::RecordOf<Serveur_Fiche_Donnee_V14, Serveur_Fiche_Donnee>
{
};
