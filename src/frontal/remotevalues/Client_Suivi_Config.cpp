/*
 * Gives the fourteen members of a list request their field names and copies a whole request
 * through them.
 */
#include "Client_Suivi_Config.h"

#include "frontal/remotevalues/RemoteValue.h"

void Client_Suivi_Config::copy(const Client_Suivi_Config &other)
{
    // Nothing is merged: a field still unset in other replaces one already filled here, so values
    // meant for this request alone are set after the copy.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Suivi_Config::table()
{
    // maxRows is the one number among thirteen texts and starts as NaN, so a test such as maxRows
    // > 0 is false until a sender sets it.
    static const amf::FieldTable fields{
        amf::field("sType", &Client_Suivi_Config::sType),
        amf::field("sProg", &Client_Suivi_Config::sProg),
        amf::field("sMod", &Client_Suivi_Config::sMod),
        amf::field("sCles", &Client_Suivi_Config::sCles),
        amf::field("sLstCles", &Client_Suivi_Config::sLstCles),
        amf::field("sSuiviFrom", &Client_Suivi_Config::sSuiviFrom),
        amf::field("restrict", &Client_Suivi_Config::restrict),
        amf::field("maxRows", &Client_Suivi_Config::maxRows),
        amf::field("sRowId", &Client_Suivi_Config::sRowId),
        amf::field("sDirection", &Client_Suivi_Config::sDirection),
        amf::field("sParametres", &Client_Suivi_Config::sParametres),
        amf::field("crcStructure", &Client_Suivi_Config::crcStructure),
        amf::field("crcTrimm", &Client_Suivi_Config::crcTrimm),
        amf::field("crcRequete", &Client_Suivi_Config::crcRequete),
    };
    return fields;
}
