/*
 * Holds each factory function of a table to one contract: a null or absent argument makes a new
 * instance of the build family's class, an instance of that family comes back as itself, and
 * anything else gives null. A table row wraps one function together with makers for two classes it
 * has to refuse, the other family's and the plain base. One parameterised test body runs over the
 * rows, and a last test covers subclasses. The family is asked at run time, so the headers of both
 * are needed in either build.
 */
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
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

#include <gtest/gtest.h>

#include <functional>

namespace {

using Arg = RemoteObjectFactory::Arg;

// One factory function with the classes it stands between.
struct FactoryCase
{
    // The function's name, which also becomes the last part of the test's name. It must therefore
    // be unique in the table and made of letters, digits and underscores.
    const char *name;
    // The result is widened to a plain record pointer, so that functions with different return
    // types fit one test body.
    std::function<amf::RecordPtr(const Arg &)> retype;
    // Makes the same record in the family that the build does not use.
    std::function<amf::RecordPtr()> makeOtherFamily;
    // Makes the class that both family variants derive from, which belongs to neither of them.
    std::function<amf::RecordPtr()> makePlainBase;
};

// Picks the opposite of the build: a V14 build gets the SaaS class and any other build the V14
// one. The template arguments must be given in the order V14, SaaS, since a swap would build the
// family that the factory accepts.
template<class V14, class SaaS>
amf::RecordPtr makeOtherFamily()
{
    if (TrelmoMobiliteConstants::isV14Family())
        return amf::make<SaaS>();
    return amf::make<V14>();
}

// Builds a row from the function name and the record's base name. TRELMO_CASE(pair, Pair) gives
// the name "pair", a lambda that calls RemoteObjectFactory::pair, makeOtherFamily<Pair_V14,
// Pair_SaaS> and a maker of Pair. The lambdas capture nothing, so the rows can be built before any
// test starts.
#define TRELMO_CASE(function, Record)                                                    \
    FactoryCase                                                                          \
    {                                                                                    \
        #function, [](const Arg &a) -> amf::RecordPtr { return RemoteObjectFactory::function(a); }, \
            &makeOtherFamily<Record##_V14, Record##_SaaS>,                               \
            []() -> amf::RecordPtr { return amf::make<Record>(); }                \
    }

// A factory function is tested only if it has a row here, and a new row needs the headers of both
// variants above.
const FactoryCase factoryCases[] = {
    TRELMO_CASE(client_composant_evenement, Client_Composant_Evenement),
    TRELMO_CASE(client_connexion, Client_Connexion),
    TRELMO_CASE(client_enregistrement_grid, Client_Enregistrement_Grid),
    TRELMO_CASE(client_fiche_config, Client_Fiche_Config),
    TRELMO_CASE(client_fiche_evenement, Client_Fiche_Evenement),
    TRELMO_CASE(client_suivi_config, Client_Suivi_Config),
    TRELMO_CASE(client_suivi_traitement, Client_Suivi_Traitement),
    TRELMO_CASE(pair, Pair),
    TRELMO_CASE(serveur_command_content, Serveur_Command_Content),
    TRELMO_CASE(serveur_composant, Serveur_Composant),
    TRELMO_CASE(serveur_connexion_result, Serveur_Connexion_Result),
    TRELMO_CASE(serveur_fiche_donnee, Serveur_Fiche_Donnee),
    TRELMO_CASE(serveur_fiche_structure, Serveur_Fiche_Structure),
    TRELMO_CASE(serveur_menu, Serveur_Menu),
    TRELMO_CASE(serveur_menu_result, Serveur_Menu_Result),
    TRELMO_CASE(serveur_reponse, Serveur_Reponse),
    TRELMO_CASE(serveur_selection_multiple, Serveur_Selection_Multiple),
    TRELMO_CASE(serveur_selection_multiple_config, Serveur_Selection_Multiple_Config),
    TRELMO_CASE(serveur_suivi_content, Serveur_Suivi_Content),
    TRELMO_CASE(serveur_suivi_modele, Serveur_Suivi_Modele),
    TRELMO_CASE(serveur_suivi_structure, Serveur_Suivi_Structure),
    TRELMO_CASE(serveur_propriete, Serveur_Propriete),
    TRELMO_CASE(serveur_trimm, Serveur_TRIMM),
    TRELMO_CASE(serveur_trimm_item, Serveur_TRIMM_Item),
};

// The ending that a wire name of the build's family must have.
QString familySuffix()
{
    return TrelmoMobiliteConstants::isV14Family() ? QStringLiteral("_V14") : QStringLiteral("_SaaS");
}

class RemoteObjectFactoryFunctions : public ::testing::TestWithParam<FactoryCase>
{};

TEST_P(RemoteObjectFactoryFunctions, MakeTheFamilyAndReturnOnlyItsOwnInstances)
{
    const FactoryCase &c = GetParam();
    const amf::ClassRegistry &registry = RemoteClassRegistry::instance();

    // The empty braces make an empty Arg, the form of a call without an argument.
    const amf::RecordPtr made = c.retype({});
    ASSERT_TRUE(made);
    // Registered under the family's wire name: the codec will carry it.
    EXPECT_TRUE(registry.aliasOf(*made).endsWith(familySuffix())) << qPrintable(registry.aliasOf(*made));
    // A null pointer, an AMF null and a default value all count as absent. Each call has to make
    // its own object, otherwise two requests would fill the same record.
    EXPECT_NE(c.retype(nullptr), made);
    EXPECT_NE(c.retype(amf::Value::null()), c.retype(amf::Value::null()));
    EXPECT_TRUE(c.retype(amf::Value()));

    // The very same object, as a record and as a decoded value.
    EXPECT_EQ(c.retype(made), made);
    EXPECT_EQ(c.retype(amf::Value(made)), made);

    // A record of the wrong family is refused and not converted, and so is the base class,
    // although it has the common fields.
    EXPECT_FALSE(c.retype(c.makeOtherFamily()));
    EXPECT_FALSE(c.retype(c.makePlainBase()));
    // Text, numbers and lists give null and not a new record. A caller can thus tell a wrong
    // answer from an empty one.
    EXPECT_FALSE(c.retype(amf::Value(QStringLiteral("text"))));
    EXPECT_FALSE(c.retype(amf::Value(3)));
    EXPECT_FALSE(c.retype(amf::Value(amf::makeList())));
    // An untyped object with the record's fields is no record.
    auto generic = amf::make<amf::GenericObject>();
    // Copies the record's fields by name and value, so that the class is all that differs.
    // Matching members are not enough for the factory.
    for (const amf::Field &f : made->fields().fields())
        generic->setExtraMember(f.name, f.get(*made));
    EXPECT_FALSE(c.retype(generic));
}

INSTANTIATE_TEST_SUITE_P(AllRecords, RemoteObjectFactoryFunctions, ::testing::ValuesIn(factoryCases),
                         [](const ::testing::TestParamInfo<FactoryCase> &info) {
                             // Names the runs after the function, as in AllRecords/.../pair, where
                             // gtest would otherwise number them.
                             return std::string(info.param.name);
                         });

TEST(RemoteObjectFactory, ReturnsADerivedInstanceOfTheFamilyAsItself)
{
    // The subclasses add nothing and are not registered. A factory that compared exact classes
    // would refuse them, while one that asks for the base accepts them.
    struct Derived_V14 : Serveur_Reponse_V14
    {};
    struct Derived_SaaS : Serveur_Reponse_SaaS
    {};
    amf::RecordPtr derived;
    if (TrelmoMobiliteConstants::isV14Family())
        derived = amf::make<Derived_V14>();
    else
        derived = amf::make<Derived_SaaS>();
    // The pointer must be the same one, so the instance is neither copied nor cut down to its
    // base.
    EXPECT_EQ(RemoteObjectFactory::serveur_reponse(derived), derived);
}

} // namespace
