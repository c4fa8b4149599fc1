#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

class Serveur_Fiche_Content;
class Serveur_Suivi_Content;

// The common answer of the processing operations.
class Serveur_Reponse : public amf::RecordOf<Serveur_Reponse>
{
public:
    amf::ArrayPtr notifications;
    amf::ArrayPtr commandes;
    amf::ArrayPtr pairs;

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<Serveur_Fiche_Content> FicheContent() const;
    virtual void setFicheContent(const amf::Ptr<Serveur_Fiche_Content> &value);
    virtual amf::Ptr<Serveur_Suivi_Content> SuiviContent() const;
    virtual void setSuiviContent(const amf::Ptr<Serveur_Suivi_Content> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Serveur_Reponse &other);

    static const amf::FieldTable &table();
};
