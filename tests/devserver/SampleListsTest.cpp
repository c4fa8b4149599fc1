/*
 * Calls SampleLists directly, with no gateway or screen between. One test builds the lists by
 * program and model and compares type, row count and row width; the other sends process requests
 * through answer() and checks which command comes back, then how a call lacking its argument is
 * refused. Both run over small tables of cases, so a new list or process is covered by adding a
 * line.
 */
#include "platform/amf/Ptr.h"
#include "SampleLists.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Enregistrement_Grid.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/User.h"

#include <gtest/gtest.h>

// Program names appear both with and without the .w suffix, since both must find their list. An
// empty model stands for a list asked for without one.
TEST(SampleLists, EveryListOfTheMenuAndTilesHasRows)
{
    struct Case
    {
        const char *program;
        const char *model;
        const char *type;
        int rows;
    };
    for (const Case &c : {Case{"clt_sv.w", "MOB", "suivi", SampleLists::CUSTOMERS}, Case{"clt_sv", "CPT", "suivi", SampleLists::CUSTOMERS},
                          Case{"otv_n", "MOB", "suivi", 40}, Case{"otv_tr.w", "MOB", "suivi", 40}, Case{"fa_sv", "", "liste", 60},
                          Case{"salaries_sv", "", "liste", 24}, Case{"not_sv.w", "", "suivi", 5}, Case{"hist_sv", "LST", "suivi", 8}}) {
        const auto list = SampleLists::list(QString::fromLatin1(c.program), QString::fromLatin1(c.model));
        // Checked fatally, because the lines below go through these pointers.
        ASSERT_TRUE(list && list->Modele() && list->donnees) << c.program;
        EXPECT_EQ(list->type, QLatin1String(c.type)) << c.program;
        EXPECT_EQ(list->donnees->dense.size(), c.rows) << c.program;
        // Every row: one value cell per column, then the nine trailing cells.
        const auto first = list->donnees->dense.first().toArray();
        // A list of six columns, for instance, must have 6 + 9 = 15 cells in its row. Adding a
        // column to the structure without a cell in the rows breaks this.
        EXPECT_EQ(first->dense.size(), list->Modele()->structure->dense.size() + 9) << c.program;
    }
    // The customers come with both display models to choose from.
    EXPECT_EQ(SampleLists::list(QStringLiteral("clt_sv"), QStringLiteral("MOB"))->Trimm()->modeles->dense.size(), 2);
}

// The command depends on type and valeur together: TRT gives a window, a navigation or a message
// according to its valeur.
TEST(SampleLists, ProcessesAnswerWithTheirCommands)
{
    auto request = RemoteObjectFactory::client_suivi_traitement();
    auto grid = RemoteObjectFactory::client_enregistrement_grid();
    grid->recid = QStringLiteral("1004");
    // One selected row, 1004, serves the whole table; the loop changes just the type and valeur of
    // this same request.
    request->enregistrements = amf::makeList({amf::Value(grid)});
    struct Case
    {
        const char *type;
        const char *valeur;
        const char *command; // null: none
    };
    for (const Case &c : {Case{"F2", "HISTO", "suivi"}, Case{"TRT", "FICHE", "fenetre"}, Case{"TRT", "SITE", "navigate"},
                          Case{"TRT", "PLAN", "navigateCrypted"}, Case{"RPT", "RELEVE", nullptr},
                          Case{"TRT", "RELANCE", "message"}, Case{"DEL", "", "message"}}) {
        request->type = QString::fromLatin1(c.type);
        request->valeur = QString::fromLatin1(c.valeur);
        // Declared inside the loop, so a case can't pass on the result of the one before.
        amf::Value result;
        QString fault;
        ASSERT_TRUE(SampleLists::answer(QStringLiteral("suiviTraitement"),
                                        {amf::Value(amf::make<User>()), amf::Value(request)}, &result, &fault));
        const auto reponse = result.as<Serveur_Reponse>();
        ASSERT_TRUE(reponse && reponse->commandes);
        // No command means an empty list, not a null one: the assertion above has already required
        // the list to exist. The continue keeps first() from being called on it.
        if (!c.command) {
            EXPECT_TRUE(reponse->commandes->dense.isEmpty()) << c.valeur;
            continue;
        }
        ASSERT_EQ(reponse->commandes->dense.size(), 1) << c.valeur;
        EXPECT_EQ(reponse->commandes->dense.first().as<Serveur_Command_Content>()->type, QLatin1String(c.command));
    }
    amf::Value result;
    QString fault;
    // The argument list stops after the user, so there is no config to read. answer() must return
    // false and explain itself in fault.
    EXPECT_FALSE(SampleLists::answer(QStringLiteral("suiviGetSuivi"), {amf::Value(amf::make<User>())}, &result, &fault));
    EXPECT_FALSE(fault.isEmpty());
}
