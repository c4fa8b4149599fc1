#pragma once

#include "frontal/remotevalues/Serveur_Propriete.h"

// Serveur_Propriete as the V14 edition carries it.
class Serveur_Propriete_V14 : public amf::RecordOf<Serveur_Propriete_V14, Serveur_Propriete>
{
};
