#pragma once

#include "frontal/remotevalues/Client_Enregistrement_Grid.h"

// Client_Enregistrement_Grid as the V14 edition carries it.
class Client_Enregistrement_Grid_V14 : public amf::RecordOf<Client_Enregistrement_Grid_V14, Client_Enregistrement_Grid>
{
};
