/*
 * Plays the server's side of the remote operations with fixed data. A login through connexion()
 * hands out a user with a constant session id, and answer() wants that user back as the first
 * argument of every other operation. After this check answer() passes the call to the first sample
 * helper that claims it, or handles it here by raising a counter. The menu and tile tables are
 * turned into AMF objects and XML on each request. Counters and the helpers held as members keep
 * their state between calls.
 */
#include "SampleCompany.h"
#include "SampleForms.h"

#include "SampleListTools.h"
#include "SampleLists.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/User.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Object.h"

#include <QXmlStreamWriter>

namespace {

// Written into the user by connexion() and compared by isLoggedInUser(). As it is constant, a
// client that logged in before a restart of the server is still recognised after it.
const QString kSessionId = QStringLiteral("dev-session-1");

// One row of the flat menu table. The tree exists only through parent, which holds the id of
// another row, or 0 at the top level: entry 9 is under 8, which is under 6, which is under 0. Ids
// must stay unique, but they need not follow the order of the table, as 19 between 5 and 6 shows.
struct MenuItem
{
    int id;
    int parent;
    const char *title;
    const char *kind;
    const char *program;
    const char *button;
};

// A menu of three levels with every kind of entry the menu screen knows, a
// heading without title whose children stand in its place, and a hidden
// branch.
const MenuItem kMenu[] = {
    {1, 0, "Suivis", "", "", ""},
    {2, 1, "Clients", "LST", "clt_sv.w", ""},
    {3, 1, "Ordres de transport", "MSUIVI", "otv_n.w", ""},
    {4, 1, "Tracking", "LST", "otv_tr.w", ""},
    {5, 1, "Factures", "LSTFOR", "FACT|fa_sv|TOUTES", ""},
    // The right that the home screen's "Factures" tile asks for.
    {19, 1, "Toutes les factures", "LST", "fa_sv.w", ""},
    {6, 0, "Saisie", "", "", ""},
    {7, 6, "Nouvel ordre", "MAJVAR", "otv_saisie.w", ""},
    {8, 6, "Traitements", "", "", ""},
    {9, 8, "Clôturer la journée", "TRT|CLOTURE", "", ""},
    {10, 8, "Relancer les factures", "TRT|RELANCE|FA", "", ""},
    {11, 0, "", "", "", ""},
    {12, 11, "Salariés", "LST", "salaries_sv.w", ""},
    {13, 0, "Outils", "", "", ""},
    {14, 13, "A propos", "FRONTAL", "about", ""},
    {15, 13, "Configuration", "FRONTAL", "config", ""},
    {16, 13, "Aide", "FRONTAL", "Aide_trs", ""},
    {17, 13, "Administration", "LST", "adm_sv.w", "4"},
    {18, 17, "Utilisateurs", "LST", "usr_sv.w", ""},
};

// A null program or model means that carouselXml() leaves the attribute out, whereas the menu
// table uses empty texts for fields without a value.
struct Tile
{
    const char *label;
    const char *image;
    const char *type;
    const char *program;
    const char *model;
};

// The last tile asks for a right that the sample user does not have, so the
// home screen drops it.
const Tile kTiles[] = {
    {"Ordres", "ordre", "ordres", "otv_n", "MOB"},
    {"Tracking", "tracking", "tracking", "otv_tr", "MOB"},
    {"Clients", "tieraction", "clients", "clt_sv", "MOB"},
    {"Factures", "factures", "factures", "fa_sv", "MOB"},
    {"Salariés", "salaries", "salaries", "salaries_sv", nullptr},
    {"Notifications", "notifications", "notification", "not_sv", nullptr},
    {"Menu", "accueil_menu", "menu", nullptr, nullptr},
    {"Statistiques", "tableau", "stats", "otv_n", nullptr},
    {"Tiers", "tiers", "tiers", "tiers_sv", nullptr},
    {"Flashage libre", "package", "Flashage", "otv_n", nullptr},
};

amf::Value pairValue(const QString &cle, const QString &valeur)
{
    auto p = RemoteObjectFactory::pair();
    p->cle = cle;
    p->valeur = valeur;
    return amf::Value(p);
}

// Builds a command for the client to carry out, with the message to show. The message type is
// fixed to "E", so this suits refusals such as the one in connexion().
amf::Value command(const QString &type, const QString &titre, const QString &contenu)
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->mesType = QStringLiteral("E");
    c->mesTitre = titre;
    c->mesContenu = contenu;
    return amf::Value(c);
}

} // namespace

SampleCompany::SampleCompany()
    : SampleCompany(Account())
{
}

SampleCompany::SampleCompany(Account account)
    : m_account(std::move(account))
{
}

// Gives a bare element without an XML declaration, since it travels as text inside a profile
// string and not as a document of its own.
QString SampleCompany::configurationXml()
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("Configuration"));
    w.writeStartElement(QStringLiteral("ModuleColisage"));
    w.writeTextElement(QStringLiteral("Actif"), QStringLiteral("true"));
    w.writeTextElement(QStringLiteral("Libelle"), QStringLiteral("Flashage colis"));
    w.writeTextElement(QStringLiteral("SendMode"), QStringLiteral("ENVOI"));
    w.writeTextElement(QStringLiteral("ReceiveMode"), QStringLiteral("RECEPTION"));
    w.writeTextElement(QStringLiteral("ConditionVisibiliteCode"), QStringLiteral("12"));
    w.writeTextElement(QStringLiteral("AttachedSuivi"), QStringLiteral("otv_n.w"));
    w.writeTextElement(QStringLiteral("DelayMinutesBeforeSending"), QStringLiteral("15"));
    w.writeTextElement(QStringLiteral("HideMissionAScanner"), QStringLiteral("false"));
    w.writeTextElement(QStringLiteral("DelayDistanceBeforeSending"), QStringLiteral("200"));
    w.writeStartElement(QStringLiteral("Anomalies"));
    // The colours come in two notations on purpose of coverage: hexadecimal with 0x, and plain
    // decimal, where 16711680 equals 0xFF0000 and 10066329 equals 0x999999. Whoever reads them has
    // to accept both.
    const struct { const char *code, *label, *color; } events[] = {
        {"OK", "Colis conforme", "0x97D700"},
        {"AV", "Colis avarié", "16711680"},
        {"MQ", "Colis manquant", "0xFFA500"},
        {"RF", "Colis refus\u00e9", "0x3399FF"},
        {"RT", "Retour exp\u00e9diteur", "10066329"},
    };
    for (const auto &e : events) {
        w.writeStartElement(QStringLiteral("Anomalie"));
        w.writeTextElement(QStringLiteral("Code"), QString::fromUtf8(e.code));
        w.writeTextElement(QStringLiteral("Libelle"), QString::fromUtf8(e.label));
        w.writeTextElement(QStringLiteral("Color"), QString::fromUtf8(e.color));
        w.writeEndElement();
    }
    // Each call closes the innermost open element, so these three must match the nesting above.
    w.writeEndElement(); // Anomalies
    w.writeEndElement(); // ModuleColisage
    w.writeEndElement(); // Configuration
    return xml;
}

// The result is binary AMF3, not text. connexion() encodes it as Base64 before putting it into a
// profile string.
QByteArray SampleCompany::configModelesAmf()
{
    // An anonymous dynamic object: the form a server's dictionary takes.
    auto map = amf::make<amf::GenericObject>();
    // AMF3 lets only a dynamic object carry members that its class does not declare, and this
    // object has no class that declares any.
    map->setDynamic(true);
    map->setExtraMember(QStringLiteral("OTV_N-"), amf::Value(QStringLiteral("MOB")));
    map->setExtraMember(QStringLiteral("FA_SV-"), amf::Value(QStringLiteral("MOBFAC")));
    map->setExtraMember(QStringLiteral("OTV_SAISIE-"), amf::Value(QStringLiteral("SAISIE")));
    return amf::encodeAmf3(amf::Value(amf::ObjectPtr(map)));
}

// A refused login is still a normal result: it holds a "deconnect" command and returns before a
// user or menu is set. answer() therefore reports success for it, and the gateway sends no fault.
amf::Value SampleCompany::connexion(const amf::Value &request) const
{
    auto result = RemoteObjectFactory::serveur_connexion_result();
    // The null test comes first because the fields are read through c. The comparisons are exact
    // and case-sensitive, so "Demo" does not match the login "demo". Whichever field differs, the
    // client gets the same message.
    const auto c = RemoteObjectFactory::client_connexion(request);
    if (!c || c->login != m_account.login || c->password != m_account.password
        || c->numeroVisuelClient != m_account.client) {
        result->commandes = amf::makeList({command(QStringLiteral("deconnect"), QStringLiteral("Connexion"),
                                                   QStringLiteral("Identifiant, mot de passe ou numéro client incorrect."))});
        return amf::Value(result);
    }

    auto user = amf::make<User>();
    user->userId = QStringLiteral("DEMO01");
    user->sessionId = kSessionId;
    user->userDb = QStringLiteral("demo");
    user->skProg = QStringLiteral("dremo_s");
    user->setUserName(QStringLiteral("Dominique Démo"));
    user->langue = QStringLiteral("fr");
    user->numClient = m_account.client;
    user->setSociete(QStringLiteral("Transports Démo"));
    user->version = QStringLiteral("9.4");
    result->setUtilisateur(user);

    QList<amf::Value> menus;
    // Rows are sent flat and in table order, and the receiver rebuilds the tree from MenuId and
    // MenParent. The table's texts are UTF-8, so fromUtf8 is needed to keep accents such as in
    // "Salariés".
    for (const MenuItem &m : kMenu) {
        auto item = RemoteObjectFactory::serveur_menu();
        item->MenuId = m.id;
        item->MenParent = m.parent;
        item->MenTitre = QString::fromUtf8(m.title);
        item->MenType = QString::fromUtf8(m.kind);
        item->MenProg = QString::fromUtf8(m.program);
        item->MenButton = QString::fromUtf8(m.button);
        menus.append(amf::Value(item));
    }
    auto menu = RemoteObjectFactory::serveur_menu_result();
    menu->crc = QStringLiteral("4711");
    menu->menus = amf::makeList(menus);
    result->setMenu(menu);

    // Base64 is plain ASCII, so fromLatin1 turns it into a QString without loss. The favorites
    // entry is present but has no value.
    result->profileStrings = amf::makeList({
        pairValue(QStringLiteral("configModeles"), QString::fromLatin1(configModelesAmf().toBase64())),
        pairValue(QStringLiteral("configuration"), configurationXml()),
        pairValue(QStringLiteral("favorites"), QString()),
    });
    result->labelsDynamiques = amf::makeList({
        pairValue(QStringLiteral("%DEVISE"), QStringLiteral("€")),
        pairValue(QStringLiteral("%Societe"), QStringLiteral("Transports Démo")),
    });
    result->modelesClient = amf::makeList({pairValue(QStringLiteral("CLT_SV.W"), QStringLiteral("MOB"))});
    // An accepted login has an empty command list, in contrast to the refusal above.
    result->commandes = amf::makeList();
    return amf::Value(result);
}

// A value that is not a User gives a null pointer and is refused. Otherwise only the session id
// decides, not the name or client number.
bool SampleCompany::isLoggedInUser(const amf::Value &user) const
{
    const auto o = user.as<User>();
    return o && o->sessionId == kSessionId;
}

// The result is reset to null first, so operations that merely count can return true without
// setting it. The order of the tests below matters, because the first one that matches takes the
// call.
bool SampleCompany::answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                           QString *fault)
{
    *result = amf::Value::null();
    // Stands before the session check, since a client has no user to show until this call
    // succeeds. Its single argument is the login request itself.
    if (operation == QLatin1String("connexion")) {
        if (arguments.size() != 1) {
            *fault = QStringLiteral("connexion attend une demande de connexion");
            return false;
        }
        *result = connexion(arguments.first());
        return true;
    }
    // The empty test must come first, because first() may not be called on an empty list.
    if (arguments.isEmpty() || !isLoggedInUser(arguments.first())) {
        *fault = QStringLiteral("Session inconnue");
        return false;
    }
    // The two list helpers receive the full arguments, with the user still at index 0. The form
    // helpers further down get mid(1), so their index 0 is the argument after the user.
    if (SampleListTools::handles(operation))
        return SampleListTools::answer(operation, arguments, result, fault);
    if (SampleLists::handles(operation))
        return SampleLists::answer(operation, arguments, result, fault);
    if (operation == QLatin1String("deconnexion")) {
        ++m_disconnections;
        return true;
    }
    if (operation == QLatin1String("acceptDisclaimer")) {
        ++m_acceptedDisclaimers;
        return true;
    }
    // Entry forms and form records claim a call by its arguments as well as its operation, whereas
    // SampleForms looks at the operation alone. They are asked first, or SampleForms could take
    // calls meant for them.
    if (SampleEntryForms::handles(operation, arguments.mid(1)))
        return m_entryForms.answer(operation, arguments.mid(1), result, fault);
    if (SampleFormRecords::handles(operation, arguments.mid(1)))
        return m_records.answer(operation, arguments.mid(1), result, fault);
    if (SampleForms::handles(operation)) {
        // The outcome is kept in a variable because complete() must run after the form answer
        // exists and before returning. It receives the same result pointer and is called even when
        // the form answer failed.
        const bool answered = m_forms.answer(operation, arguments.mid(1), result, fault);
        m_records.complete(operation, arguments.mid(1), result);
        return answered;
    }
    if (operation == QLatin1String("sendCommand")) {
        // The command is only counted, not carried out; the client gets a freshly created response
        // object.
        ++m_commandsReceived;
        *result = amf::Value(RemoteObjectFactory::serveur_reponse());
        return true;
    }
    // Like the list helpers, the missions get the arguments with the user included.
    if (operation == QLatin1String("sendDataPair"))
        return m_missions.answer(arguments, result, fault);
    *fault = QStringLiteral("Opération non disponible sur le serveur de développement : ") + operation;
    // Reached when no branch claimed the operation. The fault text ends with its name, so the
    // client's message shows which one is not served.
    return false;
}

// Writing into a QByteArray makes QXmlStreamWriter produce UTF-8, which agrees with the charset
// that the tile routes announce.
QByteArray SampleCompany::carouselXml() const
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("menu"));
    for (const Tile &t : kTiles) {
        w.writeStartElement(QStringLiteral("menuitem"));
        w.writeAttribute(QStringLiteral("label"), QString::fromUtf8(t.label));
        w.writeAttribute(QStringLiteral("image"), QString::fromUtf8(t.image));
        w.writeAttribute(QStringLiteral("type"), QString::fromUtf8(t.type));
        // Optional attributes are left out, not written empty: "Statistiques" has prog but no mod,
        // and "Menu" has neither.
        if (t.program)
            w.writeAttribute(QStringLiteral("prog"), QString::fromUtf8(t.program));
        if (t.model)
            w.writeAttribute(QStringLiteral("mod"), QString::fromUtf8(t.model));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}
