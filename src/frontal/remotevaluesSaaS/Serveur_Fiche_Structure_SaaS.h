#pragma once

#include "frontal/remotevalues/Serveur_Fiche_Structure.h"

// Serveur_Fiche_Structure as the SaaS and Local editions carry it.
class Serveur_Fiche_Structure_SaaS : public amf::RecordOf<Serveur_Fiche_Structure_SaaS, Serveur_Fiche_Structure>
{
};
