// The sample company's saved requests, server restriction and picker.

#include "platform/amf/Ptr.h"
#include "SampleListTools.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/User.h"

#include <gtest/gtest.h>

namespace {

// Puts one operation to SampleListTools the way a call would arrive, with the user first and the
// argument second. It uses EXPECT and not ASSERT because a fatal assertion can't be used in a
// function that returns a value. After a failure the caller may get an empty result, which is why
// the tests check the converted pointer before using it.
amf::Value ask(const QString &operation, const amf::Value &argument)
{
    amf::Value result;
    QString fault;
    EXPECT_TRUE(SampleListTools::handles(operation));
    EXPECT_TRUE(SampleListTools::answer(operation, {amf::Value(amf::make<User>()), argument}, &result, &fault))
        << fault.toStdString();
    return result;
}

// Asks for a list of type "liste". parametres chooses the saved request and restrict is the text
// the server filters on; an empty restrict leaves the rows unfiltered.
amf::Ptr<Serveur_Suivi_Content> list(const QString &prog, const QString &parametres, const QString &restrict)
{
    auto config = RemoteObjectFactory::client_suivi_config();
    config->sType = QStringLiteral("liste");
    config->sProg = prog;
    config->sParametres = parametres;
    config->restrict = restrict;
    return ask(QStringLiteral("suiviGetSuivi"), amf::Value(config)).as<Serveur_Suivi_Content>();
}

// The same request is asked twice, with and without a restriction, so the unfiltered answer serves
// as the measure for the filtered one.
TEST(SampleListTools, StaffIsRestrictedOnTheServer)
{
    const auto all = list(QStringLiteral("salaries_sv"), QStringLiteral("1"), QString());
    ASSERT_TRUE(all && all->Modele() && all->donnees);
    EXPECT_EQ(all->Modele()->modeListe, QStringLiteral("P"));
    // Typed in lower case while the rows hold "Julien", so the restriction has to ignore case.
    const auto some = list(QStringLiteral("salaries_sv"), QStringLiteral("1"), QStringLiteral("julien"));
    ASSERT_TRUE(some && some->donnees);
    // These bounds show that the filter kept something and dropped something. The first also stops
    // the loop below from passing on an empty list.
    EXPECT_GT(some->donnees->dense.size(), 0);
    EXPECT_LT(some->donnees->dense.size(), all->donnees->dense.size());
    for (const amf::Value &row : some->donnees->dense)
        EXPECT_TRUE(row.toArray()->dense.at(1).toString().contains(QStringLiteral("Julien")));
}

// Parameters "1" and "2" pick the two saved requests. The second must return fewer rows than the
// first and carry its own label.
TEST(SampleListTools, CustomersHaveTwoSavedRequests)
{
    const auto all = list(QStringLiteral("clt_sv"), QStringLiteral("1"), QString());
    const auto callBack = list(QStringLiteral("clt_sv"), QStringLiteral("2"), QString());
    ASSERT_TRUE(all && callBack && all->requetes && all->donnees && callBack->donnees);
    EXPECT_EQ(all->requetes->dense.size(), 2);
    EXPECT_LT(callBack->donnees->dense.size(), all->donnees->dense.size());
    EXPECT_EQ(callBack->libelleRequete, QStringLiteral("Clients \u00e0 relancer"));
}

TEST(SampleListTools, CarriersPicker)
{
    auto config = RemoteObjectFactory::serveur_selection_multiple_config();
    // Two carriers are already chosen. The structure hands this value back unchanged, and it
    // doesn't filter the rows: eight still come.
    config->valeur = QStringLiteral("TRL,EXP");
    config->mode = QStringLiteral("ouverture");
    const auto all = ask(QStringLiteral("selectionMultiple"), amf::Value(config)).as<Serveur_Selection_Multiple>();
    ASSERT_TRUE(all && all->donnees && all->Structure());
    // The third column has a blank title, which still takes its place between the commas.
    EXPECT_EQ(all->Structure()->colonnes, QStringLiteral("Code,Nom, ,Ville"));
    EXPECT_EQ(all->Structure()->valeur, QStringLiteral("TRL,EXP"));
    EXPECT_EQ(all->donnees->dense.size(), 8);

    // The same config is reused, so the two chosen codes stay set while the restriction cuts the
    // eight carriers to one.
    config->restriction = QStringLiteral("LYON");
    const auto lyon = ask(QStringLiteral("selectionMultiple"), amf::Value(config)).as<Serveur_Selection_Multiple>();
    ASSERT_TRUE(lyon && lyon->donnees);
    ASSERT_EQ(lyon->donnees->dense.size(), 1);
    // The code sits in cell 2 although "Code" is the first title, so a cell's position can't be
    // read off the titles.
    EXPECT_EQ(lyon->donnees->dense.first().toArray()->dense.at(2).toString(), QStringLiteral("TRL"));

    // Closing is a separate operation with its own mode. It answers with a response that has form
    // content and no command list, instead of a selection.
    config->mode = QStringLiteral("fermeture");
    const auto closed = ask(QStringLiteral("selectionMultipleFermeture"), amf::Value(config)).as<Serveur_Reponse>();
    ASSERT_TRUE(closed && closed->FicheContent());
    EXPECT_FALSE(closed->commandes);
}

} // namespace
