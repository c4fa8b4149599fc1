#include "platform/amf/Ptr.h"
#include "Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<Serveur_Suivi_Modele> Serveur_Suivi_Content::Modele() const
{
    return nullptr;
}

void Serveur_Suivi_Content::setModele(const amf::Ptr<Serveur_Suivi_Modele> &)
{
}

amf::Ptr<Serveur_TRIMM> Serveur_Suivi_Content::Trimm() const
{
    return nullptr;
}

void Serveur_Suivi_Content::setTrimm(const amf::Ptr<Serveur_TRIMM> &)
{
}

void Serveur_Suivi_Content::copy(const Serveur_Suivi_Content &other)
{
    remotevalues::copyFields(*this, other, table());
    setModele(other.Modele());
    setTrimm(other.Trimm());
}

const amf::FieldTable &Serveur_Suivi_Content::table()
{
    static const amf::FieldTable fields{
        amf::field("titre", &Serveur_Suivi_Content::titre),
        amf::field("programme", &Serveur_Suivi_Content::programme),
        amf::field("modeleDefaut", &Serveur_Suivi_Content::modeleDefaut),
        amf::field("type", &Serveur_Suivi_Content::type),
        amf::field("rechercheId", &Serveur_Suivi_Content::rechercheId),
        amf::field("libelleRequete", &Serveur_Suivi_Content::libelleRequete),
        amf::field("programmeRecherche", &Serveur_Suivi_Content::programmeRecherche),
        amf::field("donnees", &Serveur_Suivi_Content::donnees),
        amf::field("crcStructure", &Serveur_Suivi_Content::crcStructure),
        amf::field("crcTrimm", &Serveur_Suivi_Content::crcTrimm),
        amf::field("crcRequetes", &Serveur_Suivi_Content::crcRequetes),
        amf::field("requetes", &Serveur_Suivi_Content::requetes),
        amf::field("modelesSaisie", &Serveur_Suivi_Content::modelesSaisie),
        amf::field("etats", &Serveur_Suivi_Content::etats),
        amf::field("commandes", &Serveur_Suivi_Content::commandes),
        amf::field("colonnesDyna", &Serveur_Suivi_Content::colonnesDyna),
    };
    return fields;
}
