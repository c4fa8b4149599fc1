#pragma once

#include "frontal/remotevalues/Serveur_Menu.h"

// Serveur_Menu as the SaaS and Local editions carry it.
class Serveur_Menu_SaaS : public amf::RecordOf<Serveur_Menu_SaaS, Serveur_Menu>
{
};
