/*
 * Answers two small forms, an order entry and a staff search, in two stages: opening one builds it
 * from a constant field table, and its OK click turns the values carried by the event into a
 * result. A caller asks handles first, since answer relies on that check when it reads the form
 * asked for. The only state kept between calls is the order counter; a search depends on its event
 * alone.
 */
#include "platform/amf/Ptr.h"
#include "SampleEntryForms.h"

#include "SampleListTools.h"
#include "SampleLists.h"

#include "SampleFormParts.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"

namespace {

using sampleform::isOkClick;
using sampleform::isProgram;
using sampleform::reponseWithContent;

// The members stand in the order of addField's last parameters, and the tables below fill them by
// position, so reordering them silently shifts captions into other columns.
struct Field
{
    const char *id;
    const char *objet;
    const char *type;
    const char *libelle;
    const char *etendues;
};

// The ids are a contract with answer, which reads CLIENT, ENLEV and LIVR back by name, and with
// isOkClick, which looks for BOK. Renaming one here alone leaves its part of the message empty or
// the click unrecognised.
const Field kOrderFields[] = {
    {"L-CLIENT", "Label", "", "Client", ""},
    {"CLIENT", "TextBox", "System.String", "Client", "M,O"},
    {"L-ENLEV", "Label", "", "Ville d'enl\u00e8vement", ""},
    {"ENLEV", "TextBox", "System.String", "Ville d'enl\u00e8vement", "M,O"},
    {"L-LIVR", "Label", "", "Ville de livraison", ""},
    {"LIVR", "TextBox", "System.String", "Ville de livraison", "M,O"},
    {"L-COLIS", "Label", "", "Nombre de colis", ""},
    {"COLIS", "TextBox", "System.Decimal", "Nombre de colis", ""},
    {"L-POIDS", "Label", "", "Poids (kg)", ""},
    {"POIDS", "TextBox", "System.Decimal", "Poids (kg)", ""},
    {"BC", "Button", "", "Annuler", "CANCEL"},
    {"BOK", "Button", "", "Valider", "OK"},
};

const Field kSearchFields[] = {
    {"L-NOM", "Label", "", "Nom, fonction ou \u00e9tat contient", ""},
    {"NOM", "TextBox", "System.String", "Nom, fonction ou \u00e9tat contient", ""},
    {"BC", "Button", "", "Annuler", "CANCEL"},
    {"BOK", "Button", "", "Rechercher", "OK"},
};



// N is deduced from the table passed, so the loop covers 12 entries for the order and 4 for the
// search, and a row added to a table needs no count changed.
template<std::size_t N>
amf::Value form(const QString &titre, const QString &modele, const Field (&fields)[N])
{
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->titre = titre;
    content->modele = modele;
    auto structure = RemoteObjectFactory::serveur_fiche_structure();
    // addField appends to this list without testing it, so it must exist before the loop.
    structure->composants = amf::makeList();
    for (const Field &f : fields)
        sampleform::addField(*structure, *content, f.id, f.objet, f.type, f.libelle, f.etendues);
    content->setStructure(structure);
    return amf::Value(reponse);
}

// The value the event carries for a field, "" when none.
QString valueOf(const amf::Ptr<Client_Fiche_Evenement> &event, const char *id)
{
    if (!event || !event->composants)
        return QString();
    // The scan doesn't stop at a match, so the last entry for a field wins: CLIENT sent as "A" and
    // later as "AB" gives "AB".
    QString found;
    for (const amf::Value &v : std::as_const(event->composants->dense)) {
        if (const auto f = v.as<Client_Composant_Evenement>(); f && f->champ == QLatin1String(id))
            found = f->valeur;
    }
    return found;
}

} // namespace

// Both operations carry the form's program in their first argument, under a different type each.
// value(0) keeps an empty argument list from being read out of range.
bool SampleEntryForms::handles(const QString &operation, const QList<amf::Value> &arguments)
{
    if (operation == QLatin1String("ficheGetFiche")) {
        const auto config = arguments.value(0).as<Client_Fiche_Config>();
        return config && (isProgram(config->programme, ORDER) || isProgram(config->programme, STAFF_SEARCH));
    }
    if (operation == QLatin1String("ficheEvenement")) {
        const auto event = arguments.value(0).as<Client_Fiche_Evenement>();
        return event && (isProgram(event->sProg, ORDER) || isProgram(event->sProg, STAFF_SEARCH));
    }
    return false;
}

// Returns false, with the fault set, only when the event is missing; a field event still succeeds,
// with a bare answer. An operation other than ficheGetFiche is taken for an event.
bool SampleEntryForms::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                              QString *fault)
{
    if (operation == QLatin1String("ficheGetFiche")) {
        const auto config = arguments.value(0).as<Client_Fiche_Config>();
        *result = isProgram(config->programme, ORDER)
            ? form(QStringLiteral("Nouvel ordre"), config->modele, kOrderFields)
            : form(QStringLiteral("Rechercher un salari\u00e9"), config->modele, kSearchFields);
        return true;
    }
    const auto event = arguments.value(0).as<Client_Fiche_Evenement>();
    if (!event) {
        *fault = operation + QStringLiteral(" attend un \u00e9v\u00e9nement");
        return false;
    }
    // Events of single fields change nothing here.
    if (!isOkClick(event)) {
        *result = amf::Value(RemoteObjectFactory::serveur_reponse());
        return true;
    }
    auto reponse = reponseWithContent();
    if (isProgram(event->sProg, STAFF_SEARCH)) {
        // The rows found go back with the answer; the id lets a reload find
        // them again.
        const QString text = valueOf(event, "NOM").trimmed();
        // "  dur " is trimmed and gives the id "NOM=dur"; a text of blanks alone gives "1", with
        // no prefix.
        reponse->FicheContent()->parentRecId = text.isEmpty() ? QStringLiteral("1") : SEARCH_ID + text;
        auto rows = SampleLists::list(QStringLiteral("salaries_sv"), QString());
        rows->donnees = SampleListTools::rowsHolding(rows->donnees, text);
        reponse->setSuiviContent(rows);
        *result = amf::Value(reponse);
        return true;
    }
    // The order is made; the message belongs to no form, so the form closes.
    ++m_orders;
    // The counter was raised just before, so the number made below starts at 26100 + 1 = OT26101.
    // It starts over with a new object.
    auto message = RemoteObjectFactory::serveur_command_content();
    message->type = QStringLiteral("message");
    message->mesType = QStringLiteral("I");
    message->mesTitre = QStringLiteral("Nouvel ordre");
    // The three texts go in through one arg call, which replaces their markers in a single pass: a
    // client typed as "%3" stays as typed instead of taking the city's place.
    message->mesContenu = QStringLiteral("Ordre OT%1 cr\u00e9\u00e9 pour %2 : %3 \u2192 %4.")
                              .arg(26100 + m_orders)
                              .arg(valueOf(event, "CLIENT"), valueOf(event, "ENLEV"), valueOf(event, "LIVR"));
    message->mesCallbackButtons = 0;
    reponse->commandes = amf::makeList({amf::Value(message)});
    *result = amf::Value(reponse);
    return true;
}
