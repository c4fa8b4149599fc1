#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/User_SaaS.h"

#include <memory>

// Serveur_Connexion_Result as the SaaS and Local editions carry it.
class Serveur_Connexion_Result_SaaS : public amf::RecordOf<Serveur_Connexion_Result_SaaS, Serveur_Connexion_Result>
{
public:
    std::shared_ptr<User_SaaS> utilisateur;
    std::shared_ptr<Serveur_Menu_Result_SaaS> menu;

    std::shared_ptr<User> Utilisateur() const override { return utilisateur; }
    void setUtilisateur(const std::shared_ptr<User> &value) override
    {
        remotevalues::setNested(utilisateur, value);
    }
    std::shared_ptr<Serveur_Menu_Result> Menu() const override { return menu; }
    void setMenu(const std::shared_ptr<Serveur_Menu_Result> &value) override
    {
        remotevalues::setNested(menu, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Connexion_Result::table(), {
            amf::field("utilisateur", &Serveur_Connexion_Result_SaaS::utilisateur),
            amf::field("menu", &Serveur_Connexion_Result_SaaS::menu),
        });
        return fields;
    }
};
