/*
 * Binds the class names used on the wire to the C++ record classes, with one table for V14 and one
 * for the SaaS and Local editions. A table row pairs a name with a pointer to an instantiation of
 * add(), which carries the record type that plain data cannot hold. registerRemoteClasses() picks
 * the table by edition and registerAll() runs its rows against the registry it is given.
 * instance() does this once for the build's own edition and shares the result for the rest of the
 * run.
 */
#include "RemoteClassRegistry.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/remotevalues/plenor2/Plenor.h"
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
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Donnee_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Propriete_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Reponse_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Modele_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_Item_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"
#include "frontal/remotevaluesSaaS/User_SaaS.h"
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
#include "frontal/remotevaluesV14/Serveur_Fiche_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Donnee_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_Result_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_V14.h"
#include "frontal/remotevaluesV14/Serveur_Propriete_V14.h"
#include "frontal/remotevaluesV14/Serveur_Reponse_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Config_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Modele_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_Item_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"
#include "frontal/remotevaluesV14/User_V14.h"

namespace {

// One table row. It holds just two pointers, a literal type, which is what allows both tables to
// be constexpr; a QString member would rule that out. A new record class needs a row in each
// edition's table that uses it, along with the include of its header.
struct Entry
{
    // The full wire name, package included. Nothing ties this text to the class named beside it: a
    // misspelt name or a mismatched pair still compiles, so both halves of a row must be checked
    // by eye.
    const char *alias;
    // Points to the add() instantiation for the row's class. All instantiations share this
    // signature whatever their T, so rows for unrelated record classes fit in one array and can be
    // run by the same loop.
    void (*add)(amf::ClassRegistry &registry, const QString &alias);
};

// Turns a compile-time type into a function that can be stored in a table. For the Pair_V14 row,
// &add<Pair_V14> is a plain function whose body calls registry.add<Pair_V14>(alias), so the type
// is fixed when the table is compiled and only the registry and the name are passed at run time.
template<class T>
void add(amf::ClassRegistry &registry, const QString &alias)
{
    registry.add<T>(alias);
}

// Wire class names of the V14 edition.
constexpr Entry v14Classes[] = {
    {"frontal.remotevaluesV14.Client_Composant_Evenement_V14", &add<Client_Composant_Evenement_V14>},
    {"frontal.remotevaluesV14.Client_Connexion_V14", &add<Client_Connexion_V14>},
    {"frontal.remotevaluesV14.Client_Enregistrement_Grid_V14", &add<Client_Enregistrement_Grid_V14>},
    {"frontal.remotevaluesV14.Client_Fiche_Config_V14", &add<Client_Fiche_Config_V14>},
    {"frontal.remotevaluesV14.Client_Fiche_Evenement_V14", &add<Client_Fiche_Evenement_V14>},
    {"frontal.remotevaluesV14.Client_Suivi_Config_V14", &add<Client_Suivi_Config_V14>},
    {"frontal.remotevaluesV14.Client_Suivi_Traitement_V14", &add<Client_Suivi_Traitement_V14>},
    {"frontal.remotevaluesV14.Pair_V14", &add<Pair_V14>},
    {"frontal.remotevaluesV14.Serveur_Command_Content_V14", &add<Serveur_Command_Content_V14>},
    {"frontal.remotevaluesV14.Serveur_Composant_V14", &add<Serveur_Composant_V14>},
    {"frontal.remotevaluesV14.Serveur_Connexion_Result_V14", &add<Serveur_Connexion_Result_V14>},
    {"frontal.remotevaluesV14.Serveur_Fiche_Content_V14", &add<Serveur_Fiche_Content_V14>},
    {"frontal.remotevaluesV14.Serveur_Fiche_Donnee_V14", &add<Serveur_Fiche_Donnee_V14>},
    {"frontal.remotevaluesV14.Serveur_Fiche_Structure_V14", &add<Serveur_Fiche_Structure_V14>},
    {"frontal.remotevaluesV14.Serveur_Menu_V14", &add<Serveur_Menu_V14>},
    {"frontal.remotevaluesV14.Serveur_Menu_Result_V14", &add<Serveur_Menu_Result_V14>},
    {"frontal.remotevaluesV14.Serveur_Propriete_V14", &add<Serveur_Propriete_V14>},
    {"frontal.remotevaluesV14.Serveur_Reponse_V14", &add<Serveur_Reponse_V14>},
    {"frontal.remotevaluesV14.Serveur_Selection_Multiple_V14", &add<Serveur_Selection_Multiple_V14>},
    {"frontal.remotevaluesV14.Serveur_Selection_Multiple_Config_V14", &add<Serveur_Selection_Multiple_Config_V14>},
    {"frontal.remotevaluesV14.Serveur_Selection_Multiple_Structure_V14", &add<Serveur_Selection_Multiple_Structure_V14>},
    {"frontal.remotevaluesV14.Serveur_Suivi_Content_V14", &add<Serveur_Suivi_Content_V14>},
    {"frontal.remotevaluesV14.Serveur_Suivi_Modele_V14", &add<Serveur_Suivi_Modele_V14>},
    {"frontal.remotevaluesV14.Serveur_Suivi_Structure_V14", &add<Serveur_Suivi_Structure_V14>},
    {"frontal.remotevaluesV14.Serveur_TRIMM_V14", &add<Serveur_TRIMM_V14>},
    {"frontal.remotevaluesV14.Serveur_TRIMM_Item_V14", &add<Serveur_TRIMM_Item_V14>},
    {"frontal.remotevaluesV14.User_V14", &add<User_V14>},
    {"frontal.remotevalues.plenor2.Plenor", &add<Plenor>},
};

// Wire class names of the SaaS and Local editions.
constexpr Entry saasClasses[] = {
    {"frontal.remotevaluesSaaS.Client_Composant_Evenement_SaaS", &add<Client_Composant_Evenement_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Connexion_SaaS", &add<Client_Connexion_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Enregistrement_Grid_SaaS", &add<Client_Enregistrement_Grid_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Fiche_Config_SaaS", &add<Client_Fiche_Config_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Fiche_Evenement_SaaS", &add<Client_Fiche_Evenement_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Suivi_Config_SaaS", &add<Client_Suivi_Config_SaaS>},
    {"frontal.remotevaluesSaaS.Client_Suivi_Traitement_SaaS", &add<Client_Suivi_Traitement_SaaS>},
    {"frontal.remotevaluesSaaS.Pair_SaaS", &add<Pair_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Command_Content_SaaS", &add<Serveur_Command_Content_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Composant_SaaS", &add<Serveur_Composant_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Connexion_Result_SaaS", &add<Serveur_Connexion_Result_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Fiche_Content_SaaS", &add<Serveur_Fiche_Content_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Fiche_Donnee_SaaS", &add<Serveur_Fiche_Donnee_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Fiche_Structure_SaaS", &add<Serveur_Fiche_Structure_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Menu_SaaS", &add<Serveur_Menu_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Menu_Result_SaaS", &add<Serveur_Menu_Result_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Propriete_SaaS", &add<Serveur_Propriete_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Reponse_SaaS", &add<Serveur_Reponse_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Selection_Multiple_SaaS", &add<Serveur_Selection_Multiple_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Selection_Multiple_Config_SaaS", &add<Serveur_Selection_Multiple_Config_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Selection_Multiple_Structure_SaaS", &add<Serveur_Selection_Multiple_Structure_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Suivi_Content_SaaS", &add<Serveur_Suivi_Content_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Suivi_Modele_SaaS", &add<Serveur_Suivi_Modele_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_Suivi_Structure_SaaS", &add<Serveur_Suivi_Structure_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_TRIMM_SaaS", &add<Serveur_TRIMM_SaaS>},
    {"frontal.remotevaluesSaaS.Serveur_TRIMM_Item_SaaS", &add<Serveur_TRIMM_Item_SaaS>},
    {"frontal.remotevaluesSaaS.User_SaaS", &add<User_SaaS>},
    {"frontal.remotevalues.plenor2.Plenor", &add<Plenor>},
};

// Takes the array by reference so that its length N is deduced from the table: rows can be added
// or removed without a count to update. A pointer parameter would lose the length and the range
// loop below would not compile.
template<std::size_t N>
void registerAll(amf::ClassRegistry &registry, const Entry (&table)[N])
{
    // Rows run in table order, and each name becomes a QString only here. The names are plain
    // ASCII, for which the Latin-1 conversion is exact.
    for (const Entry &entry : table)
        entry.add(registry, QString::fromLatin1(entry.alias));
}

} // namespace

// The caller gets a reference to one shared object, not a copy. MobileSharedObject::stores() hands
// its address to the default stores, so it has to outlive them: since it is built while those
// stores are still being constructed, static destruction takes it down after them.
const amf::ClassRegistry &RemoteClassRegistry::instance()
{
    // The lambda fills a local registry first, so the shared one can be const from the start and
    // nobody sees it half filled. Initialisation of a local static runs once even when several
    // threads arrive together; the others wait for it to finish.
    static const amf::ClassRegistry registry = [] {
        amf::ClassRegistry r;
        // The edition is read at this moment only. Later calls return the same registry without
        // looking at the edition again.
        registerRemoteClasses(r, TrelmoMobiliteConstants::VERSION());
        // Returned by value, so the registry class must remain movable or copyable, even where the
        // compiler elides the copy.
        return r;
    }();
    return registry;
}

// Only adds to the registry it receives and removes nothing from it, so a caller that wants a
// single family must pass an empty one. This lets a registry be built for an edition other than
// the build's own, independently of instance().
void RemoteClassRegistry::registerRemoteClasses(amf::ClassRegistry &registry, const QString &edition)
{
    // V14 is the only edition tested by name; any other value, an unknown or empty one included,
    // takes the SaaS table. Plenor stands in both tables under the same name, so it is registered
    // either way. RemoteObjectFactory makes the same choice through isV14Family(), and the two
    // must agree: it casts records to the classes of its own family.
    if (edition == TrelmoMobiliteConstants::VERSION_V14())
        registerAll(registry, v14Classes);
    else
        registerAll(registry, saasClasses);
}
