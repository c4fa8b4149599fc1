#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"

#include <memory>

// What both edition variants of Serveur_Connexion_Result add to it: their own `utilisateur` and
// `menu`, each typed with its own family's variant.
template<class Self, class UserVariant, class Serveur_Menu_ResultVariant>
class Serveur_Connexion_ResultOf : public amf::RecordOf<Self, Serveur_Connexion_Result>
{
public:
    amf::Ptr<UserVariant> utilisateur;
    amf::Ptr<Serveur_Menu_ResultVariant> menu;

    amf::Ptr<User> Utilisateur() const override { return utilisateur; }
    void setUtilisateur(const amf::Ptr<User> &value) override
    {
        remotevalues::setNested(utilisateur, value);
    }
    amf::Ptr<Serveur_Menu_Result> Menu() const override { return menu; }
    void setMenu(const amf::Ptr<Serveur_Menu_Result> &value) override
    {
        remotevalues::setNested(menu, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Connexion_Result::table(), {
            amf::field("utilisateur", &Serveur_Connexion_ResultOf::utilisateur),
            amf::field("menu", &Serveur_Connexion_ResultOf::menu),
        });
        return fields;
    }
};
