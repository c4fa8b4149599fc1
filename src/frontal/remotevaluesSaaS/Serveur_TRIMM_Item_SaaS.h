#pragma once

#include "frontal/remotevalues/Serveur_TRIMM_Item.h"

// Serveur_TRIMM_Item as the SaaS and Local editions carry it.
class Serveur_TRIMM_Item_SaaS : public amf::RecordOf<Serveur_TRIMM_Item_SaaS, Serveur_TRIMM_Item>
{
};
