#pragma once

#include "frontal/remotevalues/Serveur_Menu_Result.h"

// Serveur_Menu_Result as the V14 edition carries it.
class Serveur_Menu_Result_V14 : public amf::RecordOf<Serveur_Menu_Result_V14, Serveur_Menu_Result>
{
};
