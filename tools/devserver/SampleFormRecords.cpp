/*
 * Adds behaviour to a customer form whose basic answer is built elsewhere. A call goes one of two
 * ways: handles claims it and answer replies in full, or another answer is passed to complete,
 * which adds fields, values and processes to it. Values move through two stores keyed by record
 * id: complete collects those written by field events in m_answered, an accepted validation moves
 * them to m_saved with the user's own changes, and the next opening shows them again. Nothing goes
 * back into the sample list itself, so saved values last as long as the object.
 */
#include "platform/amf/Ptr.h"
#include "SampleFormRecords.h"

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
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"

namespace {

using sampleform::isOkClick;
using sampleform::reponseWithContent;
using sampleform::value;

// Where the customer list's rows hold the form's fields.
const std::pair<const char *, int> kRowCells[] = {{"NOM", 2}, {"CP", 4}, {"VILLE", 5}, {"TEL", 9}};

// Ignores case but not the extension: "CCT_MAJ.W" equals CONTACTS, "cct_maj" doesn't. Where both
// forms of a name must pass, isProgram is used instead.
bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A negative index counts from the end: with three entries, -1 reads index 2. An index beyond the
// list reads a default value instead of failing.
amf::Ptr<Client_Composant_Evenement> fieldEvent(const amf::Ptr<Client_Fiche_Evenement> &event, int i)
{
    if (!event || !event->composants || event->composants->dense.isEmpty())
        return nullptr;
    const auto &items = event->composants->dense;
    return items.value(i < 0 ? items.size() + i : i).as<Client_Composant_Evenement>();
}




// Updates the field's first entry or appends one, so repeated calls leave no duplicates and the
// latest call wins. complete relies on this to lay saved values over those of the list.
void setValue(const amf::Ptr<Serveur_Fiche_Content> &content, const QString &champ, const QString &valeur)
{
    if (!content->donnees)
        content->donnees = amf::makeList();
    for (const amf::Value &v : std::as_const(content->donnees->dense)) {
        if (const auto d = v.as<Serveur_Fiche_Donnee>(); d && d->champ == champ) {
            d->valeur = valeur;
            return;
        }
    }
    content->donnees->dense << amf::Value(value(champ, valeur));
}

// An absent field gives a null string, which complete tells apart from a field present with an
// empty text.
QString valueOf(const amf::Ptr<Serveur_Fiche_Content> &content, const QString &champ)
{
    if (content->donnees) {
        for (const amf::Value &v : std::as_const(content->donnees->dense)) {
            if (const auto d = v.as<Serveur_Fiche_Donnee>(); d && d->champ == champ)
                return d->valeur;
        }
    }
    return QString();
}

// Unlike the table of the entry forms, this has no type, since insertFields gives "System.String"
// to whatever it adds. The default format lets most rows stop after four values.
struct Field
{
    const char *id;
    const char *objet;
    const char *libelle;
    const char *etendues;
    const char *format = "";
};

// Adds fields to a content, after the field `after` (at the end when absent).
void insertFields(const amf::Ptr<Serveur_Fiche_Content> &content, const QString &after,
                  const QList<Field> &fields)
{
    // A content fresh from reponseWithContent has no structure yet, so one is made on demand; the
    // property list, though, must already exist.
    auto structure = content->Structure();
    if (!structure) {
        structure = RemoteObjectFactory::serveur_fiche_structure();
        structure->composants = amf::makeList();
        content->setStructure(structure);
        // Read again so that the reference taken below points into the structure the content
        // holds.
        structure = content->Structure();
    }
    QList<amf::Value> &items = structure->composants->dense;
    // Starts at the end, for a field that isn't found. With L-CP, CP, L-VILLE and `after` as CP,
    // the match at 1 gives 2, just before L-VILLE.
    qsizetype at = items.size();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const auto c = items.at(i).as<Serveur_Composant>(); c && c->champ == after)
            at = i + 1;
    }
    // Pages follow the order of the properties: they go where the
    // components go.
    QList<amf::Value> &properties = content->proprietes->dense;
    // Searched separately, because the two lists needn't have the same length or order, and an
    // index from one could fall elsewhere in the other.
    qsizetype propertyAt = properties.size();
    for (qsizetype i = 0; i < properties.size(); ++i) {
        if (const auto p = properties.at(i).as<Serveur_Propriete>(); p && p->champ == after)
            propertyAt = i + 1;
    }
    for (const Field &f : fields) {
        auto composant = RemoteObjectFactory::serveur_composant();
        composant->champ = QString::fromUtf8(f.id);
        composant->objet = QString::fromUtf8(f.objet);
        composant->type = QStringLiteral("System.String");
        // The position advances with each insertion; without that the fields would come out in
        // reverse order.
        items.insert(at++, amf::Value(composant));
        auto property = RemoteObjectFactory::serveur_propriete();
        property->champ = composant->champ;
        property->libelle = QString::fromUtf8(f.libelle);
        property->proprietesEtendues = QString::fromUtf8(f.etendues);
        property->format = QString::fromUtf8(f.format);
        property->visible = true;
        property->actif = true;
        if (composant->objet == QLatin1String("Label"))
            property->valeur = property->libelle;
        properties.insert(propertyAt++, amf::Value(property));
    }
}

// The customer list's row of that record id, as a copy.
amf::ArrayPtr customerRow(const QString &recid)
{
    // A new customer, with no id, stops here, before the list is built. Callers take the null as
    // "not in the list" and go on without a row.
    if (recid.isEmpty())
        return nullptr;
    const auto list = SampleLists::list(QStringLiteral("clt_sv"), QStringLiteral("MOB"));
    if (!list || !list->donnees)
        return nullptr;
    for (const amf::Value &v : std::as_const(list->donnees->dense)) {
        const amf::ArrayPtr cells = v.toArray();
        // Shorter rows have no seventh cell from the end, and the index below would be negative.
        if (!cells || cells->dense.size() < 7)
            continue;
        // The record id is found by counting from the end: in a row of 20 cells it is cell 13. The
        // form's values are instead counted from the start, so cells added at either end of the
        // rows shift one of the two.
        if (cells->dense.at(cells->dense.size() - 7).toString() == recid)
            return amf::makeArray(cells->dense);
    }
    return nullptr;
}

// Makes one entry of the form's process list. The label is read as UTF-8 so that it can hold
// accents, while the key is read as Latin-1.
amf::Value process(const char *cle, const char *libelle, const QString &programme, const QString &message)
{
    auto item = RemoteObjectFactory::serveur_trimm_item();
    item->type = QStringLiteral("T");
    item->cle = QString::fromLatin1(cle);
    item->setLibelle(QString::fromUtf8(libelle));
    item->programme = programme;
    item->messageOuverture = message;
    return amf::Value(item);
}

} // namespace

// ficheTraitement is claimed whatever its arguments, and answer reports a missing form. Opening
// the customer form isn't claimed: that answer is made elsewhere and then goes through complete.
// An OK click is claimed for any program, so a caller that also uses SampleEntryForms must ask
// that class first for its forms' clicks to reach it.
bool SampleFormRecords::handles(const QString &operation, const QList<amf::Value> &arguments)
{
    if (operation == QLatin1String("ficheTraitement"))
        return true;
    if (operation == QLatin1String("ficheGetFiche")) {
        const auto config = arguments.value(0).as<Client_Fiche_Config>();
        return config && same(config->programme, CONTACTS);
    }
    if (operation != QLatin1String("ficheEvenement"))
        return false;
    const auto event = arguments.value(0).as<Client_Fiche_Evenement>();
    if (!event)
        return false;
    if (same(event->sProg, CONTACTS) || isOkClick(event))
        return true;
    // A field event is judged by its first entry, whereas an OK click is judged by the last.
    const auto first = fieldEvent(event, 0);
    return first && (first->champ == QLatin1String("PAYEUR") || first->champ == QLatin1String("BCONT"));
}

// Relies on handles having accepted the call: past the ficheTraitement branch, the form or event
// is read without a null test. The order of the tests matters too, since one event can meet
// several of them.
bool SampleFormRecords::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                               QString *fault)
{
    if (operation == QLatin1String("ficheTraitement")) {
        // The step, the form asked for, the opening event.
        const auto config = arguments.value(1).as<Client_Fiche_Config>();
        // The one failure reported. A form other than the contacts, such as the history process's
        // "hist_maj.w", gets a bare answer and still succeeds.
        if (!config) {
            *fault = QStringLiteral("ficheTraitement attend une fiche");
            return false;
        }
        *result = same(config->programme, CONTACTS) ? contacts(config->recid)
                                                    : amf::Value(RemoteObjectFactory::serveur_reponse());
        return true;
    }
    if (operation == QLatin1String("ficheGetFiche")) {
        *result = contacts(arguments.value(0).as<Client_Fiche_Config>()->recid);
        return true;
    }
    const auto event = arguments.value(0).as<Client_Fiche_Evenement>();
    // Must come before the general OK test, or validating the contacts would run validate, with
    // its refusal and its counters, on the customer's id.
    if (same(event->sProg, CONTACTS)) {
        // The contacts are saved as they come.
        *result = amf::Value(isOkClick(event) ? reponseWithContent() : RemoteObjectFactory::serveur_reponse());
        return true;
    }
    // Tested before the first field is looked at: an event that starts with a PAYEUR change and
    // ends with the BOK click is a validation, not a payer lookup.
    if (isOkClick(event)) {
        *result = validate(arguments.value(0));
        return true;
    }
    const auto first = fieldEvent(event, 0);
    if (first->champ == QLatin1String("PAYEUR")) {
        *result = payer(arguments.value(0));
        return true;
    }
    // The contacts button: the server opens the customer's contacts.
    auto reponse = RemoteObjectFactory::serveur_reponse();
    // Only BCONT is left here, given what handles lets through.
    auto window = RemoteObjectFactory::serveur_command_content();
    window->type = QStringLiteral("fenetre");
    window->fenProg = CONTACTS;
    window->fenMod = QStringLiteral("");
    window->fenEtat = QStringLiteral("M");
    // The customer's id travels with the window, as contacts needs it to find the name for its
    // title and to choose the contact.
    window->fenRecId = event->recid;
    reponse->commandes = amf::makeList({amf::Value(window)});
    *result = amf::Value(reponse);
    return true;
}

// Runs only for an event that passed isOkClick, so its field list exists. Both outcomes return a
// content with the model echoed; a refusal saves nothing, so the next try must carry the user's
// changes again.
amf::Value SampleFormRecords::validate(const amf::Value &request)
{
    const auto event = request.as<Client_Fiche_Evenement>();
    const QString recid = event->recid;
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->modele = event->sMod;

    // An id not seen yet reads as false. The mark is never cleared: for one record the first call
    // is refused, the second accepted, and so are all later ones.
    if (!m_triedOnce.value(recid)) {
        // The first try is refused, as when someone else changed the
        // customer meanwhile; the form stays open with the user's changes.
        m_triedOnce.insert(recid, true);
        ++m_refused;
        auto message = RemoteObjectFactory::serveur_command_content();
        message->type = QStringLiteral("message");
        // This message names the form, unlike the delivery message further down, because it
        // concerns a form that stays open.
        message->sprog = CUSTOMER;
        message->mesType = QStringLiteral("W");
        message->mesTitre = QStringLiteral("Contr\u00f4le du client");
        message->mesContenu = QStringLiteral("Ce client a \u00e9t\u00e9 modifi\u00e9 par un autre utilisateur "
                                             "depuis l'ouverture de la fiche. V\u00e9rifiez vos changements puis "
                                             "validez \u00e0 nouveau.");
        message->mesCallbackButtons = 0;
        reponse->commandes = amf::makeList({amf::Value(message)});
        // Returning before m_answered is touched keeps the values from field events for the retry.
        return amf::Value(reponse);
    }

    ++m_accepted;
    // The entry is created on first use. It is held by reference, so nothing may be added to
    // m_saved while this function runs; the take below is on another hash.
    QHash<QString, QString> &saved = m_saved[recid];
    // Taken out, not just read, so that these values are merged once and can't later overwrite
    // newer saved ones. They go in before the user's fields: if a field event wrote PAYEUR and the
    // validation also carries PAYEUR, the user's value stays.
    const QHash<QString, QString> answered = m_answered.take(recid);
    for (auto it = answered.cbegin(); it != answered.cend(); ++it)
        saved.insert(it.key(), it.value());
    for (const amf::Value &v : std::as_const(event->composants->dense)) {
        const auto field = v.as<Client_Composant_Evenement>();
        // Only "L" entries with a field name are values to save; this leaves out the closing
        // click, which is a "C".
        if (field && field->evenement == QLatin1String("L") && !field->champ.isEmpty())
            saved.insert(field->champ, field->valeur);
    }
    // The pictures and signature received, named with their sizes, so that a
    // person sees they arrived. The message belongs to no form: the session
    // shows it and the form still closes.
    if (const QStringList pictures = SampleDelivery::received(event); !pictures.isEmpty()) {
        auto message = RemoteObjectFactory::serveur_command_content();
        message->type = QStringLiteral("message");
        message->mesType = QStringLiteral("I");
        message->mesTitre = QStringLiteral("Livraison");
        message->mesContenu = QStringLiteral("Fiche enregistr\u00e9e. Re\u00e7u : ") + pictures.join(QStringLiteral(", "))
            + QLatin1Char('.');
        message->mesCallbackButtons = 0;
        reponse->commandes = amf::makeList({amf::Value(message)});
    }
    // The list's row, changed, goes back with the answer.
    if (amf::ArrayPtr row = customerRow(recid)) {
        for (const auto &[id, cell] : kRowCells) {
            // A field never saved reads as null and leaves the list's text in its cell. A saved
            // VILLE goes to cell 5, and an empty, non-null text clears the cell. The size test
            // skips rows too short for the field, such as one without cell 9 for TEL.
            const QString changed = saved.value(QString::fromLatin1(id));
            if (!changed.isNull() && cell < row->dense.size())
                row->dense[cell] = amf::Value(changed);
        }
        // Sent as a list of one row under the program customerRow reads from. A record not in that
        // list gets no rows at all, yet the validation still counts as accepted.
        auto rows = RemoteObjectFactory::serveur_suivi_content();
        rows->programme = QStringLiteral("clt_sv");
        rows->donnees = amf::makeList({amf::Value(row)});
        reponse->setSuiviContent(rows);
    }
    return amf::Value(reponse);
}

// Builds the whole contacts form from the id alone, so a process, the opening request and a
// repeated call give the same result. An id that isn't in the list still gets a form, with the
// plain title.
amf::Value SampleFormRecords::contacts(const QString &recid) const
{
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->modele = QStringLiteral("");
    content->parentRecId = recid;
    const amf::ArrayPtr row = customerRow(recid);
    const QString name = row ? row->dense.value(2).toString() : QString();
    content->titre = name.isEmpty() ? QStringLiteral("Contacts") : QStringLiteral("Contacts de ") + name;
    content->proprietes = amf::makeList();
    // With no fields yet and no field to follow, the rows are appended in the order written, and
    // the call also makes the structure.
    insertFields(content, QString(), {
        {"L-CONTACT", "Label", "Nom du contact", ""},
        {"CONTACT", "TextBox", "Nom du contact", "M,O"},
        {"L-FONCTION", "Label", "Fonction", ""},
        {"FONCTION", "TextBox", "Fonction", "P"},
        {"L-TELC", "Label", "T\u00e9l\u00e9phone", ""},
        {"TELC", "TextBox", "T\u00e9l\u00e9phone", "", "XX XX XX XX XX"},
        {"L-MAIL", "Label", "Courriel", ""},
        {"MAIL", "TextBox", "Courriel", ""},
        {"BC", "Button", "Annuler", "CANCEL"},
        {"BOK", "Button", "Valider", "OK"},
    });
    // An id that isn't a number counts as 0 and takes the first name and role. The id 7 gives 7 %
    // 4 = 3, the fourth of each; both arrays must keep four entries, as the remainder is written
    // out below.
    const int n = recid.toInt();
    const char *people[] = {"M. DURAND", "MME LEROY", "M. GARCIA", "MME PETIT"};
    const char *roles[] = {"Responsable logistique", "Comptable", "Chef de quai", "Acheteuse"};
    // The offsets keep both phone parts at two digits for ids from 0 up, as the field's format
    // expects: 10 to 99 and 20 to 99. The id 7 gives 17 and 27.
    content->donnees->dense << amf::Value(value(QStringLiteral("CONTACT"), QString::fromUtf8(people[n % 4])))
                            << amf::Value(value(QStringLiteral("FONCTION"), QString::fromUtf8(roles[n % 4])))
                            << amf::Value(value(QStringLiteral("TELC"), QStringLiteral("06 12 34 %1 %2")
                                                                          .arg(10 + n % 90)
                                                                          .arg(20 + n % 80)))
                            << amf::Value(value(QStringLiteral("MAIL"), QStringLiteral("contact%1@client.example").arg(n)));
    return amf::Value(reponse);
}

// Changes nothing in the object; the chosen payer reaches the store only if this answer is passed
// to complete. A selection that isn't in the list returns a content without values. Otherwise
// cells 1 and 2 of the row are joined as "code - name" style text, in that order.
amf::Value SampleFormRecords::payer(const amf::Value &request) const
{
    const auto event = request.as<Client_Fiche_Evenement>();
    const auto field = fieldEvent(event, 0);
    auto reponse = reponseWithContent();
    auto content = reponse->FicheContent();
    content->modele = event->sMod;
    // The customer picked in the lookup list, by its record id.
    if (const amf::ArrayPtr row = customerRow(field->selectionRecId))
        setValue(content, QStringLiteral("PAYEUR"), row->dense.value(1).toString() + QStringLiteral(" - ")
                                                        + row->dense.value(2).toString());
    return amf::Value(reponse);
}

// Works on the answer in place, and leaves it as it is when it holds no form content or belongs to
// another form. For a field event it only reads the values; for an opening it adds to the form.
void SampleFormRecords::complete(const QString &operation, const QList<amf::Value> &arguments,
                                 amf::Value *result)
{
    if (operation == QLatin1String("ficheEvenement")) {
        const auto event = arguments.value(0).as<Client_Fiche_Evenement>();
        const auto reponse = result->as<Serveur_Reponse>();
        const auto content = reponse ? reponse->FicheContent() : nullptr;
        if (!event || !content || !content->donnees || !same(event->sProg, CUSTOMER))
            return;
        for (const amf::Value &v : std::as_const(content->donnees->dense)) {
            // A later answer for the same field replaces the earlier value, until an accepted
            // validation empties the record's entry.
            if (const auto d = v.as<Serveur_Fiche_Donnee>(); d && !d->champ.isEmpty())
                m_answered[event->recid].insert(d->champ, d->valeur);
        }
        return;
    }
    if (operation != QLatin1String("ficheGetFiche"))
        return;
    const auto config = arguments.value(0).as<Client_Fiche_Config>();
    const auto reponse = result->as<Serveur_Reponse>();
    const auto content = reponse ? reponse->FicheContent() : nullptr;
    // The list's "Ouvrir" asks for "clt_maj.w", its processes' windows for "clt_maj".
    if (!config || !content
        || !sampleform::isProgram(config->programme, CUSTOMER))
        return;

    // Relies on the form already having CP, and NOTES for the button below; without them the new
    // fields go to the end.
    insertFields(content, QStringLiteral("CP"),
                 {{"L-PAYEUR", "Label", "Client payeur", ""}, {"PAYEUR", "TextBox", "Client payeur", "M,,clt_sv|Clients"}});
    insertFields(content, QStringLiteral("NOTES"), {{"BCONT", "Button", "Contacts", ""}});

    // A customer of the list shows the list's values.
    if (valueOf(content, QStringLiteral("NOM")).isNull()) {
        // Only reached when the form has no NOM of its own, so values supplied by the first answer
        // aren't overwritten by the list's.
        if (const amf::ArrayPtr row = customerRow(config->recid)) {
            for (const auto &[id, cell] : kRowCells)
                setValue(content, QString::fromLatin1(id), row->dense.value(cell).toString());
        }
    }
    // Laid on last, so what was saved wins over both the first answer and the list. A saved field
    // without an entry gets one.
    const QHash<QString, QString> saved = m_saved.value(config->recid);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        setValue(content, it.key(), it.value());
    // Read after the saved values, so that a renamed customer has the new name in the title.
    // Without a name the title stays as it came.
    const QString name = valueOf(content, QStringLiteral("NOM"));
    if (!name.isEmpty())
        content->titre = QStringLiteral("Client ") + name;

    // The processes offered here come back as ficheTraitement calls, of which answer opens a form
    // only for CONTACTS. The history entry carries a question to show on opening; the contacts
    // entry has none.
    auto trimm = RemoteObjectFactory::serveur_trimm();
    trimm->traitements = amf::makeList({
        process("CONTACTS", "Contacts du client", CONTACTS, QStringLiteral("")),
        process("HISTO", "Historique des relances", QStringLiteral("hist_maj.w"),
                QStringLiteral("Consulter l'historique des relances ?")),
    });
    content->setTrimm(trimm);
}
