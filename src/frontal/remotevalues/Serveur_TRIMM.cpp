/*
 * Describes the seven action lists by name in one table, which copy() passes on to copyFields.
 */
#include "Serveur_TRIMM.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_TRIMM::copy(const Serveur_TRIMM &other)
{
    // The members are array pointers, so after a copy both records refer to the same arrays, and a
    // change inside one shows in the other.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_TRIMM::table()
{
    static const amf::FieldTable fields{
        amf::field("traitements", &Serveur_TRIMM::traitements),
        amf::field("traitementsMenu", &Serveur_TRIMM::traitementsMenu),
        amf::field("f2", &Serveur_TRIMM::f2),
        amf::field("impressions", &Serveur_TRIMM::impressions),
        amf::field("menus", &Serveur_TRIMM::menus),
        amf::field("modeles", &Serveur_TRIMM::modeles),
        amf::field("traitementsContextuels", &Serveur_TRIMM::traitementsContextuels),
    };
    return fields;
}
