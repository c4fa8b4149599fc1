/*
 * Completes the lists of SampleLists and runs the carriers' picker. A list request is first
 * answered by SampleLists, then its content is changed according to the program: saved requests
 * for the customers, a search program and row filters for the staff. The two selection operations
 * are answered from a fixed table here. Nothing is kept between calls; what the user chose comes
 * in with each request.
 */
#include "platform/amf/Ptr.h"
#include "SampleListTools.h"

#include "SampleEntryForms.h"
#include "SampleLists.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"

#include <QStringList>

namespace {

// cle is the value that customerRequests later looks for in the list's parameters.
amf::Value request(const char *cle, const char *libelle)
{
    auto i = RemoteObjectFactory::serveur_trimm_item();
    i->type = QStringLiteral("R");
    i->cle = QString::fromLatin1(cle);
    i->setLibelle(QString::fromUtf8(libelle));
    return amf::Value(i);
}

// Null and non-text cells count as empty, so they never match a search text.
QString cellText(const amf::Value &v)
{
    return v.isString() ? v.toString() : QString();
}

// The customers' saved requests: every customer, or every fifth (the ones
// "to call back").
void customerRequests(Serveur_Suivi_Content &c, const QString &parametres)
{
    // Both requests are offered whichever one is active, so the user can go back to the full list.
    c.requetes = amf::makeList({request("1", "Tous les clients"), request("2", "Clients à relancer")});
    if (parametres != QLatin1String("2")) {
        c.libelleRequete = QStringLiteral("Tous les clients");
        return;
    }
    c.libelleRequete = QStringLiteral("Clients à relancer");
    if (!c.donnees)
        return;
    QList<amf::Value> kept;
    // Picks by position and not by any property of the customer: rows 0, 5 and 10, hence the
    // record ids 1000, 1005 and 1010. The kept rows go into a new list instead of being cut out of
    // the present one.
    for (qsizetype i = 0; i < c.donnees->dense.size(); i += 5)
        kept.append(c.donnees->dense.at(i));
    c.donnees = amf::makeList(kept);
}

const char *const kCarriers[][3] = {
    {"TRL", "Transports Leroy", "Lyon"},       {"MSG", "Messagerie du Sud", "Marseille"},
    {"EXP", "Express Atlantique", "Nantes"},   {"FRT", "Fret Alsace", "Strasbourg"},
    {"DSB", "Distribution Bordelaise", "Bordeaux"}, {"LGN", "Logistique du Nord", "Lille"},
    {"ALP", "Alpes Transports", "Grenoble"},   {"BRG", "Bourgogne Fret", "Dijon"},
};

// The carriers: cell 2 is the key, the shown columns are Code, Nom and
// Ville (cells 2, 3 and 5); the restriction keeps the carriers whose name
// or town holds it.
amf::Value carriers(const Serveur_Selection_Multiple_Config &config)
{
    auto answer = RemoteObjectFactory::serveur_selection_multiple();
    auto structure = amf::make<Serveur_Selection_Multiple_Structure>();
    structure->titre = QStringLiteral("Transporteurs");
    structure->colonnes = QStringLiteral("Code,Nom, ,Ville");
    structure->valeur = config.valeur;
    answer->setStructure(structure);
    QList<amf::Value> rows;
    int n = 0;
    for (const auto &c : kCarriers) {
        const QString nom = QString::fromUtf8(c[1]);
        const QString ville = QString::fromUtf8(c[2]);
        if (!config.restriction.isEmpty() && !nom.contains(config.restriction, Qt::CaseInsensitive)
            && !ville.contains(config.restriction, Qt::CaseInsensitive))
            continue;
        // n counts kept rows only, so the numbers stay consecutive: the restriction "fret" keeps
        // FRT and BRG, numbered 1 and 2. The empty fifth cell stands under the blank caption of
        // colonnes; without it the town would no longer be cell 5.
        rows.append(amf::Value(amf::makeArray({amf::Value(QString::number(++n)), amf::Value(QStringLiteral("T")),
                                               amf::Value(QString::fromLatin1(c[0])), amf::Value(nom),
                                               amf::Value(QString()), amf::Value(ville)})));
    }
    answer->donnees = amf::makeList(rows);
    return amf::Value(answer);
}

// The picker's closing: the form gets its field back with the chosen keys.
amf::Value closing(const Serveur_Selection_Multiple_Config &config)
{
    // The content has a title but no structure; the chosen keys appear in the title just as
    // config.valeur holds them.
    auto r = RemoteObjectFactory::serveur_reponse();
    auto fiche = amf::make<Serveur_Fiche_Content>();
    fiche->titre = QStringLiteral("Transporteurs : ") + config.valeur;
    r->setFicheContent(fiche);
    return amf::Value(r);
}

} // namespace

// SampleLists::handles accepts suiviGetSuivi too, so this class has to be asked first, or the list
// goes out without its additions.
bool SampleListTools::handles(const QString &operation)
{
    return operation == QLatin1String("suiviGetSuivi") || operation == QLatin1String("selectionMultiple")
        || operation == QLatin1String("selectionMultipleFermeture");
}

// Any operation other than suiviGetSuivi and selectionMultiple is treated as the picker's closing,
// so handles() has to be checked before. On failure the result is left alone and the fault is set,
// by SampleLists in the case of a list.
bool SampleListTools::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                             QString *fault)
{
    if (operation == QLatin1String("suiviGetSuivi")) {
        if (!SampleLists::answer(operation, arguments, result, fault))
            return false;
        const auto config = arguments.value(1).as<Client_Suivi_Config>();
        // The changes below are made through this pointer and *result is not assigned again, so it
        // has to be the very object that *result holds.
        const auto content = result->as<Serveur_Suivi_Content>();
        if (!config || !content)
            return true;
        // The same shortening as in SampleLists::list: "Clt_Sv.w" gives "clt_sv". The test is on
        // the name asked for, so usr_sv and tiers_sv, which get the staff rows as well, stay
        // without search and filters.
        const QString program = config->sProg.toLower().section(QLatin1Char('.'), 0, 0);
        if (program == QLatin1String("clt_sv")) {
            customerRequests(*content, config->sParametres);
        } else if (program == QLatin1String("salaries_sv")) {
            if (const auto model = content->Modele())
                model->modeListe = QStringLiteral("P");
            // Opened as a tracking list (the home tile), its search button
            // opens this search form; its answer comes back as the parameters.
            content->programmeRecherche = SampleEntryForms::STAFF_SEARCH;
            // The two filters follow each other, so a row has to hold both texts. The parameters
            // count as a search only when they begin with SEARCH_ID, and what follows that prefix
            // is the text looked for.
            content->donnees = rowsHolding(content->donnees, config->restrict);
            if (config->sParametres.startsWith(SampleEntryForms::SEARCH_ID))
                content->donnees = rowsHolding(content->donnees, config->sParametres.mid(SampleEntryForms::SEARCH_ID.size()));
        }
        return true;
    }
    const auto config = arguments.value(1).as<Serveur_Selection_Multiple_Config>();
    if (!config) {
        *fault = operation + QStringLiteral(" attend une configuration de s\u00e9lection");
        return false;
    }
    *result = operation == QLatin1String("selectionMultiple") ? carriers(*config) : closing(*config);
    return true;
}

// Null rows or an empty text give back the same pointer, not a copy; otherwise a new list shares
// the kept rows in their order. Entries that are not arrays are dropped.
amf::ArrayPtr SampleListTools::rowsHolding(const amf::ArrayPtr &rows, const QString &text)
{
    if (!rows || text.isEmpty())
        return rows;
    QList<amf::Value> kept;
    for (const amf::Value &row : rows->dense) {
        const amf::ArrayPtr cells = row.toArray();
        if (!cells)
            continue;
        // A staff row has 5 value cells and 9 trailing ones, so i runs from 0 to 4 and a record id
        // cannot match. A row of nine cells or fewer is never kept.
        for (qsizetype i = 0; i + 9 < cells->dense.size(); ++i) {
            if (cellText(cells->dense.at(i)).contains(text, Qt::CaseInsensitive)) {
                kept.append(row);
                // One match is enough; going on could add the same row twice.
                break;
            }
        }
    }
    return amf::makeList(kept);
}
