#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevaluesV14/Serveur_Menu_Result_V14.h"
#include "frontal/remotevaluesV14/User_V14.h"

#include <memory>

// Serveur_Connexion_Result as the V14 edition carries it.
class Serveur_Connexion_Result_V14 : public amf::RecordOf<Serveur_Connexion_Result_V14, Serveur_Connexion_Result>
{
public:
    std::shared_ptr<User_V14> utilisateur;
    std::shared_ptr<Serveur_Menu_Result_V14> menu;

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
            amf::field("utilisateur", &Serveur_Connexion_Result_V14::utilisateur),
            amf::field("menu", &Serveur_Connexion_Result_V14::menu),
        });
        return fields;
    }
};
