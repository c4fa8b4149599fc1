#pragma once

#include "frontal/remotevalues/Serveur_Selection_MultipleOf.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Structure_V14.h"

// Serveur_Selection_Multiple as the V14 edition carries it.
class Serveur_Selection_Multiple_V14
    : public Serveur_Selection_MultipleOf<Serveur_Selection_Multiple_V14, Serveur_Selection_Multiple_Structure_V14>
{
};
