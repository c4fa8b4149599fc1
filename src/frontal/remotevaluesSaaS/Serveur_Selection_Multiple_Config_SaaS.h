#pragma once

#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"

// Serveur_Selection_Multiple_Config as the SaaS and Local editions carry it.
class Serveur_Selection_Multiple_Config_SaaS : public amf::RecordOf<Serveur_Selection_Multiple_Config_SaaS, Serveur_Selection_Multiple_Config>
{
};
