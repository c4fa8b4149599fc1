#pragma once

#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"

// Serveur_Selection_Multiple_Structure as the V14 edition carries it.
class Serveur_Selection_Multiple_Structure_V14 : public amf::RecordOf<Serveur_Selection_Multiple_Structure_V14, Serveur_Selection_Multiple_Structure>
{
};
