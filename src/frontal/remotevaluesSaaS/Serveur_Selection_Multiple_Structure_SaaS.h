#pragma once

#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"

// Serveur_Selection_Multiple_Structure as the SaaS and Local editions carry it.
class Serveur_Selection_Multiple_Structure_SaaS : public amf::RecordOf<Serveur_Selection_Multiple_Structure_SaaS, Serveur_Selection_Multiple_Structure>
{
};
