#pragma once

#include "frontal/remotevalues/Serveur_Selection_MultipleOf.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Structure_SaaS.h"

// Serveur_Selection_Multiple as the SaaS and Local editions carry it.
class Serveur_Selection_Multiple_SaaS
    : public Serveur_Selection_MultipleOf<Serveur_Selection_Multiple_SaaS, Serveur_Selection_Multiple_Structure_SaaS>
{
};
