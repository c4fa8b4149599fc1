#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

class Client_Fiche_Evenement;

// A process run on list rows.
class Client_Suivi_Traitement : public amf::RecordOf<Client_Suivi_Traitement>
{
public:
    QString type;
    QString valeur;
    QString suiviProg;
    QString suiviModel;
    QString dateSuivi;
    QString etat;
    QString cleExec;
    amf::ArrayPtr enregistrements = amf::makeList();

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<Client_Fiche_Evenement> Evenements() const;
    virtual void setEvenements(const amf::Ptr<Client_Fiche_Evenement> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Client_Suivi_Traitement &other);

    static const amf::FieldTable &table();
};
