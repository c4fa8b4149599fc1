#include "Serveur_Fiche_Structure.h"

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/plenor2/Plenor.h"

void Serveur_Fiche_Structure::copy(const Serveur_Fiche_Structure &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Fiche_Structure::table()
{
    static const amf::FieldTable fields{
        amf::field("composants", &Serveur_Fiche_Structure::composants),
        amf::field("plenor", &Serveur_Fiche_Structure::plenor),
    };
    return fields;
}
