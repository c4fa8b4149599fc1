#include "Serveur_Reponse.h"

#include "frontal/remotevalues/RemoteValue.h"

std::shared_ptr<Serveur_Fiche_Content> Serveur_Reponse::FicheContent() const
{
    return nullptr;
}

void Serveur_Reponse::setFicheContent(const std::shared_ptr<Serveur_Fiche_Content> &)
{
}

std::shared_ptr<Serveur_Suivi_Content> Serveur_Reponse::SuiviContent() const
{
    return nullptr;
}

void Serveur_Reponse::setSuiviContent(const std::shared_ptr<Serveur_Suivi_Content> &)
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
