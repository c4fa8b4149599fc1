/*
 * Gives callers that work with the edition-neutral record types an object of the class that the
 * running edition uses. One template, retype(), holds the whole rule: an absent argument yields a
 * new record, a present one is cast to the edition's class. The macro below stamps out one public
 * function per record type around it, so a change to the rule is made in one place and reaches
 * them all.
 */
#include "platform/amf/Ptr.h"
#include "RemoteObjectFactory.h"
#include "frontal/remotevalues/plenor2/Plenor.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/remotevaluesSaaS/Client_Composant_Evenement_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Connexion_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Enregistrement_Grid_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Evenement_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Suivi_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Suivi_Traitement_SaaS.h"
#include "frontal/remotevaluesSaaS/Pair_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Command_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Composant_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Connexion_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Donnee_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Propriete_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Reponse_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Modele_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_Item_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"
#include "frontal/remotevaluesV14/Client_Composant_Evenement_V14.h"
#include "frontal/remotevaluesV14/Client_Connexion_V14.h"
#include "frontal/remotevaluesV14/Client_Enregistrement_Grid_V14.h"
#include "frontal/remotevaluesV14/Client_Fiche_Config_V14.h"
#include "frontal/remotevaluesV14/Client_Fiche_Evenement_V14.h"
#include "frontal/remotevaluesV14/Client_Suivi_Config_V14.h"
#include "frontal/remotevaluesV14/Client_Suivi_Traitement_V14.h"
#include "frontal/remotevaluesV14/Pair_V14.h"
#include "frontal/remotevaluesV14/Serveur_Command_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Composant_V14.h"
#include "frontal/remotevaluesV14/Serveur_Connexion_Result_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Donnee_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_Result_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_V14.h"
#include "frontal/remotevaluesV14/Serveur_Propriete_V14.h"
#include "frontal/remotevaluesV14/Serveur_Reponse_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Config_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Modele_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_Item_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"

namespace {

// Both V14 and SaaS must convert to Base through amf::Ptr, since either may be returned as
// amf::Ptr<Base>. Both branches are compiled for every record type whatever the edition, which is
// why the headers of both families are included above.
template<class Base, class V14, class SaaS>
amf::Ptr<Base> retype(const RemoteObjectFactory::Arg &value)
{
    // Asked at each call and not kept, so the choice follows whatever the constants report at that
    // time.
    const bool v14 = TrelmoMobiliteConstants::isV14Family();
    // An absent argument is a request for a new record, not an error. It is handled before
    // object() is called, so that call is reached only with an argument that was given.
    if (value.isAbsent()) {
        if (v14)
            return amf::make<V14>();
        return amf::make<SaaS>();
    }
    // The cast targets the edition's own class and not just Base, so a record of the other family
    // does not pass for a valid one: like any dynamic cast it gives null on a mismatch, and
    // callers have to allow for that. On a match the result refers to the object passed in; no new
    // record is made.
    if (v14)
        return amf::dynamicPointerCast<V14>(value.object());
    return amf::dynamicPointerCast<SaaS>(value.object());
}

} // namespace

// Builds both class names by pasting a suffix to Record: with Pair, the body becomes retype<Pair,
// Pair_V14, Pair_SaaS>(value). A record type can therefore be used here only if its two classes
// follow that naming exactly.
#define TRELMO_RETYPE(function, Record) \
    amf::Ptr<Record> RemoteObjectFactory::function(const Arg &value) \
    { \
        return retype<Record, Record##_V14, Record##_SaaS>(value); \
    }

// Each line expands to a complete function definition, so it takes no semicolon. A new line also
// needs the matching declaration in RemoteObjectFactory and the headers of both edition classes.
// Being in the tables of RemoteClassRegistry does not bring a function here: User and
// Serveur_Fiche_Content, for instance, are registered there but get none from this list.
TRELMO_RETYPE(client_composant_evenement, Client_Composant_Evenement)
TRELMO_RETYPE(client_connexion, Client_Connexion)
TRELMO_RETYPE(client_enregistrement_grid, Client_Enregistrement_Grid)
TRELMO_RETYPE(client_fiche_config, Client_Fiche_Config)
TRELMO_RETYPE(client_fiche_evenement, Client_Fiche_Evenement)
TRELMO_RETYPE(client_suivi_config, Client_Suivi_Config)
TRELMO_RETYPE(client_suivi_traitement, Client_Suivi_Traitement)
TRELMO_RETYPE(pair, Pair)
TRELMO_RETYPE(serveur_command_content, Serveur_Command_Content)
TRELMO_RETYPE(serveur_composant, Serveur_Composant)
TRELMO_RETYPE(serveur_connexion_result, Serveur_Connexion_Result)
TRELMO_RETYPE(serveur_fiche_donnee, Serveur_Fiche_Donnee)
TRELMO_RETYPE(serveur_fiche_structure, Serveur_Fiche_Structure)
TRELMO_RETYPE(serveur_menu, Serveur_Menu)
TRELMO_RETYPE(serveur_menu_result, Serveur_Menu_Result)
TRELMO_RETYPE(serveur_reponse, Serveur_Reponse)
TRELMO_RETYPE(serveur_selection_multiple, Serveur_Selection_Multiple)
TRELMO_RETYPE(serveur_selection_multiple_config, Serveur_Selection_Multiple_Config)
TRELMO_RETYPE(serveur_suivi_content, Serveur_Suivi_Content)
TRELMO_RETYPE(serveur_suivi_modele, Serveur_Suivi_Modele)
TRELMO_RETYPE(serveur_suivi_structure, Serveur_Suivi_Structure)
TRELMO_RETYPE(serveur_propriete, Serveur_Propriete)
TRELMO_RETYPE(serveur_trimm, Serveur_TRIMM)
TRELMO_RETYPE(serveur_trimm_item, Serveur_TRIMM_Item)
