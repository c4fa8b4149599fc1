#pragma once

#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

// Serveur_Suivi_Structure as the V14 edition carries it.
class Serveur_Suivi_Structure_V14 : public amf::RecordOf<Serveur_Suivi_Structure_V14, Serveur_Suivi_Structure>
{
};
