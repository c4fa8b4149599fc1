#pragma once

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"

// Serveur_Fiche_Donnee as the SaaS and Local editions carry it.
class Serveur_Fiche_Donnee_SaaS : public amf::RecordOf<Serveur_Fiche_Donnee_SaaS, Serveur_Fiche_Donnee>
{
};
