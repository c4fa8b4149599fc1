/*
 * Answers the two form operations of the customer program: one builds the form with its fields
 * and, for a record it finds, the values; the other replies to an event raised in that form. Both
 * are reached through answer(), which passes on the first argument alone. Values come from the
 * small table here or, failing that, from the generated client list of SampleLists. Tables, fields
 * and events are tied together by the field ids, such as VILLE and CP. The object itself keeps
 * nothing between calls but the last event.
 */
#include "platform/amf/Ptr.h"
#include "SampleForms.h"
#include "SampleValueFields.h"

#include "SampleDelivery.h"
#include "SampleLists.h"

#include "SampleFormParts.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"

#include <QRegularExpression>

namespace {

using sampleform::reponseWithContent;
using sampleform::value;

const QString kCustomerProgram = QStringLiteral("clt_maj.w");

// The list's "Ouvrir" asks for "clt_maj.w", its processes' windows for "clt_maj".
bool isCustomerProgram(const QString &program)
{
    return sampleform::isProgram(program, kCustomerProgram);
}

// One line of the form's structure: ficheGetFiche passes every member but serveur to addField,
// then sets serveur on the component it gets back.
struct Field
{
    const char *id;
    const char *objet;
    const char *type;
    // True for VILLE alone, the field whose event gets the town lookup in ficheEvenement.
    bool serveur;
    const char *libelle;
    const char *etendues;
};

// In structure order; captions ("L-" + id) carry their text as the value of
// their properties.
const Field kCustomerFields[] = {
    {"T1", "Title", "", false, "Identit\u00e9", "groupe"},
    {"L-NOM", "Label", "", false, "Raison sociale", ""},
    {"NOM", "TextBox", "System.String", false, "Raison sociale", "M,O"},
    {"L-VILLE", "Label", "", false, "Ville", ""},
    {"VILLE", "TextBox", "System.String", true, "Ville", "M,O"},
    {"L-CP", "Label", "", false, "Code postal", ""},
    {"CP", "TextBox", "System.String", false, "Code postal", ""},
    {"T2", "Title", "", false, "Contact", "groupe"},
    {"L-TEL", "Label", "", false, "T\u00e9l\u00e9phone", ""},
    {"TEL", "TextBox", "System.String", false, "T\u00e9l\u00e9phone", ""},
    {"L-ENCOURS", "Label", "", false, "Encours autoris\u00e9", ""},
    {"ENCOURS", "TextBox", "System.Decimal", false, "Encours autoris\u00e9", ""},
    {"NOTES", "RichTextBox", "", false, "Consignes de livraison", ""},
    {"BREL", "Button", "", false, "&Relancer le client", ""},
    {"BC", "Button", "", false, "Annuler", "CANCEL"},
    {"BOK", "Button", "", false, "Valider", "OK"},
};

// The values of one form, all kept as text; an amount has a dot before its decimals, as in
// "22000.5".
struct Customer
{
    // Compared as text with the record id of the request. The ids used here stay clear of those of
    // the generated client list, which start at 1000, so this table hides no listed customer.
    const char *recid;
    const char *nom, *ville, *cp, *tel, *encours, *notes;
};

const Customer kCustomers[] = {
    {"1", "DUPONT SA", "LYON", "69003", "04 72 00 00 01", "15000", "Quai 3, livraison le matin."},
    {"2", "MARTIN LOGISTIQUE", "VILLEURBANNE", "69100", "04 78 00 00 02", "8000", ""},
    {"3", "TRANSPORTS BERNARD", "GRENOBLE", "38000", "04 76 00 00 03", "22000.5", "Appeler avant."},
};

// Written in capitals without accents, because ficheEvenement compares these names with the
// upper-cased input. A town that is absent here gets the warning instead of a postal code.
const struct
{
    const char *ville;
    const char *cp;
} kTowns[] = {{"LYON", "69002"},      {"VILLEURBANNE", "69100"}, {"GRENOBLE", "38000"}, {"SAINT-ETIENNE", "42000"},
              {"PARIS", "75011"},     {"MARSEILLE", "13002"},    {"TOULOUSE", "31000"}, {"NANTES", "44000"},
              {"STRASBOURG", "67000"}, {"BORDEAUX", "33000"},     {"LILLE", "59000"},    {"DIJON", "21000"}};

// A customer of the client list: its row's cells (name, postal code, town,
// telephone, outstanding amount), found by record id.
bool listCustomer(const QString &recid, QStringList *cells)
{
    // The model id only changes the columns; both models carry the same cells, so the positions
    // used below hold for either.
    const auto list = SampleLists::list(QStringLiteral("clt_sv"), QStringLiteral("MOB"));
    if (!list || !list->donnees)
        return false;
    for (const amf::Value &item : list->donnees->dense) {
        const amf::ArrayPtr row = item.toArray();
        // The record id is the third of the nine trailing cells, hence size - 7: a client row has
        // 14 value cells, 23 in all, and its id is at 16. The size test has to come first, as it
        // keeps this index and the fixed ones below, up to 10, inside the row.
        if (!row || row->dense.size() < 16 || row->dense.at(row->dense.size() - 7).toString() != recid)
            continue;
        static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
        // The amount is display text such as "1 250 €"; keeping only the digits gives "1250",
        // whatever space the French locale groups with. This holds because the list shows whole
        // euros: decimals would run into the integer part. The cells then follow the order of the
        // ids in ficheGetFiche, town (5) before postal code (4), with an empty sixth one since the
        // list has no delivery notes.
        QString amount = row->dense.at(10).toString();
        *cells = {row->dense.at(2).toString(), row->dense.at(5).toString(), row->dense.at(4).toString(),
                  row->dense.at(9).toString(), amount.remove(notDigit), QString()};
        return true;
    }
    // cells is untouched here, which is how ficheGetFiche sees that nothing was found.
    return false;
}



// Starts a command marked with the customer program; the caller fills in the texts that its type
// needs.
amf::Ptr<Serveur_Command_Content> command(const QString &type)
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->sprog = kCustomerProgram;
    return c;
}

} // namespace

bool SampleForms::handles(const QString &operation)
{
    return operation == QLatin1String("ficheGetFiche") || operation == QLatin1String("ficheEvenement");
}

// Treats every operation other than ficheGetFiche as an event, so handles() has to be asked first.
// Only a missing argument is a fault; one of another class is left to the two methods, which test
// what they decode.
bool SampleForms::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                         QString *fault)
{
    if (arguments.isEmpty()) {
        *fault = operation + QStringLiteral(" attend une demande");
        return false;
    }
    if (operation == QLatin1String("ficheGetFiche"))
        *result = ficheGetFiche(arguments.first());
    else
        *result = ficheEvenement(arguments.first());
    return true;
}

// Looks the record id up in the table, then in the client list. An id found in neither gives the
// same blank "Nouveau client" form as an empty id. For example "1000" is not in the table, is the
// first row of the list, and fills ENCOURS with "1250".
amf::Value SampleForms::ficheGetFiche(const amf::Value &request) const
{
    const auto config = request.as<Client_Fiche_Config>();
    if (!config || !isCustomerProgram(config->programme))
        return amf::Value(RemoteObjectFactory::serveur_reponse()); // no form: no rights for it

    // NOM, VILLE, CP, TEL, ENCOURS, NOTES.
    QStringList cells;
    for (const Customer &c : kCustomers) {
        if (config->recid == QLatin1String(c.recid))
            cells = QStringList{QString::fromUtf8(c.nom), QString::fromUtf8(c.ville), QString::fromUtf8(c.cp),
                                QString::fromUtf8(c.tel), QString::fromUtf8(c.encours), QString::fromUtf8(c.notes)};
    }
    if (cells.isEmpty() && !config->recid.isEmpty())
        listCustomer(config->recid, &cells);
    const bool customer = !cells.isEmpty();
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->modele = config->modele;
    content->titre = customer ? QStringLiteral("Client ") + cells.at(0) : QStringLiteral("Nouveau client");
    auto structure = RemoteObjectFactory::serveur_fiche_structure();
    // Created before the loop, since addField is given this structure for each field.
    structure->composants = amf::makeList();
    for (const Field &f : kCustomerFields) {
        // addField returns the component and its property, on which the settings that are not
        // among its arguments are made.
        const auto [composant, property] =
            sampleform::addField(*structure, *content, f.id, f.objet, f.type, f.libelle, f.etendues);
        composant->serveur = f.serveur;
        if (composant->champ == QLatin1String("CP"))
            property->format = QStringLiteral("99999");
        if (composant->champ == QLatin1String("TEL"))
            property->format = QStringLiteral("XX XX XX XX XX");
        if (composant->objet == QLatin1String("Title"))
            property->shortcuts = QStringLiteral("color:FFFFFF|background:4A3F8C");
    }
    // Both calls work on the structure and the content's properties, so they come before the
    // structure is handed over. The id passed is empty when no customer was found, even if the
    // request named one.
    SampleValueFields::addTo(*structure, *content, customer ? config->recid : QString());
    SampleDelivery::addPage(structure, content->proprietes);
    content->setStructure(structure);
    if (customer) {
        const char *ids[] = {"NOM", "VILLE", "CP", "TEL", "ENCOURS", "NOTES"};
        // Ids and cells are paired by position. Both sources fill exactly six cells, so a further
        // field needs a cell in each source, an id above and a higher bound.
        for (int i = 0; i < 6; ++i)
            content->donnees->dense << amf::Value(value(QString::fromLatin1(ids[i]), cells.at(i)));
    }
    return amf::Value(reponse);
}

// Offers the event to the validation, the value fields, the BREL button and the town, in that
// order; what none of them takes gets an empty response. After the validation, only the first
// component of the event counts.
amf::Value SampleForms::ficheEvenement(const amf::Value &request)
{
    // Kept before anything is decoded, so that the tests also see events that end in an empty
    // response.
    m_lastEvent = request;
    const auto event = request.as<Client_Fiche_Evenement>();
    if (amf::Value validated; SampleDelivery::answerValidation(event, kCustomerProgram, &validated))
        return validated;
    const auto field = event && event->composants && !event->composants->dense.isEmpty()
        ? event->composants->dense.first().as<Client_Composant_Evenement>()
        : nullptr;
    // A non-null field implies a non-null event, which is what allows event->sMod here and further
    // down.
    if (field && SampleValueFields::handles(*field))
        return amf::Value(SampleValueFields::answer(*field, event->sMod));
    if (!field || field->champ != QLatin1String("VILLE") || field->evenement != QLatin1String("L")) {
        // The button is answered whatever its event code, while VILLE needs the code L.
        if (field && field->champ == QLatin1String("BREL")) {
            auto reponse = RemoteObjectFactory::serveur_reponse();
            auto done = command(QStringLiteral("message"));
            done->mesType = QStringLiteral("I");
            done->mesTitre = QStringLiteral("Relance");
            done->mesContenu = QStringLiteral("La relance du client est programm\u00e9e.");
            reponse->commandes = amf::makeList({amf::Value(done)});
            return amf::Value(reponse);
        }
        return amf::Value(RemoteObjectFactory::serveur_reponse());
    }

    // "  lyon " becomes "LYON", which finds 69002. The cleaned name also goes into the answer, the
    // message and the title.
    const QString town = field->valeur.trimmed().toUpper();
    QString cp;
    for (const auto &t : kTowns) {
        if (town == QLatin1String(t.ville))
            cp = QString::fromUtf8(t.cp);
    }
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->modele = event->sMod;
    // The town as the server keeps it: no longer a change of the user's.
    content->donnees->dense << amf::Value(value(QStringLiteral("VILLE"), town));
    // Without a match no CP is sent, and the warning below asks the user to enter it.
    if (!cp.isEmpty())
        content->donnees->dense << amf::Value(value(QStringLiteral("CP"), cp));

    auto message = command(QStringLiteral("message"));
    message->mesTitre = QStringLiteral("Ville");
    if (cp.isEmpty()) {
        message->mesType = QStringLiteral("W");
        message->mesContenu = QStringLiteral("La ville ") + town
            + QStringLiteral(" est hors de la zone de livraison. Le code postal est \u00e0 saisir.");
    } else {
        message->mesType = QStringLiteral("I");
        message->mesContenu = QStringLiteral("Code postal de ") + town + QStringLiteral(" : ") + cp + QLatin1Char('.');
    }
    message->mesCallbackButtons = 0;
    auto title = command(QStringLiteral("title"));
    title->mesTitre = QStringLiteral("Client \u00e0 ") + town;
    reponse->commandes = amf::makeList({amf::Value(message), amf::Value(title)});
    return amf::Value(reponse);
}
