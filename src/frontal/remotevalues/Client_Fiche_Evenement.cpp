/*
 * Maps the event record of a form to eight named fields, the last of them a list, and copies
 * records field by field.
 */
#include "Client_Fiche_Evenement.h"

#include "frontal/remotevalues/RemoteValue.h"

void Client_Fiche_Evenement::copy(const Client_Fiche_Evenement &other)
{
    // The list this record held is replaced by that of other, so an element appended later through
    // either record shows in both; assign a new list to part them.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Fiche_Evenement::table()
{
    static const amf::FieldTable fields{
        amf::field("sProg", &Client_Fiche_Evenement::sProg),
        amf::field("sMod", &Client_Fiche_Evenement::sMod),
        amf::field("recid", &Client_Fiche_Evenement::recid),
        amf::field("letat", &Client_Fiche_Evenement::letat),
        amf::field("suiviSourceProgramme", &Client_Fiche_Evenement::suiviSourceProgramme),
        amf::field("suiviSourceModele", &Client_Fiche_Evenement::suiviSourceModele),
        amf::field("isRechValid", &Client_Fiche_Evenement::isRechValid),
        amf::field("composants", &Client_Fiche_Evenement::composants),
    };
    return fields;
}
