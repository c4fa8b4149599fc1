#pragma once

#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

// Serveur_Suivi_Structure as the SaaS and Local editions carry it.
class Serveur_Suivi_Structure_SaaS : public amf::RecordOf<Serveur_Suivi_Structure_SaaS, Serveur_Suivi_Structure>
{
};
