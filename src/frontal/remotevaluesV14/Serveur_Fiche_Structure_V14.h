#pragma once

#include "frontal/remotevalues/Serveur_Fiche_Structure.h"

// Serveur_Fiche_Structure as the V14 edition carries it.
class Serveur_Fiche_Structure_V14 : public amf::RecordOf<Serveur_Fiche_Structure_V14, Serveur_Fiche_Structure>
{
};
