#pragma once

#include "frontal/remotevalues/Serveur_TRIMM_Item.h"

// Serveur_TRIMM_Item as the V14 edition carries it.
class Serveur_TRIMM_Item_V14 : public amf::RecordOf<Serveur_TRIMM_Item_V14, Serveur_TRIMM_Item>
{
};
