/*
 * Gives ten members of a component their field names, position and size among them, and copies
 * records through that table.
 */
#include "Serveur_Composant.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Composant::copy(const Serveur_Composant &other)
{
    // The table is chosen by this class, not by the object's real type, so fields that a derived
    // class adds need their own copying.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Composant::table()
{
    static const amf::FieldTable fields{
        amf::field("champ", &Serveur_Composant::champ),
        amf::field("champNom", &Serveur_Composant::champNom),
        amf::field("objet", &Serveur_Composant::objet),
        amf::field("type", &Serveur_Composant::type),
        amf::field("crc", &Serveur_Composant::crc),
        amf::field("x", &Serveur_Composant::x),
        amf::field("y", &Serveur_Composant::y),
        amf::field("width", &Serveur_Composant::width),
        amf::field("height", &Serveur_Composant::height),
        amf::field("serveur", &Serveur_Composant::serveur),
    };
    return fields;
}
