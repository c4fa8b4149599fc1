#include "Serveur_Menu_Result.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Menu_Result::copy(const Serveur_Menu_Result &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Menu_Result::table()
{
    static const amf::FieldTable fields{
        amf::field("crc", &Serveur_Menu_Result::crc),
        amf::field("menus", &Serveur_Menu_Result::menus),
    };
    return fields;
}
