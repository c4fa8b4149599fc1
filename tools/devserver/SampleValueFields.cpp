/*
 * Supplies the pickup page of a sample form from fixed tables. addTo() turns the field table into
 * parallel component and property lists, then adds the values of the pickup row whose recid
 * matches. When the carrier field changes, handles() picks out that event and answer() replies
 * with the carrier's row. The tables are tied together only by strings: field ids and carrier
 * codes must be spelled the same everywhere. No state is kept between calls, so an answer doesn't
 * alter the sample rows.
 */
#include "platform/amf/Ptr.h"
#include "SampleValueFields.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

namespace {

// One row yields both a component and a property in addTo(), joined by the id. An empty string
// means the row has nothing to say for that member.
struct Field
{
    const char *id;
    // "Label" and "Title" are compared by name in addTo() and get special treatment; other kinds
    // are passed through as they are.
    const char *objet;
    const char *type;
    // True only for TRANSP, the one field whose event handles() accepts.
    bool serveur;
    const char *libelle;
    // Text and code alternate, separated by commas: in "Dupuis,DUP,Martin,MAR" the stored codes
    // are DUP and MAR. A comma inside a text would shift the pairs after it.
    const char *choices; // the choice list of a combo box, radio group or list
    const char *etendues;
    const char *format;
};

const Field kPickupFields[] = {
    {"T3", "Title", "", false, "Enl\u00e8vement", "", "groupe", ""},
    {"L-TRANSP", "Label", "", false, "Transporteur", "", "", ""},
    {"TRANSP", "ComboBox", "", true, "Transporteur", "Dupuis,DUP,Martin,MAR,Lef\u00e8vre,LEF", "", ""},
    {"L-DATENL", "Label", "", false, "Date d'enl\u00e8vement", "", "", ""},
    {"DATENL", "TextBox", "System.DateTime", false, "Date d'enl\u00e8vement", "", "", ""},
    {"L-HEURE", "Label", "", false, "Heure d'enl\u00e8vement", "", "", ""},
    {"HEURE", "TextBox", "System.Time", false, "Heure d'enl\u00e8vement", "", "", "HH:MM"},
    {"L-PRIO", "Label", "", false, "Priorit\u00e9", "", "", ""},
    {"PRIO", "RadioButton", "", false, "Priorit\u00e9", "Normale,N,Urgente,U", "", ""},
    {"RDV", "CheckBox", "", false, "Rendez-vous confirm\u00e9", "", "", ""},
    {"L-COUL", "Label", "", false, "Couleur du marquage", "", "", ""},
    {"COUL", "Color", "", false, "Couleur du marquage", "", "", ""},
    {"L-OPT", "Label", "", false, "Options", "", "", ""},
    {"OPT", "ListBox", "", false, "Options", "Hayon,HAY,Sangles,SAN,B\u00e2che,BAC,Frigo,FRI", "", ""},
    {"L-DOCS", "Label", "", false, "Documents joints", "", "", ""},
    {"DOCS", "ListBox", "", false, "Documents joints", "Bon de livraison,BL,Facture,FAC", ",,,SELDOCS", ""},
};

struct Pickup
{
    const char *recid;
    // Held as text, in the form sent out. transp, prio and opt hold codes from the choice lists,
    // and opt may join several, as in "HAY,BAC"; an empty string is a field without a value.
    const char *transp, *date, *heure, *prio, *rdv, *coul, *opt;
};

// Times as the server keeps them, without ":".
const Pickup kPickups[] = {
    {"1", "MAR", "14/03/2024", "0830", "N", "true", "2067276", "HAY,BAC"},
    {"2", "DUP", "15/03/2024", "1400", "U", "false", "16711680", ""},
    {"3", "LEF", "", "", "N", "false", "", "FRI"},
};

// Looked up by answer() with an upper-case key, so the keys must be upper case and match the codes
// in TRANSP's choices.
const struct
{
    const char *key;
    const char *heure;
    const char *coul;
} kCarriers[] = {{"DUP", "07:30", "255"}, {"MAR", "08:30", "2067276"}, {"LEF", "13:00", "16753920"}};

amf::Ptr<Serveur_Fiche_Donnee> value(const QString &champ, const QString &valeur)
{
    auto d = RemoteObjectFactory::serveur_fiche_donnee();
    d->champ = champ;
    d->valeur = valeur;
    return d;
}

} // namespace

void SampleValueFields::addTo(Serveur_Fiche_Structure &structure, Serveur_Fiche_Content &content, const QString &recid)
{
    // Lists are created only when absent, so entries the caller already put there stay in front.
    // Nothing is cleared: a second call on the same objects would append the page again.
    if (!structure.composants)
        structure.composants = amf::makeList();
    if (!content.proprietes)
        content.proprietes = amf::makeList();
    if (!content.donnees)
        content.donnees = amf::makeList();
    for (const Field &f : kPickupFields) {
        auto composant = RemoteObjectFactory::serveur_composant();
        composant->champ = QString::fromUtf8(f.id);
        composant->objet = QString::fromUtf8(f.objet);
        composant->type = QString::fromUtf8(f.type);
        composant->serveur = f.serveur;
        structure.composants->dense << amf::Value(composant);

        auto property = RemoteObjectFactory::serveur_propriete();
        property->champ = composant->champ;
        property->libelle = QString::fromUtf8(f.libelle);
        // A label's text travels as its value, so L-PRIO gets "Priorité", while PRIO gets
        // "Normale,N,Urgente,U".
        property->valeur = composant->objet == QLatin1String("Label") ? property->libelle : QString::fromUtf8(f.choices);
        property->proprietesEtendues = QString::fromUtf8(f.etendues);
        property->format = QString::fromUtf8(f.format);
        property->visible = true;
        property->actif = true;
        if (composant->objet == QLatin1String("Title"))
            property->shortcuts = QStringLiteral("color:FFFFFF|background:4A3F8C");
        content.proprietes->dense << amf::Value(property);
    }
    for (const Pickup &p : kPickups) {
        // An empty or unknown recid matches no row, which leaves the page with its fields but no
        // values.
        if (recid != QLatin1String(p.recid))
            continue;
        // The ids repeat those of kPickupFields, and a new input field needs a pair here too. DOCS
        // has no member in Pickup and is sent empty. For recid "2" the entries include TRANSP=DUP,
        // HEURE=1400 and an empty OPT.
        const std::pair<const char *, const char *> values[] = {
            {"TRANSP", p.transp}, {"DATENL", p.date}, {"HEURE", p.heure}, {"PRIO", p.prio},
            {"RDV", p.rdv},       {"COUL", p.coul},   {"OPT", p.opt},     {"DOCS", ""},
        };
        for (const auto &[id, v] : values)
            content.donnees->dense << amf::Value(value(QString::fromUtf8(id), QString::fromUtf8(v)));
    }
}

bool SampleValueFields::handles(const Client_Composant_Evenement &field)
{
    // Both the field and the event code must match. answer() doesn't repeat this test and reads
    // only the event's value, so ask here first.
    return field.champ == QLatin1String("TRANSP") && field.evenement == QLatin1String("VC");
}

amf::Ptr<Serveur_Reponse> SampleValueFields::answer(const Client_Composant_Evenement &field, const QString &model)
{
    auto reponse = RemoteObjectFactory::serveur_reponse();
    reponse->setFicheContent(amf::make<Serveur_Fiche_Content>());
    auto content = reponse->FicheContent();
    content->modele = model;
    content->proprietes = amf::makeList();
    content->donnees = amf::makeList();
    // Surrounding spaces and case are ignored: " mar " becomes "MAR" and gives TRANSP=MAR,
    // HEURE=08:30 and COUL=2067276. A key that matches no carrier leaves both lists empty, but a
    // reply is still returned.
    const QString key = field.valeur.trimmed().toUpper();
    for (const auto &c : kCarriers) {
        if (key != QLatin1String(c.key))
            continue;
        // The choice as the server keeps it: no longer a change of the user's.
        content->donnees->dense << amf::Value(value(QStringLiteral("TRANSP"), key));
        content->donnees->dense << amf::Value(value(QStringLiteral("HEURE"), QString::fromLatin1(c.heure)));
        content->donnees->dense << amf::Value(value(QStringLiteral("COUL"), QString::fromLatin1(c.coul)));
    }
    return reponse;
}
