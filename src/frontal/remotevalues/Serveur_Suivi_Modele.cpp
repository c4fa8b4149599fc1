#include "Serveur_Suivi_Modele.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Suivi_Modele::copy(const Serveur_Suivi_Modele &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Suivi_Modele::table()
{
    static const amf::FieldTable fields{
        amf::field("modeleId", &Serveur_Suivi_Modele::modeleId),
        amf::field("titre", &Serveur_Suivi_Modele::titre),
        amf::field("champs", &Serveur_Suivi_Modele::champs),
        amf::field("restrictionLabel", &Serveur_Suivi_Modele::restrictionLabel),
        amf::field("restrictionColonne", &Serveur_Suivi_Modele::restrictionColonne),
        amf::field("langue", &Serveur_Suivi_Modele::langue),
        amf::field("coloneEtat", &Serveur_Suivi_Modele::coloneEtat),
        amf::field("table", &Serveur_Suivi_Modele::tableName),
        amf::field("crc", &Serveur_Suivi_Modele::crc),
        amf::field("modeListe", &Serveur_Suivi_Modele::modeListe),
        amf::field("height", &Serveur_Suivi_Modele::height),
        amf::field("rechProg", &Serveur_Suivi_Modele::rechProg),
        amf::field("rechModele", &Serveur_Suivi_Modele::rechModele),
        amf::field("enfantProg", &Serveur_Suivi_Modele::enfantProg),
        amf::field("structure", &Serveur_Suivi_Modele::structure),
    };
    return fields;
}
