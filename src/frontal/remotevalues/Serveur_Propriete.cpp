#include "Serveur_Propriete.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Propriete::copy(const Serveur_Propriete &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Propriete::table()
{
    static const amf::FieldTable fields{
        amf::field("champ", &Serveur_Propriete::champ),
        amf::field("backColor", &Serveur_Propriete::backColor),
        amf::field("foreColor", &Serveur_Propriete::foreColor),
        amf::field("libelle", &Serveur_Propriete::libelle),
        amf::field("valeur", &Serveur_Propriete::valeur),
        amf::field("initialValue", &Serveur_Propriete::initialValue),
        amf::field("visible", &Serveur_Propriete::visible),
        amf::field("actif", &Serveur_Propriete::actif),
        amf::field("toolTip", &Serveur_Propriete::toolTip),
        amf::field("format", &Serveur_Propriete::format),
        amf::field("proprietesEtendues", &Serveur_Propriete::proprietesEtendues),
        amf::field("modified", &Serveur_Propriete::modified),
        amf::field("shortcuts", &Serveur_Propriete::shortcuts),
    };
    return fields;
}
