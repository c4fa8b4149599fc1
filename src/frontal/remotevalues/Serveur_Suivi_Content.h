#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

class Serveur_Suivi_Modele;
class Serveur_TRIMM;

// The answer of a list request.
class Serveur_Suivi_Content : public amf::RecordOf<Serveur_Suivi_Content>
{
public:
    QString titre;
    QString programme;
    QString modeleDefaut;
    QString type;
    QString rechercheId;
    QString libelleRequete;
    QString programmeRecherche;
    amf::ArrayPtr donnees;
    QString crcStructure;
    QString crcTrimm;
    QString crcRequetes;
    amf::ArrayPtr requetes;
    amf::ArrayPtr modelesSaisie;
    amf::ArrayPtr etats;
    amf::ArrayPtr commandes;
    amf::ArrayPtr colonnesDyna;

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<Serveur_Suivi_Modele> Modele() const;
    virtual void setModele(const amf::Ptr<Serveur_Suivi_Modele> &value);
    virtual amf::Ptr<Serveur_TRIMM> Trimm() const;
    virtual void setTrimm(const amf::Ptr<Serveur_TRIMM> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Serveur_Suivi_Content &other);

    static const amf::FieldTable &table();
};
