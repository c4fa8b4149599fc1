/*
 * Gives the thirteen members of a server command their field names, whatever the kind of command,
 * and copies them all in one pass.
 */
#include "Serveur_Command_Content.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Command_Content::copy(const Serveur_Command_Content &other)
{
    // Each member is a text or a number, so nothing stays shared: changing the copy later leaves
    // other as it was.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Command_Content::table()
{
    // Each row pairs a name with a member by hand. The compiler checks the member, but not the
    // text beside it, so renaming a member leaves its field name unchanged.
    static const amf::FieldTable fields{
        amf::field("type", &Serveur_Command_Content::type),
        amf::field("fenProg", &Serveur_Command_Content::fenProg),
        amf::field("fenMod", &Serveur_Command_Content::fenMod),
        amf::field("fenEtat", &Serveur_Command_Content::fenEtat),
        amf::field("fenRecId", &Serveur_Command_Content::fenRecId),
        amf::field("fenTypeDoc", &Serveur_Command_Content::fenTypeDoc),
        amf::field("mesType", &Serveur_Command_Content::mesType),
        amf::field("mesTitre", &Serveur_Command_Content::mesTitre),
        amf::field("mesContenu", &Serveur_Command_Content::mesContenu),
        amf::field("mesCallbackButtons", &Serveur_Command_Content::mesCallbackButtons),
        amf::field("mesListPair", &Serveur_Command_Content::mesListPair),
        amf::field("exeCle", &Serveur_Command_Content::exeCle),
        amf::field("sprog", &Serveur_Command_Content::sprog),
    };
    return fields;
}
