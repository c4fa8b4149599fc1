// The development server's customer form, shown by the form screen.
#include "SampleFormFixture.h"

#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "views/FicheView.h"
#include "views/ScreensFixture.h"

#include <QVariantMap>

namespace {

// TEST_F names its suite after the fixture class, so this empty class gives these tests a suite of
// their own.
class SampleFormsTest : public devserver::SampleFormTest {};

TEST_F(SampleFormsTest, ACustomerOpensAndTheTownIsAnsweredByTheServer)
{
    // Opened in state M and from the list clt_sv; that list's name is looked for again in the
    // event sent below.
    FicheView *fiche = openCustomer(QStringLiteral("M"), QStringLiteral("clt_sv"));
    ASSERT_NE(fiche, nullptr);
    // Boxes raised while opening are cleared first, as the waits and counts below take any box on
    // show for the server's answer.
    devserver::disposeNotSupported(boxes());
    EXPECT_EQ(fiche->title(), QStringLiteral("Client DUPONT SA"));
    EXPECT_TRUE(fiche->hasPages());
    auto *ville = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("VILLE")));
    auto *cp = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QStringLiteral("CP")));
    ASSERT_TRUE(ville && cp);
    EXPECT_EQ(ville->text(), QStringLiteral("LYON"));

    // The user types a town and leaves the field: the event goes, and the
    // server's answer (scripted from the sample company) comes back.
    ville->textInput()->setText(QStringLiteral("GRENOBLE"));
    // This event is built by hand just to compute the answer. The gateway must hold that answer
    // before leaveInput makes the screen send its own event.
    auto event = RemoteObjectFactory::client_fiche_evenement();
    event->sMod = QStringLiteral("MOB");
    // Taken after setText, so that the event carries GRENOBLE and not the LYON the form opened
    // with.
    auto field = ville->getServerEvent();
    event->composants->dense << amf::Value(field);
    gateway.answer(QStringLiteral("ficheEvenement"), served(QStringLiteral("ficheEvenement"), amf::Value(event)));
    ville->leaveInput();
    WAIT_UNTIL(!boxes().isEmpty());
    // The event is the second argument of the call, hence index 1.
    const auto sent = gateway.calls(QStringLiteral("ficheEvenement")).value(0).argument(1).as<Client_Fiche_Evenement>();
    ASSERT_TRUE(sent);
    // The parent list was given as clt_sv and is sent with the .w suffix.
    EXPECT_EQ(sent->suiviSourceProgramme, QStringLiteral("clt_sv.w"));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().last()->message(), QStringLiteral("Code postal de GRENOBLE : 38000."));
    // The one answer has several effects: a message, the postcode field filled in, the town no
    // longer counted as modified, and a new title.
    EXPECT_EQ(cp->text(), QStringLiteral("38000"));
    EXPECT_FALSE(ville->isModified());
    EXPECT_EQ(fiche->title(), QStringLiteral("Client \u00e0 GRENOBLE"));
    saveScreenshot(QStringLiteral("fiche-devserver-answer.png"));
}

// An unknown program still gets a response object; what it lacks is the form content. A caller
// must therefore test FicheContent() and not just the response.
TEST_F(SampleFormsTest, AnotherProgramHasNoForm)
{
    auto config = RemoteObjectFactory::client_fiche_config();
    config->programme = QStringLiteral("otv_saisie.w");
    const auto answer = RemoteObjectFactory::serveur_reponse(served(QStringLiteral("ficheGetFiche"), amf::Value(config)));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->FicheContent());
}

// The customers of the client list open with their row's name and town,
// whether by the list's "Ouvrir" (clt_maj.w) or a process window (clt_maj).
TEST_F(SampleFormsTest, ListCustomersOpenWithTheirRow)
{
    // Both spellings of the program go through the same checks, and the name is streamed into the
    // failures to tell which one broke.
    for (const char *program : {"clt_maj.w", "clt_maj"}) {
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = QString::fromLatin1(program);
        config->modele = QStringLiteral("MOB");
        config->recid = QStringLiteral("1000");
        const auto answer = RemoteObjectFactory::serveur_reponse(served(QStringLiteral("ficheGetFiche"), amf::Value(config)));
        ASSERT_TRUE(answer && answer->FicheContent()) << program;
        const auto content = answer->FicheContent();
        // The pair of checks demands a name after the prefix: "Client " alone passes the first and
        // fails the second.
        EXPECT_TRUE(content->titre.startsWith(QStringLiteral("Client "))) << program;
        EXPECT_NE(content->titre, QStringLiteral("Client ")) << program;
        // Values are indexed by field name, so the checks don't depend on the order in which the
        // form lists its fields. If a field came twice, its last value would win.
        QHash<QString, QString> values;
        for (const amf::Value &v : content->donnees->dense) {
            const auto d = v.as<Serveur_Fiche_Donnee>();
            values.insert(d->champ, d->valeur);
        }
        // Row 1000 must give LYON with 69002, so town and postcode are checked as a matching pair.
        EXPECT_EQ(values.value(QStringLiteral("VILLE")), QStringLiteral("LYON")) << program;
        EXPECT_EQ(values.value(QStringLiteral("CP")), QStringLiteral("69002")) << program;
    }
}

} // namespace
