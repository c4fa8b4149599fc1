#pragma once

#include "frontal/remotevalues/Client_Enregistrement_Grid.h"

// Client_Enregistrement_Grid as the SaaS and Local editions carry it.
class Client_Enregistrement_Grid_SaaS : public amf::RecordOf<Client_Enregistrement_Grid_SaaS, Client_Enregistrement_Grid>
{
};
