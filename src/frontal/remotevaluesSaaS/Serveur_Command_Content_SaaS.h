#pragma once

#include "frontal/remotevalues/Serveur_Command_Content.h"

// Serveur_Command_Content as the SaaS and Local editions carry it.
class Serveur_Command_Content_SaaS : public amf::RecordOf<Serveur_Command_Content_SaaS, Serveur_Command_Content>
{
};
