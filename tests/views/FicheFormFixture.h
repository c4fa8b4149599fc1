/*
 * Prepares a form's request and content, has the gateway answer with that content, pushes the form
 * and returns it once it is built. A test then types into fields by id, sets the reply to the next
 * event with answerEvent and reads the recorded calls back through waitCall, eventOf and
 * fieldEvents. Replies have to be registered before the action that asks for them, as open does
 * before pushing the view.
 */
#pragma once

// A record form over the loopback gateway, for the tests of its validation,
// child forms, lookups and processes.

#include "platform/amf/Ptr.h"
#include "ScreensFixture.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "plenor/fiche/FicheSamples.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "views/FicheView.h"

#include <QPushButton>
#include <QVariantMap>

namespace forms {

using samples::add;
using samples::command;
using samples::composant;
using samples::propriete;

inline const QString PROG = QStringLiteral("clt_maj.w");

class FicheFormTest : public screens::ScreenTest
{
protected:
    // Creates a new config on each call, so a test can change its request without affecting
    // another one. An empty or different record id is passed in; the other entries are fixed and
    // can be replaced in the returned map.
    QVariantMap request(const QString &recid = QStringLiteral("42"))
    {
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = PROG;
        config->modele = QStringLiteral("MOB");
        config->etat = QStringLiteral("M");
        config->recid = recid;
        QVariantMap r;
        r.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
        r.insert(QStringLiteral("isRecherche"), false);
        r.insert(QStringLiteral("parentSProg"), QStringLiteral("clt_sv"));
        r.insert(QStringLiteral("parentSMod"), QStringLiteral("LST"));
        return r;
    }

    // One page: a name, a town, a phone, a lookup field, CANCEL and OK.
    static amf::Ptr<Serveur_Fiche_Content> customer()
    {
        auto c = samples::content(QStringLiteral("Client DUPONT"));
        // Each add takes the component, its property and its starting value; both are created with
        // the same id.
        add(c, composant(QStringLiteral("NOM"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("NOM"), QStringLiteral("Raison sociale"), QStringLiteral("M,O")),
            QStringLiteral("DUPONT SA"));
        add(c, composant(QStringLiteral("VILLE"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("VILLE"), QStringLiteral("Ville")), QStringLiteral("LYON"));
        add(c, composant(QStringLiteral("TEL"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("TEL"), QStringLiteral("T\u00e9l\u00e9phone")), QStringLiteral("04"));
        // The options are separated by commas. The first two are left empty so that the lookup,
        // clt_sv|Clients, stands in third place. The field itself starts empty.
        add(c, composant(QStringLiteral("PAYEUR"), QStringLiteral("TextBox")),
            propriete(QStringLiteral("PAYEUR"), QStringLiteral("Payeur"), QStringLiteral(",,clt_sv|Clients")),
            QStringLiteral(""));
        add(c, composant(QStringLiteral("BC"), QStringLiteral("Button")),
            propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
        add(c, composant(QStringLiteral("BOK"), QStringLiteral("Button")),
            propriete(QStringLiteral("BOK"), QStringLiteral("Valider"), QStringLiteral("OK")));
        return c;
    }

    // Pushes the form and waits until it is built (or gone).
    FicheView *open(const amf::Ptr<Serveur_Fiche_Content> &content, const QVariantMap &r)
    {
        gateway.answer(QStringLiteral("ficheGetFiche"), amf::Value(amf::ObjectPtr(samples::reponse(content))));
        nav->pushView<FicheView>(r);
        // A QPointer turns null when its object is destroyed. A form that closes itself while
        // loading therefore ends the wait below and yields null, where a plain pointer would
        // dangle.
        QPointer<FicheView> fiche = qobject_cast<FicheView *>(active());
        EXPECT_TRUE(fiche);
        if (!fiche)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fiche || fiche->ficheContent(); }, 5000));
        // Runs the events still queued after the content arrived, before the test touches any
        // field.
        QCoreApplication::processEvents();
        return fiche;
    }
    FicheView *open(const amf::Ptr<Serveur_Fiche_Content> &content = customer())
    {
        return open(content, request());
    }

    // Gives null when the id belongs to a component of another kind; type uses the result
    // directly, so its id must name a text box.
    static ZunoTextBoxIOS *textBox(FicheView *fiche, const QString &id)
    {
        return dynamic_cast<ZunoTextBoxIOS *>(fiche->component(id));
    }
    static void type(FicheView *fiche, const QString &id, const QString &text)
    {
        textBox(fiche, id)->textInput()->setText(text);
    }

    // The index counts from 0, so 1 waits for the second call of that operation. The wait sits in
    // a lambda returning void because a fatal check returns without a value, which this function
    // cannot do. If the wait fails, value still gives a default call where indexing would run out
    // of range.
    GatewayCall waitCall(const QString &operation, int index)
    {
        [&] { WAIT_UNTIL(gateway.calls(operation).size() > index); }();
        return gateway.calls(operation).value(index);
    }
    static amf::Ptr<Client_Fiche_Evenement> eventOf(const GatewayCall &call, int argument = 1)
    {
        return call.argument(argument).as<Client_Fiche_Evenement>();
    }
    // The field events as "champ=evenement:valeur" texts, in order.
    static QStringList fieldEvents(const amf::Ptr<Client_Fiche_Evenement> &e)
    {
        // A null event or one without fields gives an empty list. An entry of another class
        // becomes a question mark, so the later entries keep their positions.
        QStringList out;
        if (!e || !e->composants)
            return out;
        for (const amf::Value &v : e->composants->dense) {
            const auto f = v.as<Client_Composant_Evenement>();
            out << (f ? f->champ + QLatin1Char('=') + f->evenement + QLatin1Char(':') + f->valeur : QStringLiteral("?"));
        }
        return out;
    }

    void answerEvent(const amf::Ptr<Serveur_Reponse> &answer)
    {
        gateway.answer(QStringLiteral("ficheEvenement"), amf::Value(amf::ObjectPtr(answer)));
    }
};

} // namespace forms
