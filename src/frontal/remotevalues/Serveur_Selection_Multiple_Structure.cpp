#include "Serveur_Selection_Multiple_Structure.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Selection_Multiple_Structure::copy(const Serveur_Selection_Multiple_Structure &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Selection_Multiple_Structure::table()
{
    static const amf::FieldTable fields{
        amf::field("type", &Serveur_Selection_Multiple_Structure::type),
        amf::field("titre", &Serveur_Selection_Multiple_Structure::titre),
        amf::field("colonnes", &Serveur_Selection_Multiple_Structure::colonnes),
        amf::field("criteres", &Serveur_Selection_Multiple_Structure::criteres),
        amf::field("paginee", &Serveur_Selection_Multiple_Structure::paginee),
        amf::field("restrictionType", &Serveur_Selection_Multiple_Structure::restrictionType),
        amf::field("valeur", &Serveur_Selection_Multiple_Structure::valeur),
        amf::field("valeurSans", &Serveur_Selection_Multiple_Structure::valeurSans),
    };
    return fields;
}
