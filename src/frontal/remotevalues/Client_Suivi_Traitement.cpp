/*
 * Handles the fields common to process requests and leaves the nested event record to virtual
 * accessors that a variant overrides. copy joins the two: table fields first, then the nested
 * record.
 */
#include "platform/amf/Ptr.h"
#include "Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<Client_Fiche_Evenement> Client_Suivi_Traitement::Evenements() const
{
    return nullptr;
}

void Client_Suivi_Traitement::setEvenements(const amf::Ptr<Client_Fiche_Evenement> &)
{
}

void Client_Suivi_Traitement::copy(const Client_Suivi_Traitement &other)
{
    remotevalues::copyFields(*this, other, table());
    // The table() used above is this class's own, even on a variant, so that loop misses
    // evenements. A base record as other gives null here, which clears a variant's member.
    setEvenements(other.Evenements());
}

const amf::FieldTable &Client_Suivi_Traitement::table()
{
    // Client_Suivi_TraitementOf builds its table on this one and adds evenements there.
    static const amf::FieldTable fields{
        amf::field("type", &Client_Suivi_Traitement::type),
        amf::field("valeur", &Client_Suivi_Traitement::valeur),
        amf::field("suiviProg", &Client_Suivi_Traitement::suiviProg),
        amf::field("suiviModel", &Client_Suivi_Traitement::suiviModel),
        amf::field("dateSuivi", &Client_Suivi_Traitement::dateSuivi),
        amf::field("etat", &Client_Suivi_Traitement::etat),
        amf::field("cleExec", &Client_Suivi_Traitement::cleExec),
        amf::field("enregistrements", &Client_Suivi_Traitement::enregistrements),
    };
    return fields;
}
