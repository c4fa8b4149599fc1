/*
 * Names the seven members of a field event in one table and copies a record by walking that table,
 * so a member without a row here is left behind by copy.
 */
#include "Client_Composant_Evenement.h"

#include "frontal/remotevalues/RemoteValue.h"

void Client_Composant_Evenement::copy(const Client_Composant_Evenement &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Composant_Evenement::table()
{
    // Built once, on the first call, then shared by all callers.
    static const amf::FieldTable fields{
        amf::field("champ", &Client_Composant_Evenement::champ),
        amf::field("valeur", &Client_Composant_Evenement::valeur),
        amf::field("selectionRecId", &Client_Composant_Evenement::selectionRecId),
        amf::field("enregRecId", &Client_Composant_Evenement::enregRecId),
        amf::field("evenement", &Client_Composant_Evenement::evenement),
        amf::field("type", &Client_Composant_Evenement::type),
        amf::field("byteArray", &Client_Composant_Evenement::byteArray),
    };
    return fields;
}
