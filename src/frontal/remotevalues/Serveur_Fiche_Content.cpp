#include "platform/amf/Ptr.h"
#include "Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<Serveur_Fiche_Structure> Serveur_Fiche_Content::Structure() const
{
    return nullptr;
}

void Serveur_Fiche_Content::setStructure(const amf::Ptr<Serveur_Fiche_Structure> &)
{
}

amf::Ptr<Serveur_TRIMM> Serveur_Fiche_Content::Trimm() const
{
    return nullptr;
}

void Serveur_Fiche_Content::setTrimm(const amf::Ptr<Serveur_TRIMM> &)
{
}

void Serveur_Fiche_Content::copy(const Serveur_Fiche_Content &other)
{
    remotevalues::copyFields(*this, other, table());
    setStructure(other.Structure());
    setTrimm(other.Trimm());
}

const amf::FieldTable &Serveur_Fiche_Content::table()
{
    static const amf::FieldTable fields{
        amf::field("programme", &Serveur_Fiche_Content::programme),
        amf::field("modele", &Serveur_Fiche_Content::modele),
        amf::field("width", &Serveur_Fiche_Content::width),
        amf::field("height", &Serveur_Fiche_Content::height),
        amf::field("titre", &Serveur_Fiche_Content::titre),
        amf::field("contexteHerite", &Serveur_Fiche_Content::contexteHerite),
        amf::field("volatil", &Serveur_Fiche_Content::volatil),
        amf::field("parentRecId", &Serveur_Fiche_Content::parentRecId),
        amf::field("bloque", &Serveur_Fiche_Content::bloque),
        amf::field("nextComp", &Serveur_Fiche_Content::nextComp),
        amf::field("reloadParentFiche", &Serveur_Fiche_Content::reloadParentFiche),
        amf::field("infoComp", &Serveur_Fiche_Content::infoComp),
        amf::field("proprietes", &Serveur_Fiche_Content::proprietes),
        amf::field("donnees", &Serveur_Fiche_Content::donnees),
        amf::field("donneesGrid", &Serveur_Fiche_Content::donneesGrid),
        amf::field("crcStructure", &Serveur_Fiche_Content::crcStructure),
        amf::field("crcTrimm", &Serveur_Fiche_Content::crcTrimm),
        amf::field("shortcuts", &Serveur_Fiche_Content::shortcuts),
        amf::field("etatTrt", &Serveur_Fiche_Content::etatTrt),
    };
    return fields;
}
