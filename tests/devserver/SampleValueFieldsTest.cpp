// The pickup page of the development server's customer form: one field of
// each value kind, the carrier answered by the server.
#include "SampleFormFixture.h"

#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "plenor/fiche/ZunoCheckBox.h"
#include "plenor/fiche/ZunoColorChooser.h"
#include "plenor/fiche/ZunoComboBox.h"
#include "plenor/fiche/ZunoDate.h"
#include "plenor/fiche/ZunoList.h"
#include "plenor/fiche/ZunoRadioGroup.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "plenor/fiche/ZunoTime.h"
#include "frontal/TrelmoTextInput.h"
#include "views/FicheView.h"
#include "views/ScreensFixture.h"

#include <QVariantMap>

namespace {

// Opens the customer form through the fixture and checks, with the first page still showing, that
// the pickup fields exist as the right component classes and hold their values. It then turns to
// the last page and picks another carrier. The server's reply is queued on the gateway before the
// pick, so that the event sent by the combo box finds its answer ready. The closing checks follow
// the round trip both ways: the event that left the form, and the time, carrier text and colour
// that came back.
class SampleValueFieldsTest : public devserver::SampleFormTest {};

TEST_F(SampleValueFieldsTest, EveryValueKindOpensAndTheCarrierIsAnsweredByTheServer)
{
    FicheView *fiche = openCustomer(QStringLiteral("M"));
    ASSERT_NE(fiche, nullptr);

    auto *transp = dynamic_cast<ZunoComboBox *>(fiche->component(QStringLiteral("TRANSP")));
    auto *date = dynamic_cast<ZunoDate *>(fiche->component(QStringLiteral("DATENL")));
    auto *heure = dynamic_cast<ZunoTime *>(fiche->component(QStringLiteral("HEURE")));
    auto *coul = dynamic_cast<ZunoColorChooser *>(fiche->component(QStringLiteral("COUL")));
    ASSERT_TRUE(transp && date && heure && coul);
    ASSERT_TRUE(dynamic_cast<ZunoRadioGroup *>(fiche->component(QStringLiteral("PRIO"))));
    ASSERT_TRUE(dynamic_cast<ZunoCheckBox *>(fiche->component(QStringLiteral("RDV"))));
    ASSERT_TRUE(dynamic_cast<ZunoList *>(fiche->component(QStringLiteral("OPT"))));
    auto *docs = dynamic_cast<ZunoList *>(fiche->component(QStringLiteral("DOCS")));
    ASSERT_TRUE(docs);
    // DOCS and OPT are the same component class, so the cast cannot tell a tool list from a plain
    // one; the mode has to be asked for.
    EXPECT_TRUE(docs->isToolMode());
    EXPECT_EQ(transp->shownText(), QStringLiteral("Martin"));
    EXPECT_EQ(date->text(), QStringLiteral("14/03/2024"));
    EXPECT_EQ(heure->text(), QStringLiteral("08:30"));
    EXPECT_EQ(fiche->pageOf(QStringLiteral("TRANSP")), 3);
    // The first page's mandatory fields want a change before the page turns.
    for (const char *id : {"NOM", "VILLE"}) {
        auto *text = dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QString::fromLatin1(id)));
        ASSERT_TRUE(text);
        // Adding to the present text makes a change whatever value the server sent.
        text->textInput()->setText(text->text() + QStringLiteral(" 2"));
    }
    // The bound of four turns ends the loop when a page refuses to turn; the assertion that
    // follows then fails instead of the test hanging.
    for (int i = 0; i < 4 && !fiche->lastPage(); ++i)
        fiche->nextPage();
    ASSERT_TRUE(fiche->lastPage());
    // Neither the edits nor the page turns have sent an event, so call 0 read further down is the
    // one caused by the carrier.
    EXPECT_TRUE(gateway.calls(QStringLiteral("ficheEvenement")).isEmpty());
    QCoreApplication::processEvents();
    saveScreenshot(QStringLiteral("fiche-devserver-value-fields.png"));

    // The user picks another carrier: the server answers with the choice,
    // the carrier's pickup time and its colour.
    auto field = RemoteObjectFactory::client_composant_evenement();
    field->champ = QStringLiteral("TRANSP");
    field->evenement = QStringLiteral("VC");
    field->valeur = QStringLiteral("DUP");
    auto event = RemoteObjectFactory::client_fiche_evenement();
    event->sMod = QStringLiteral("MOB");
    event->composants->dense << amf::Value(field);
    // The reply is worked out from this hand-built event, not from the one the form will send; the
    // checks on evenement and valeur below tie the two together.
    gateway.answer(QStringLiteral("ficheEvenement"), served(QStringLiteral("ficheEvenement"), amf::Value(event)));

    transp->choose(transp->entries().at(0));
    // The reply is applied later, from the event loop. The time going from 08:30 to 07:30 shows
    // that it has arrived, so the checks below see the answered form.
    WAIT_UNTIL(heure->text() == QStringLiteral("07:30"));
    const auto sent = gateway.calls(QStringLiteral("ficheEvenement")).value(0).argument(1).as<Client_Fiche_Evenement>();
    ASSERT_TRUE(sent && sent->composants && !sent->composants->dense.isEmpty());
    const auto sentField = sent->composants->dense.first().as<Client_Composant_Evenement>();
    ASSERT_TRUE(sentField);
    EXPECT_EQ(sentField->evenement, QStringLiteral("VC"));
    EXPECT_EQ(sentField->valeur, QStringLiteral("DUP"));
    EXPECT_EQ(transp->shownText(), QStringLiteral("Dupuis"));
    // The pick came from the user, yet once the server has answered the field no longer counts as
    // modified.
    EXPECT_FALSE(transp->isModified());
    EXPECT_EQ(coul->selectedColor(), 255u);
    saveScreenshot(QStringLiteral("fiche-devserver-carrier-answer.png"));
}

} // namespace
