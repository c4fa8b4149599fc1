#pragma once

#include "frontal/remotevalues/Serveur_Connexion_ResultOf.h"
#include "frontal/remotevaluesSaaS/User_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_Result_SaaS.h"

// Serveur_Connexion_Result as the SaaS and Local editions carry it.
class Serveur_Connexion_Result_SaaS
    : public Serveur_Connexion_ResultOf<Serveur_Connexion_Result_SaaS, User_SaaS, Serveur_Menu_Result_SaaS>
{
};
