#pragma once

#include "frontal/remotevalues/Serveur_Connexion_ResultOf.h"
#include "frontal/remotevaluesV14/User_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_Result_V14.h"

// Serveur_Connexion_Result as the V14 edition carries it.
class Serveur_Connexion_Result_V14
    : public Serveur_Connexion_ResultOf<Serveur_Connexion_Result_V14, User_V14, Serveur_Menu_Result_V14>
{
};
