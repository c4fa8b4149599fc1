#pragma once

#include "frontal/remotevalues/Serveur_Command_Content.h"

// Serveur_Command_Content as the V14 edition carries it.
class Serveur_Command_Content_V14 : public amf::RecordOf<Serveur_Command_Content_V14, Serveur_Command_Content>
{
};
