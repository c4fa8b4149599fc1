#pragma once

#include "frontal/remotevalues/Serveur_Menu.h"

// Serveur_Menu as the V14 edition carries it.
class Serveur_Menu_V14 : public amf::RecordOf<Serveur_Menu_V14, Serveur_Menu>
{
};
