#pragma once

#include "frontal/remotevalues/Serveur_Propriete.h"

// Serveur_Propriete as the SaaS and Local editions carry it.
class Serveur_Propriete_SaaS : public amf::RecordOf<Serveur_Propriete_SaaS, Serveur_Propriete>
{
};
