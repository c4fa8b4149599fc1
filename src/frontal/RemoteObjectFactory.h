#pragma once

#include "platform/amf/Object.h"
#include "platform/amf/Value.h"

#include <cstddef>
#include <memory>
#include <type_traits>

class Client_Composant_Evenement;
class Client_Connexion;
class Client_Enregistrement_Grid;
class Client_Fiche_Config;
class Client_Fiche_Evenement;
class Client_Suivi_Config;
class Client_Suivi_Traitement;
class Pair;
class Serveur_Command_Content;
class Serveur_Composant;
class Serveur_Connexion_Result;
class Serveur_Fiche_Donnee;
class Serveur_Fiche_Structure;
class Serveur_Menu;
class Serveur_Menu_Result;
class Serveur_Propriete;
class Serveur_Reponse;
class Serveur_Selection_Multiple;
class Serveur_Selection_Multiple_Config;
class Serveur_Suivi_Content;
class Serveur_Suivi_Modele;
class Serveur_Suivi_Structure;
class Serveur_TRIMM;
class Serveur_TRIMM_Item;

// Makes the records of the build's edition family and re-types values as them.
// Without an argument, or with a null one, a function makes a new record of the
// family (_V14 for V14, _SaaS otherwise). With anything else it returns that
// very object when it is an instance of the family's class, else null: it
// never copies or converts.
class RemoteObjectFactory
{
public:
    // A factory argument: nothing, a decoded value or a record.
    class Arg
    {
    public:
        Arg()
            : m_absent(true)
        {}
        Arg(std::nullptr_t)
            : m_absent(true)
        {}
        Arg(const amf::Value &value)
            : m_absent(value.isNullish())
            , m_object(value.toObject())
        {}
        template<class T, class = std::enable_if_t<std::is_base_of_v<amf::Object, T>>>
        Arg(const amf::Ptr<T> &object)
            : m_absent(!object)
            , m_object(object)
        {}

        bool isAbsent() const { return m_absent; }
        // Null for a value that is no object (a text, a number...).
        const amf::ObjectPtr &object() const { return m_object; }

    private:
        bool m_absent;
        amf::ObjectPtr m_object;
    };

    RemoteObjectFactory() = delete;

    static amf::Ptr<Client_Composant_Evenement> client_composant_evenement(const Arg &value = {});
    static amf::Ptr<Client_Connexion> client_connexion(const Arg &value = {});
    static amf::Ptr<Client_Enregistrement_Grid> client_enregistrement_grid(const Arg &value = {});
    static amf::Ptr<Client_Fiche_Config> client_fiche_config(const Arg &value = {});
    static amf::Ptr<Client_Fiche_Evenement> client_fiche_evenement(const Arg &value = {});
    static amf::Ptr<Client_Suivi_Config> client_suivi_config(const Arg &value = {});
    static amf::Ptr<Client_Suivi_Traitement> client_suivi_traitement(const Arg &value = {});
    static amf::Ptr<Pair> pair(const Arg &value = {});
    static amf::Ptr<Serveur_Command_Content> serveur_command_content(const Arg &value = {});
    static amf::Ptr<Serveur_Composant> serveur_composant(const Arg &value = {});
    static amf::Ptr<Serveur_Connexion_Result> serveur_connexion_result(const Arg &value = {});
    static amf::Ptr<Serveur_Fiche_Donnee> serveur_fiche_donnee(const Arg &value = {});
    static amf::Ptr<Serveur_Fiche_Structure> serveur_fiche_structure(const Arg &value = {});
    static amf::Ptr<Serveur_Menu> serveur_menu(const Arg &value = {});
    static amf::Ptr<Serveur_Menu_Result> serveur_menu_result(const Arg &value = {});
    static amf::Ptr<Serveur_Reponse> serveur_reponse(const Arg &value = {});
    static amf::Ptr<Serveur_Selection_Multiple> serveur_selection_multiple(const Arg &value = {});
    static amf::Ptr<Serveur_Selection_Multiple_Config> serveur_selection_multiple_config(const Arg &value = {});
    static amf::Ptr<Serveur_Suivi_Content> serveur_suivi_content(const Arg &value = {});
    static amf::Ptr<Serveur_Suivi_Modele> serveur_suivi_modele(const Arg &value = {});
    static amf::Ptr<Serveur_Suivi_Structure> serveur_suivi_structure(const Arg &value = {});
    static amf::Ptr<Serveur_Propriete> serveur_propriete(const Arg &value = {});
    static amf::Ptr<Serveur_TRIMM> serveur_trimm(const Arg &value = {});
    static amf::Ptr<Serveur_TRIMM_Item> serveur_trimm_item(const Arg &value = {});
};
