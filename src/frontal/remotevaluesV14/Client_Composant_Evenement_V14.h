#pragma once

#include "frontal/remotevalues/Client_Composant_Evenement.h"

// Client_Composant_Evenement as the V14 edition carries it.
class Client_Composant_Evenement_V14 : public amf::RecordOf<Client_Composant_Evenement_V14, Client_Composant_Evenement>
{
};
