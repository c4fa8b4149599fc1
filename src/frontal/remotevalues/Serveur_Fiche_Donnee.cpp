#include "Serveur_Fiche_Donnee.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Fiche_Donnee::copy(const Serveur_Fiche_Donnee &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Fiche_Donnee::table()
{
    static const amf::FieldTable fields{
        amf::field("champ", &Serveur_Fiche_Donnee::champ),
        amf::field("valeur", &Serveur_Fiche_Donnee::valeur),
        amf::field("tag", &Serveur_Fiche_Donnee::tag),
    };
    return fields;
}
