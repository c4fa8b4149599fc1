#include "platform/amf/Ptr.h"
#include "Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<Serveur_Fiche_Content> Serveur_Reponse::FicheContent() const
{
    return nullptr;
}

void Serveur_Reponse::setFicheContent(const amf::Ptr<Serveur_Fiche_Content> &)
{
}

amf::Ptr<Serveur_Suivi_Content> Serveur_Reponse::SuiviContent() const
{
    return nullptr;
}

void Serveur_Reponse::setSuiviContent(const amf::Ptr<Serveur_Suivi_Content> &)
{
}

void Serveur_Reponse::copy(const Serveur_Reponse &other)
{
    remotevalues::copyFields(*this, other, table());
    setFicheContent(other.FicheContent());
    setSuiviContent(other.SuiviContent());
}

const amf::FieldTable &Serveur_Reponse::table()
{
    static const amf::FieldTable fields{
        amf::field("notifications", &Serveur_Reponse::notifications),
        amf::field("commandes", &Serveur_Reponse::commandes),
        amf::field("pairs", &Serveur_Reponse::pairs),
    };
    return fields;
}
