#pragma once

#include "frontal/remotevalues/Serveur_Composant.h"

// Serveur_Composant as the SaaS and Local editions carry it.
class Serveur_Composant_SaaS : public amf::RecordOf<Serveur_Composant_SaaS, Serveur_Composant>
{
};
