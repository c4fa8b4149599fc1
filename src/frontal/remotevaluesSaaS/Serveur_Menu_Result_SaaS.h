#pragma once

#include "frontal/remotevalues/Serveur_Menu_Result.h"

// Serveur_Menu_Result as the SaaS and Local editions carry it.
class Serveur_Menu_Result_SaaS : public amf::RecordOf<Serveur_Menu_Result_SaaS, Serveur_Menu_Result>
{
};
