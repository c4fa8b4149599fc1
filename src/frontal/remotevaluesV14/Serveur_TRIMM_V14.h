#pragma once

#include "frontal/remotevalues/Serveur_TRIMM.h"

// Serveur_TRIMM as the V14 edition carries it.
class Serveur_TRIMM_V14 : public amf::RecordOf<Serveur_TRIMM_V14, Serveur_TRIMM>
{
};
