#pragma once

#include "frontal/remotevalues/Serveur_TRIMM.h"

// Serveur_TRIMM as the SaaS and Local editions carry it.
class Serveur_TRIMM_SaaS : public amf::RecordOf<Serveur_TRIMM_SaaS, Serveur_TRIMM>
{
};
