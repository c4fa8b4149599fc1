#pragma once

#include "frontal/remotevalues/Client_Fiche_Evenement.h"

// Client_Fiche_Evenement as the V14 edition carries it.
class Client_Fiche_Evenement_V14 : public amf::RecordOf<Client_Fiche_Evenement_V14, Client_Fiche_Evenement>
{
};
