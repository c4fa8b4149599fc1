#include "Serveur_Selection_Multiple_Config.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Selection_Multiple_Config::copy(const Serveur_Selection_Multiple_Config &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Selection_Multiple_Config::table()
{
    static const amf::FieldTable fields{
        amf::field("fromProg", &Serveur_Selection_Multiple_Config::fromProg),
        amf::field("fromMod", &Serveur_Selection_Multiple_Config::fromMod),
        amf::field("fromRecId", &Serveur_Selection_Multiple_Config::fromRecId),
        amf::field("fromEtat", &Serveur_Selection_Multiple_Config::fromEtat),
        amf::field("fromChamp", &Serveur_Selection_Multiple_Config::fromChamp),
        amf::field("mode", &Serveur_Selection_Multiple_Config::mode),
        amf::field("suiviOrigine", &Serveur_Selection_Multiple_Config::suiviOrigine),
        amf::field("parametres", &Serveur_Selection_Multiple_Config::parametres),
        amf::field("tri", &Serveur_Selection_Multiple_Config::tri),
        amf::field("restriction", &Serveur_Selection_Multiple_Config::restriction),
        amf::field("comboSv", &Serveur_Selection_Multiple_Config::comboSv),
        amf::field("valeur", &Serveur_Selection_Multiple_Config::valeur),
        amf::field("valeurSans", &Serveur_Selection_Multiple_Config::valeurSans),
    };
    return fields;
}
