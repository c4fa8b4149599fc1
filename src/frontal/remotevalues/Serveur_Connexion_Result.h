#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

class Serveur_Menu_Result;
class User;

// The login answer.
class Serveur_Connexion_Result : public amf::RecordOf<Serveur_Connexion_Result>
{
public:
    amf::ArrayPtr profileStrings;
    amf::ArrayPtr labelsDynamiques;
    amf::ArrayPtr modelesClient;
    amf::ArrayPtr commandes;
    QString graphData;

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<User> Utilisateur() const;
    virtual void setUtilisateur(const amf::Ptr<User> &value);
    virtual amf::Ptr<Serveur_Menu_Result> Menu() const;
    virtual void setMenu(const amf::Ptr<Serveur_Menu_Result> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Serveur_Connexion_Result &other);

    static const amf::FieldTable &table();
};
