#include "platform/amf/Ptr.h"
#include "Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/User.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<User> Serveur_Connexion_Result::Utilisateur() const
{
    return nullptr;
}

void Serveur_Connexion_Result::setUtilisateur(const amf::Ptr<User> &)
{
}

amf::Ptr<Serveur_Menu_Result> Serveur_Connexion_Result::Menu() const
{
    return nullptr;
}

void Serveur_Connexion_Result::setMenu(const amf::Ptr<Serveur_Menu_Result> &)
{
}

void Serveur_Connexion_Result::copy(const Serveur_Connexion_Result &other)
{
    remotevalues::copyFields(*this, other, table());
    setUtilisateur(other.Utilisateur());
    setMenu(other.Menu());
}

const amf::FieldTable &Serveur_Connexion_Result::table()
{
    static const amf::FieldTable fields{
        amf::field("profileStrings", &Serveur_Connexion_Result::profileStrings),
        amf::field("labelsDynamiques", &Serveur_Connexion_Result::labelsDynamiques),
        amf::field("modelesClient", &Serveur_Connexion_Result::modelesClient),
        amf::field("commandes", &Serveur_Connexion_Result::commandes),
        amf::field("graphData", &Serveur_Connexion_Result::graphData),
    };
    return fields;
}
