#include "Serveur_Menu.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Menu::copy(const Serveur_Menu &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Menu::table()
{
    static const amf::FieldTable fields{
        amf::field("MenuId", &Serveur_Menu::MenuId),
        amf::field("MenParent", &Serveur_Menu::MenParent),
        amf::field("MenTitre", &Serveur_Menu::MenTitre),
        amf::field("MenType", &Serveur_Menu::MenType),
        amf::field("MenProg", &Serveur_Menu::MenProg),
        amf::field("MenChrono", &Serveur_Menu::MenChrono),
        amf::field("MenRqtCle", &Serveur_Menu::MenRqtCle),
        amf::field("MenParam", &Serveur_Menu::MenParam),
        amf::field("MenIco", &Serveur_Menu::MenIco),
        amf::field("MenButton", &Serveur_Menu::MenButton),
        amf::field("MenSub", &Serveur_Menu::MenSub),
        amf::field("MenCheck", &Serveur_Menu::MenCheck),
        amf::field("MenLigne", &Serveur_Menu::MenLigne),
    };
    return fields;
}
