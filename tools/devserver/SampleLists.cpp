/*
 * Generates the sample company's lists and answers the operations on them. answer() decodes the
 * request; list() then picks a builder by program name, while traitement() turns a process
 * launched on rows into commands for the client. Each builder joins a model, a set of processes
 * and rows computed from their index by fixed formulas, so the same request gives the same data.
 * Value cells match the model's columns by position, and the trailing cells added by row() are
 * read by other classes, so both layouts have to be kept.
 */
#include "platform/amf/Ptr.h"
#include "SampleLists.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Enregistrement_Grid.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <functional>

namespace {

// Describes one column; its place in the model's list has to be that of its value cell in the
// rows.
struct Column
{
    const char *nom;
    const char *libelle;
    const char *type;
    // Parts separated by bars: the first two numbers place the cell, the others style it. Cells
    // sharing a line are sized to fill 377 together, as with CP at 0 and 80 wide, then Ville at 80
    // and 297 wide.
    const char *format;
    int width;
    // Entries that stop after the width are shown. Hidden columns are still listed, with width 0,
    // so that the positions of the cells do not shift.
    bool visible = true;
};

amf::Value structure(const Column &c)
{
    auto s = RemoteObjectFactory::serveur_suivi_structure();
    s->nom = QString::fromLatin1(c.nom);
    s->libelle = QString::fromUtf8(c.libelle);
    s->type = QString::fromLatin1(c.type);
    s->format = QString::fromLatin1(c.format);
    s->width = c.width;
    s->visible = c.visible;
    return amf::Value(s);
}

// Wraps the columns, in the order given, in a model; the height is the same for every list.
amf::Ptr<Serveur_Suivi_Modele> model(const QString &id, const QString &titre, const QList<Column> &columns)
{
    auto m = RemoteObjectFactory::serveur_suivi_modele();
    m->modeleId = id;
    m->titre = titre;
    m->height = 377;
    QList<amf::Value> items;
    for (const Column &c : columns)
        items.append(structure(c));
    m->structure = amf::makeList(items);
    return m;
}

// Builds a process, print, menu or model entry; the keys of processes come back as valeur in
// traitement(). condition uses the same numbers as the codes of the rows, for instance 12 and 15.
amf::Value item(const char *type, const char *cle, const char *libelle, const char *condition = "",
                const char *programme = "")
{
    auto i = RemoteObjectFactory::serveur_trimm_item();
    i->type = QString::fromLatin1(type);
    i->cle = QString::fromLatin1(cle);
    i->setLibelle(QString::fromUtf8(libelle));
    i->condition = QString::fromLatin1(condition);
    i->programme = QString::fromLatin1(programme);
    return amf::Value(i);
}

// Value cells, then the nine trailing cells: state, row id, record id, -,
// field key, colours, allowed processes, -.
amf::Value row(QStringList values, const QString &recid, const QString &codes)
{
    QList<amf::Value> cells;
    for (const QString &v : values)
        cells.append(amf::Value(v));
    // Only a null string becomes an AMF null; an empty one stays a text. The value cells above are
    // passed on without this distinction.
    for (const QString &v : {QStringLiteral("A"), QStringLiteral("R") + recid, recid, QString(),
                             QStringLiteral("CLE") + recid, QString(), QString(), codes, QString()})
        cells.append(v.isNull() ? amf::Value::null() : amf::Value(v));
    return amf::Value(amf::makeArray(cells));
}

// The rows 0 to count - 1 of a list, each made by rowOf.
QList<amf::Value> rows(int count, const std::function<amf::Value(int)> &rowOf)
{
    QList<amf::Value> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(rowOf(i));
    return out;
}

struct City
{
    const char *cp;
    const char *ville;
};
// The builders index this table and the three below with fixed moduli (10, 16, 6 and 6), which are
// their sizes. Removing an entry without lowering the modulus would read past the end; an added
// one would stay unused. The postal codes agree with those SampleForms gives for the same towns.
const City kCities[] = {{"69002", "LYON"},     {"75011", "PARIS"},     {"13002", "MARSEILLE"}, {"31000", "TOULOUSE"},
                        {"44000", "NANTES"},   {"67000", "STRASBOURG"}, {"33000", "BORDEAUX"}, {"59000", "LILLE"},
                        {"38000", "GRENOBLE"}, {"21000", "DIJON"}};
const char *kNames[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand",
                        "Leroy",  "Moreau",  "Simon",  "Laurent", "Lefebvre", "Michel", "Garcia", "David"};
const char *kTrades[] = {"Transports", "Logistique", "Messagerie", "Distribution", "Fret", "Express"};
const char *kStreets[] = {"rue de la République", "avenue Jean Jaurès", "quai du Rhône", "boulevard Victor Hugo",
                          "chemin des Vignes", "route de Lyon"};

// FICHE, SITE and PLAN have their own branches in traitement(); the other processes end in its
// general message. RELANCE names the code 12, which the rows of blocked customers do not carry.
amf::Ptr<Serveur_TRIMM> customerProcesses()
{
    auto t = RemoteObjectFactory::serveur_trimm();
    t->traitements = amf::makeList({
        item("T", "RELANCE", "Relancer le client", "12"),
        item("TM", "BLOQUER", "Bloquer le compte", "12,15"),
        item("T", "FICHE", "Modifier l'adresse", "-1"),
        item("T", "SITE", "Voir le site du client", ""),
        item("T", "PLAN", "Plan d'accès", "-2"),
        item("T", "GROUPE", "Relance groupée", "0"),
        item("X", "EXPORT", "Exporter vers la comptabilité", "-1"),
    });
    t->impressions = amf::makeList({item("P", "RELEVE", "Relevé de compte", ""),
                                    item("P", "ETIQ", "Étiquettes d'adresse", "15")});
    t->f2 = amf::makeList({item("F", "HISTO", "Historique des ordres", "0")});
    t->menus = amf::makeList({item("M", "topen", "Ouvrir", "", "clt_maj"), item("M", "tnew", "Nouveau", "", "clt_maj"),
                              item("M", "tdel", "Supprimer")});
    t->modeles = amf::makeList({item("MDL", "MOB", "Fiche détaillée"), item("MDL", "CPT", "Liste compacte")});
    return t;
}

// Any model id other than CPT gives the detailed model MOB, an empty or unknown id included. The
// model changes the columns, the titles and the request's label, never the rows.
amf::Ptr<Serveur_Suivi_Content> customers(const QString &modelId)
{
    const bool compact = modelId == QLatin1String("CPT");
    // Both models carry the same value cells; they show them differently.
    const QList<Column> detailed{
        {"COL1", "Statut", "IMAGE", "0|0|position:left", 64},
        {"COL2", "Code", "", "0|0|font:bold|color:5B4E9E", 110},
        {"COL3", "Raison sociale", "", "110|0|font:bold", 267},
        {"COL4", "Adresse", "ADR1", "0|32", 377},
        {"COL5", "CP", "CP", "0|64", 80},
        {"COL6", "Ville", "VILLE", "80|64", 297},
        {"COL7", "Pays", "PAYS", "0|0", 0, false},
        {"COL8", "Plan", "GPS", "0|0|position:right", 64},
        {"COL9", "Activité [%Societe]", "titre", "0|100|fontsize:18", 377},
        {"COL10", "Téléphone", "TEL", "0|0|position:right", 64},
        {"COL11", "CA", "", "0|132|label:left", 200},
        {"COL12", "Bloqué", "System.Boolean", "200|132|font:bold|color:C62828|cadrage:right", 177},
        {"COL13", "Dernier ordre", "System.DateTime", "0|164|label:left", 377},
        {"COULEURS", "Couleurs", "", "", 0, false},
    };
    const QList<Column> compactColumns{
        {"COL1", "Statut", "IMAGE", "0|0", 0, false},
        {"COL2", "Code", "", "0|0|font:bold|color:5B4E9E", 100},
        {"COL3", "Raison sociale", "", "100|0|font:bold", 277},
        {"COL4", "Adresse", "ADR1", "0|0", 0, false},
        {"COL5", "CP", "CP", "0|0", 0, false},
        {"COL6", "Ville", "VILLE", "0|30", 200},
        {"COL7", "Pays", "PAYS", "0|0", 0, false},
        {"COL8", "Plan", "GPS", "0|0", 0, false},
        {"COL9", "Activité", "titre", "0|0", 0, false},
        {"COL10", "Téléphone", "TEL", "0|0", 0, false},
        {"COL11", "CA", "", "200|30|cadrage:right|font:italic", 177},
        {"COL12", "Bloqué", "System.Boolean", "0|0", 0, false},
        {"COL13", "Dernier ordre", "System.DateTime", "0|0", 0, false},
        {"COULEURS", "Couleurs", "", "", 0, false},
    };
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = QStringLiteral("suivi");
    c->programme = QStringLiteral("clt_sv");
    c->titre = QStringLiteral("Clients");
    c->libelleRequete = compact ? QStringLiteral("Tous les clients (compact)") : QStringLiteral("Tous les clients");
    c->setModele(model(compact ? QStringLiteral("CPT") : QStringLiteral("MOB"),
                       compact ? QStringLiteral("Liste compacte") : QStringLiteral("Fiche détaillée"),
                       compact ? compactColumns : detailed));
    c->setTrimm(customerProcesses());
    // Names a column and gives it a colour in the label|number form that the COULEURS cells also
    // use.
    auto dyn = RemoteObjectFactory::pair();
    dyn->cle = QStringLiteral("COL6");
    dyn->valeur = QStringLiteral("Jaune pâle|16774084");
    c->colonnesDyna = amf::makeList({amf::Value(dyn)});

    // Built once, at the first call, and used again for every later one. The lambda therefore must
    // not depend on the model asked for: the first request would fix the rows for all the others.
    static const QList<amf::Value> customerRows = rows(SampleLists::CUSTOMERS, [](int i) {
        const QDate start(2026, 1, 5);
        const City &city = kCities[i % 10];
        const QString recid = QString::number(1000 + i);
        // Row 3 is the first blocked one and row 2 the first late one. An index such as 58 passes
        // both tests (58 % 11 = 3, 58 % 7 = 2); blocked is tested first in the status and in the
        // colours, so it wins.
        const bool blocked = i % 11 == 3;
        const bool late = i % 7 == 2;
        const QString status = blocked ? QStringLiteral("package_error")
            : late                     ? QStringLiteral("LR")
                                       : QStringLiteral("package_ok");
        // Blocked customers get their code and name in red, late ones in orange.
        const QString colours = blocked ? QStringLiteral(",Rouge|16761024,Rouge|16761024")
            : late                      ? QStringLiteral(",Orange|16769216")
                                        : QString();
        // Row 3 gives the code C01003, padded to five digits, the town TOULOUSE with 31000, and
        // 1250 + 23757 = 25007 as amount. Every fifth row, from 4 on, has an empty telephone.
        // Cells 2, 4, 5, 9 and 10 are read by position in SampleForms when the customer's form is
        // opened.
        return row({status, QStringLiteral("C%1").arg(1000 + i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("%1 %2").arg(QString::fromUtf8(kTrades[i % 6]), QString::fromUtf8(kNames[i % 16])),
                    QStringLiteral("%1 %2").arg(1 + i % 120).arg(QString::fromUtf8(kStreets[i % 6])),
                    QString::fromLatin1(city.cp), QString::fromLatin1(city.ville), QStringLiteral(""), QString(),
                    QString(), i % 5 == 4 ? QStringLiteral("") : QStringLiteral("04 7%1 %2 %3 %4").arg(i % 10).arg(10 + i % 90).arg(20 + i % 80).arg(30 + i % 70),
                    QStringLiteral("%1 €").arg(QLocale(QLocale::French).toString(1250 + (i * 7919) % 98000)),
                    blocked ? QStringLiteral("true") : QStringLiteral("false"),
                    start.addDays(i % 300).toString(Qt::ISODate), colours},
                   recid, blocked ? QStringLiteral("15") : QStringLiteral("12,15"));
    });
    c->donnees = amf::makeList(customerRows);
    return c;
}

// The program is sent back as it was asked for, suffix included, and its beginning decides between
// the titles "Tracking" and "Ordres de transport".
amf::Ptr<Serveur_Suivi_Content> orders(const QString &program)
{
    const QList<Column> columns{
        {"COL1", "Ordre", "", "0|0|font:bold", 150},
        {"COL2", "Statut", "", "150|0|cadrage:right|color:2E7D32", 227},
        {"COL3", "Enlèvement", "titre", "0|36", 377},
        {"COL4", "Adresse", "ADR1", "0|68", 377},
        {"COL5", "Ville", "VILLE", "0|100", 377},
        {"COL6", "Plan", "GPS", "0|0|position:right", 64},
        {"COL7", "Marchandise", "", "0|132|label:left|font:italic", 377},
        {"COL8", "Heure", "System.Time", "0|164|label:left", 377},
    };
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = QStringLiteral("suivi");
    c->programme = program;
    c->titre = program.startsWith(QLatin1String("otv_tr")) ? QStringLiteral("Tracking") : QStringLiteral("Ordres de transport");
    c->libelleRequete = QStringLiteral("Ordres du jour");
    c->setModele(model(QStringLiteral("MOB"), QStringLiteral("Ordres"), columns));
    auto t = RemoteObjectFactory::serveur_trimm();
    t->traitements = amf::makeList({item("T", "AFFECTER", "Affecter un chauffeur", "12"),
                                    item("T", "CLOTURER", "Clôturer l'ordre", "12,15")});
    t->impressions = amf::makeList({item("P", "CMR", "Lettre de voiture", "")});
    t->menus = amf::makeList({item("M", "topen", "Ouvrir", "", "otv_maj")});
    c->setTrimm(t);
    // Local to this call, like the reference the lambda takes to it; that works because rows()
    // calls the lambda before it returns.
    const char *goods[] = {"Palettes", "Colis", "Vrac", "Frigorifique"};
    // Row 7 gives OT26007, "En cours", PARIS (7 * 3 = 21, entry 1), "8 x Frigorifique", the time
    // 1430 and the code 12. The step of 3 goes through all ten towns before repeating. Hours run
    // from 07 to 16, padded to two digits so that the time always has four.
    c->donnees = amf::makeList(rows(40, [&](int i) {
        const City &city = kCities[(i * 3) % 10];
        return row({QStringLiteral("OT%1").arg(26000 + i), i % 3 ? QStringLiteral("En cours") : QStringLiteral("Planifié"),
                    QString(), QStringLiteral("%1 %2").arg(2 + i).arg(QString::fromUtf8(kStreets[i % 6])),
                    QString::fromLatin1(city.ville), QString(),
                    QStringLiteral("%1 x %2").arg(1 + i % 9).arg(QString::fromLatin1(goods[i % 4])),
                    QStringLiteral("%1%2").arg(7 + i % 10, 2, 10, QLatin1Char('0')).arg(i % 2 ? "30" : "00")},
                   QString::number(26000 + i), i % 4 ? QStringLiteral("12") : QStringLiteral("12,15"));
    }));
    return c;
}

// The columns of the plain lists: a table, one column after the other.
const QList<Column> kPlainColumns{{"COL1", "Numéro", "", "", 100},
                                  {"COL2", "Libellé", "", "0|0|font:bold", 100},
                                  {"COL3", "Montant", "", "", 100},
                                  {"COL4", "Date", "System.DateTime", "", 100},
                                  {"COL5", "Etat", "", "0|0|font:italic", 100}};

// A plain list of `count` lines, each one's cells made by lineOf.
amf::Ptr<Serveur_Suivi_Content> plain(const QString &program, const QString &titre, int count,
                                      const std::function<QStringList(int)> &lineOf,
                                      const QList<Column> &columns = kPlainColumns)
{
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = QStringLiteral("liste");
    c->programme = program;
    c->titre = titre;
    c->setModele(model(QStringLiteral("LST"), titre, columns));
    auto t = RemoteObjectFactory::serveur_trimm();
    t->impressions = amf::makeList({item("P", "DUPLI", "Duplicata", "")});
    c->setTrimm(t);
    c->donnees = amf::makeList(
        rows(count, [&](int i) { return row(lineOf(i), QString::number(500 + i), QStringLiteral("12")); }));
    return c;
}

// Row 9 gives FA8109, the amount 180 + 3501 = "3681,00 €" and "En attente". The decimals are fixed
// text after a whole number. The modulus 28 keeps the dates within one month, and the numbers
// FA8100 to FA8159 include the invoice quoted in the notifications.
amf::Ptr<Serveur_Suivi_Content> invoices()
{
    return plain(QStringLiteral("fa_sv"), QStringLiteral("Factures"), 60, [](int i) {
        return QStringList{QStringLiteral("FA%1").arg(8100 + i),
                           QStringLiteral("%1 %2").arg(QString::fromUtf8(kTrades[i % 6]), QString::fromUtf8(kNames[(i * 5) % 16])),
                           QStringLiteral("%1,00 €").arg(180 + (i * 389) % 4200),
                           QDate(2026, 11, 1).addDays(i % 28).toString(Qt::ISODate),
                           i % 4 == 0 ? QStringLiteral("Payée") : QStringLiteral("En attente")};
    });
}

// Row 5 gives S45, "Conducteur" and "Absent". These are the rows that SampleListTools filters: the
// text "absent" keeps rows 0, 5, 10, 15 and 20, whatever its case. Hiring dates lie 97 days apart.
amf::Ptr<Serveur_Suivi_Content> staff()
{
    return plain(QStringLiteral("salaries_sv"), QStringLiteral("Salariés"), 24, [](int i) {
        static const char *first[] = {"Julien", "Sophie", "Karim", "Nadia", "Pierre", "Chloé", "Marc", "Inès"};
        return QStringList{QStringLiteral("S%1").arg(40 + i),
                           QStringLiteral("%1 %2").arg(QString::fromUtf8(first[i % 8]), QString::fromUtf8(kNames[(i * 3) % 16])),
                           i % 3 ? QStringLiteral("Conducteur") : QStringLiteral("Exploitant"),
                           QDate(2015, 3, 1).addDays(i * 97).toString(Qt::ISODate),
                           i % 5 == 0 ? QStringLiteral("Absent") : QStringLiteral("Présent")};
    });
}

// Thirteen columns, of which the first five are shown. The others are hidden but still carry data
// in COL7 and COL13, so every row has to fill all thirteen cells.
amf::Ptr<Serveur_Suivi_Content> notifications()
{
    QList<Column> columns{{"COL1", "Date", "", "", 100},   {"COL2", "Type", "", "0|0|font:bold", 100},
                          {"COL3", "Message", "", "", 100}, {"COL4", "Auteur", "", "", 100},
                          {"COL5", "Etat", "", "0|0|font:italic", 100}};
    for (const char *nom : {"COL6", "COL7", "COL8", "COL9", "COL10", "COL11", "COL12", "COL13"})
        columns.append({nom, "", "", "", 0, false});
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = QStringLiteral("suivi");
    c->programme = QStringLiteral("not_sv.w");
    c->titre = QStringLiteral("Notifications");
    c->setModele(model(QStringLiteral("NOT"), QStringLiteral("Notifications"), columns));
    c->setTrimm(RemoteObjectFactory::serveur_trimm());
    struct Note
    {
        const char *when;
        const char *kind;
        const char *text;
        const char *status;
        // File names separated by commas, empty when there are none; they travel in the hidden
        // COL13.
        const char *files;
    };
    const Note notes[] = {
        {"03/12/2026\n08:15:00", "Edition", "Facture FA8123 disponible", "OK", "FA8123.pdf"},
        {"02/12/2026\n17:40:10", "Edition", "Relevé de compte novembre", "OK", "releve-11.pdf"},
        {"02/12/2026\n09:02:44", "Edition", "Lettres de voiture du jour", "EN COURS", ""},
        {"01/12/2026\n16:20:00", "Alerte", "Retard de livraison OT26004", "INFO", ""},
        {"30/11/2026\n11:05:31", "Edition", "Etiquettes et bordereau", "OK", "etiquettes.pdf,bordereau.pdf"},
    };
    // The count comes from the table itself, so a note can be added without touching anything
    // else. The null codes become an AMF null in the row.
    c->donnees = amf::makeList(rows(int(std::size(notes)), [&](int i) {
        const Note &note = notes[i];
        return row({QString::fromUtf8(note.when), QString::fromUtf8(note.kind), QString::fromUtf8(note.text),
                    QStringLiteral("Exploitation"), QString::fromUtf8(note.status), QString(), QStringLiteral("demo"),
                    QString(), QString(), QString(), QString(), QString(), QString::fromUtf8(note.files)},
                   QString::number(900 + i), QString());
    }));
    return c;
}

// Reached through the F2 process: traitement() sends a command for hist_sv with the record id as
// mesContenu, and the list's parameters then give the customer here. The customer appears only in
// the title; the eight rows are the same for everyone, from OT25000 to OT25119 in steps of 17.
amf::Ptr<Serveur_Suivi_Content> history(const QString &customer)
{
    // A tracking list draws each cell where its format puts it: the same
    // columns as the plain lists, placed on three lines of their own.
    const QList<Column> columns{{"COL1", "Numéro", "", "0|0|font:bold|color:5B4E9E", 120},
                                {"COL2", "Libellé", "", "120|0|font:bold", 257},
                                {"COL3", "Montant", "", "0|32|label:left", 200},
                                {"COL4", "Date", "System.DateTime", "200|32|cadrage:right", 177},
                                {"COL5", "Etat", "", "0|64|font:italic|color:2E7D32", 377}};
    auto c = plain(QStringLiteral("hist_sv"), QStringLiteral("Historique du client ") + customer, 8, [](int i) {
        return QStringList{QStringLiteral("OT%1").arg(25000 + i * 17), QStringLiteral("Livraison"),
                           QStringLiteral("%1,00 €").arg(320 + i * 45),
                           QDate(2026, 10, 2).addDays(i * 6).toString(Qt::ISODate), QStringLiteral("Livré")};
    }, columns);
    // plain() has set "liste", with which the places given in the formats above would not be used.
    c->type = QStringLiteral("suivi");
    return c;
}

// The fields are used according to the type: fenProg is a program for "suivi" but the target
// itself for "navigate", and mesContenu carries the parameters of the list to open.
amf::Value command(const QString &type, const QString &fenProg = QString(), const QString &fenMod = QString(),
                   const QString &mesContenu = QString())
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->fenProg = fenProg;
    c->fenMod = fenMod;
    c->mesContenu = mesContenu;
    return amf::Value(c);
}

// Turns a launched process into commands and changes no data: a deleted record is still there when
// the list is next requested. The tests depend on their order, F2 by type first, then the known
// values, then the general message.
amf::Value traitement(const Client_Suivi_Traitement &request)
{
    auto r = RemoteObjectFactory::serveur_reponse();
    // Taken from the first record only, whatever the number selected; it stays empty when nothing
    // is selected or the entry is of another class.
    QString recid;
    if (request.enregistrements && !request.enregistrements->dense.isEmpty()) {
        if (auto grid = request.enregistrements->dense.first().as<Client_Enregistrement_Grid>())
            recid = grid->recid;
    }
    QList<amf::Value> commandes;
    if (request.type == QLatin1String("F2")) {
        commandes.append(command(QStringLiteral("suivi"), QStringLiteral("hist_sv"), QStringLiteral("LST"), recid));
    } else if (request.valeur == QLatin1String("FICHE") || request.valeur == QLatin1String("AFFECTER")) {
        // For FICHE on the record 1000 this opens clt_maj with the id 1000 and the key EXE-1000;
        // AFFECTER differs only in the program. command() has no parameters for the state, the
        // record and the key, so the object is filled here.
        auto c = RemoteObjectFactory::serveur_command_content();
        c->type = QStringLiteral("fenetre");
        c->fenProg = request.valeur == QLatin1String("FICHE") ? QStringLiteral("clt_maj") : QStringLiteral("otv_affect");
        c->fenMod = QStringLiteral("MOB");
        c->fenEtat = QStringLiteral("M");
        c->fenRecId = recid;
        c->exeCle = QStringLiteral("EXE-") + recid;
        commandes.append(amf::Value(c));
    } else if (request.valeur == QLatin1String("SITE")) {
        commandes.append(command(QStringLiteral("navigate"), QStringLiteral("https://www.example.com/clients/") + recid));
    } else if (request.valeur == QLatin1String("PLAN")) {
        // RPT is left out on purpose of the message branch, so it gets a response whose command
        // list is empty.
        commandes.append(command(QStringLiteral("navigateCrypted"), QStringLiteral("plan"), recid));
    } else if (request.type != QLatin1String("RPT")) {
        auto m = RemoteObjectFactory::serveur_command_content();
        m->type = QStringLiteral("message");
        m->mesType = QStringLiteral("I");
        m->mesTitre = QStringLiteral("Traitement");
        // The count covers all the selected rows, unlike recid: BLOQUER on three rows says "sur 3
        // ligne(s)". Without a selection it is 0.
        m->mesContenu = request.type == QLatin1String("DEL")
            ? QStringLiteral("L'enregistrement %1 est supprimé.").arg(recid)
            : QStringLiteral("Le traitement %1 a été lancé sur %2 ligne(s).")
                  .arg(request.valeur)
                  .arg(request.enregistrements ? request.enregistrements->dense.size() : 0);
        commandes.append(amf::Value(m));
    }
    r->commandes = amf::makeList(commandes);
    return amf::Value(r);
}

} // namespace

// Names exactly the operations that answer() has a branch for; a new one has to be added in both
// places.
bool SampleLists::handles(const QString &operation)
{
    return operation == QLatin1String("suiviGetSuivi") || operation == QLatin1String("suiviTraitement")
        || operation == QLatin1String("getCryptedUrl") || operation == QLatin1String("getCryptedUrlImage");
}

// Only the customers use the model id and only the history uses the parameters. Request filters
// are not applied here, so a direct caller such as SampleForms gets every customer.
amf::Ptr<Serveur_Suivi_Content> SampleLists::list(const QString &program, const QString &modelId,
                                                         const QString &parameters)
{
    // Case and suffix are dropped for the comparison: "FA_SV.W" becomes "fa_sv".
    const QString p = program.toLower().section(QLatin1Char('.'), 0, 0);
    if (p == QLatin1String("clt_sv"))
        return customers(modelId);
    if (p == QLatin1String("otv_n") || p == QLatin1String("otv_tr"))
        return orders(program);
    if (p == QLatin1String("fa_sv"))
        return invoices();
    // All three names give the same staff list, which calls itself salaries_sv in each case.
    if (p == QLatin1String("salaries_sv") || p == QLatin1String("usr_sv") || p == QLatin1String("tiers_sv"))
        return staff();
    if (p == QLatin1String("not_sv"))
        return notifications();
    if (p == QLatin1String("hist_sv"))
        return history(parameters);
    // An unknown program gets an empty list and no fault. The empty function is accepted because a
    // count of 0 means it is never called.
    auto empty = plain(p, QStringLiteral("Liste"), 0, {});
    return empty;
}

// The user is argument 0, so requests are read from 1. value() gives a default value when the list
// is too short; for the list and the process it then fails to decode and sets the fault, with the
// result untouched.
bool SampleLists::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                         QString *fault)
{
    if (operation == QLatin1String("suiviGetSuivi")) {
        const auto request = arguments.value(1).as<Client_Suivi_Config>();
        if (!request) {
            *fault = QStringLiteral("suiviGetSuivi attend une demande de liste");
            return false;
        }
        *result = amf::Value(list(request->sProg, request->sMod, request->sParametres));
        return true;
    }
    if (operation == QLatin1String("suiviTraitement")) {
        const auto request = arguments.value(1).as<Client_Suivi_Traitement>();
        if (!request) {
            *fault = QStringLiteral("suiviTraitement attend une demande de traitement");
            return false;
        }
        *result = traitement(*request);
        return true;
    }
    // The document is read from argument 2 here, while getCryptedUrlImage takes argument 1.
    // Neither sets a fault.
    if (operation == QLatin1String("getCryptedUrl")) {
        *result = amf::Value(QStringLiteral("https://www.example.com/documents/") + arguments.value(2).toString());
        return true;
    }
    if (operation == QLatin1String("getCryptedUrlImage")) {
        *result = amf::Value(QStringLiteral("https://www.example.com/plans/") + arguments.value(1).toString());
        return true;
    }
    // The fault is not set for an unknown operation, so handles() has to be asked beforehand.
    return false;
}
