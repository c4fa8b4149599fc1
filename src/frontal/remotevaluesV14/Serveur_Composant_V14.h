#pragma once

#include "frontal/remotevalues/Serveur_Composant.h"

// Serveur_Composant as the V14 edition carries it.
class Serveur_Composant_V14 : public amf::RecordOf<Serveur_Composant_V14, Serveur_Composant>
{
};
