#pragma once

#include "frontal/remotevalues/Serveur_Suivi_Modele.h"

// Serveur_Suivi_Modele as the SaaS and Local editions carry it.
class Serveur_Suivi_Modele_SaaS : public amf::RecordOf<Serveur_Suivi_Modele_SaaS, Serveur_Suivi_Modele>
{
};
