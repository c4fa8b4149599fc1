#pragma once

#include "frontal/remotevalues/Serveur_Suivi_Modele.h"

// Serveur_Suivi_Modele as the V14 edition carries it.
class Serveur_Suivi_Modele_V14 : public amf::RecordOf<Serveur_Suivi_Modele_V14, Serveur_Suivi_Modele>
{
};
