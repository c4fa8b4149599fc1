/*
 * Lists the fields of a column record once, in table(), and lets copy() work from that list. A new
 * member needs an entry there, or copy() does not hand it over.
 */
#include "Serveur_Suivi_Structure.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_Suivi_Structure::copy(const Serveur_Suivi_Structure &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_Suivi_Structure::table()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const amf::FieldTable fields{
        amf::field("libelle", &Serveur_Suivi_Structure::libelle),
        amf::field("nom", &Serveur_Suivi_Structure::nom),
        amf::field("width", &Serveur_Suivi_Structure::width),
        amf::field("visible", &Serveur_Suivi_Structure::visible),
        amf::field("isNumeric", &Serveur_Suivi_Structure::isNumeric),
        amf::field("type", &Serveur_Suivi_Structure::type),
        amf::field("format", &Serveur_Suivi_Structure::format),
    };
    return fields;
}
