#pragma once

#include "frontal/remotevalues/Client_Connexion.h"

// Client_Connexion as the V14 edition carries it.
class Client_Connexion_V14 : public amf::RecordOf<Client_Connexion_V14, Client_Connexion>
{
};
