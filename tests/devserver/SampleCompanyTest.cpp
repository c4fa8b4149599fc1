/*
 * Checks the sample company directly, without server or window, by calling answer() with an
 * operation name and its arguments. The helpers build a login request, send it and read one
 * profile string from the result. The tests cover the content of a full session, a refused
 * password, the operations that need the user issued at login, and the tiles' XML. A refused
 * password is still a successful answer, whereas a bad call makes answer() return false.
 */
#include "SampleCompany.h"

#include "frontal/MenuEntry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/User.h"
#include "model/FlashageConfiguration.h"
#include "platform/amf/Codec.h"
#include "services/utilities/XMLTools.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

amf::Value loginRequest(const QString &login, const QString &password, const QString &client)
{
    auto c = RemoteObjectFactory::client_connexion();
    c->login = login;
    c->password = password;
    c->numeroVisuelClient = client;
    return amf::Value(c);
}

// Expects the call itself to succeed, for a refused password too. The fault text is printed if it
// does not, and callers check the returned pointer before use.
amf::Ptr<Serveur_Connexion_Result> login(SampleCompany &company, const amf::Value &request)
{
    amf::Value result;
    QString fault;
    EXPECT_TRUE(company.answer("connexion", {request}, &result, &fault)) << fault.toStdString();
    return RemoteObjectFactory::serveur_connexion_result(result);
}

// Gives the value of the first pair with this key. Entries that are not pairs are skipped, and a
// missing key gives an empty string.
QString profileString(const Serveur_Connexion_Result &answer, const QString &key)
{
    for (const amf::Value &v : answer.profileStrings->dense) {
        const auto p = RemoteObjectFactory::pair(v);
        if (p && p->cle == key)
            return p->valeur;
    }
    return QString();
}

} // namespace

TEST(SampleCompany, TheSampleUserGetsAWholeSession)
{
    SampleCompany company;
    const auto answer = login(company, loginRequest("demo", "DEMO", "DEMO"));
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->Utilisateur());
    EXPECT_FALSE(answer->Utilisateur()->userId.isEmpty());
    ASSERT_TRUE(answer->Menu());

    QList<MenuEntry::Item> items;
    for (const amf::Value &v : answer->Menu()->menus->dense) {
        const auto m = RemoteObjectFactory::serveur_menu(v);
        ASSERT_TRUE(m);
        items.append({m->MenuId, m->MenParent, m->MenTitre, m->MenType, m->MenProg, m->MenButton});
    }
    // The server sends a flat list in which each item names its parent; buildMenu() turns it into
    // entries that carry their depth.
    const QList<MenuEntry> menu = MenuEntry::buildMenu(items);
    int deepest = 0;
    QSet<QString> kinds;
    for (const MenuEntry &e : menu) {
        deepest = std::max(deepest, e.niv);
        // The kind is the part before the first bar, in capitals: "trt|abc" counts as "TRT". A
        // type without a bar is taken whole, and an empty one gives the empty kind, which the list
        // below expects as well.
        kinds.insert(e.mentype.section('|', 0, 0).toUpper());
    }
    EXPECT_GE(deepest, 2);
    for (const char *kind : {"", "LST", "MSUIVI", "LSTFOR", "MAJVAR", "FRONTAL", "TRT"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;

    // configModeles: Base64 of one AMF 3 map.
    const auto bytes = QByteArray::fromBase64Encoding(profileString(*answer, "configModeles").toLatin1());
    // Checked before the result is dereferenced; the same holds for the decoded map below.
    ASSERT_TRUE(bytes);
    const auto map = amf::decodeAmf3(*bytes);
    ASSERT_TRUE(map && map->isObject());

    // configuration: the scanning module switched on, with its events.
    const QVariantMap xml = XMLTools::StrXMLToObject(profileString(*answer, "configuration"));
    FlashageConfiguration config;
    // The module's settings lie two levels down in the parsed XML. A missing level gives an empty
    // map or value, and the checks below would then fail.
    config.LoadObjectConfiguration(xml.value("Configuration").toMap().value("ModuleColisage"));
    EXPECT_TRUE(config.Actif);
    EXPECT_EQ(config.AnomalieList.size(), 5);

    EXPECT_FALSE(answer->labelsDynamiques->dense.isEmpty());
}

// The refusal carries no user and a single command, whose type asks for a disconnection and whose
// text gives the reason.
TEST(SampleCompany, AWrongPasswordIsRefusedWithADisconnection)
{
    SampleCompany company;
    const auto answer = login(company, loginRequest("demo", "WRONG", "DEMO"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Utilisateur());
    ASSERT_TRUE(answer->commandes);
    ASSERT_EQ(answer->commandes->dense.size(), 1);
    const auto c = RemoteObjectFactory::serveur_command_content(answer->commandes->dense.first());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type, "deconnect");
    EXPECT_FALSE(c->mesContenu.isEmpty());
}

TEST(SampleCompany, SessionOperationsNeedTheIssuedUser)
{
    SampleCompany company;
    const auto answer = login(company, loginRequest("demo", "DEMO", "DEMO"));
    // The user object from the login is passed back as the first argument of the session
    // operations and serves as their proof of login.
    const amf::Value user(answer->Utilisateur());

    amf::Value result;
    QString fault;
    EXPECT_TRUE(company.answer("acceptDisclaimer", {user}, &result, &fault));
    // An empty list of commands is still one call, and the counter below goes up by one for it.
    EXPECT_TRUE(company.answer("sendCommand", {user, amf::Value(amf::makeList())}, &result, &fault));
    EXPECT_TRUE(result.isObject());
    EXPECT_TRUE(company.answer("deconnexion", {user}, &result, &fault));
    EXPECT_EQ(company.acceptedDisclaimers(), 1);
    EXPECT_EQ(company.commandsReceived(), 1);
    EXPECT_EQ(company.disconnections(), 1);

    // Three ways to be refused: no user, an operation that the company does not answer, and a
    // login without its argument.
    EXPECT_FALSE(company.answer("deconnexion", {amf::Value::null()}, &result, &fault));
    EXPECT_FALSE(company.answer("ficheGetFiche", {user}, &result, &fault));
    EXPECT_FALSE(fault.isEmpty());
    EXPECT_FALSE(company.answer("connexion", {}, &result, &fault));
}

TEST(SampleCompany, TilesAreMenuItemsWithTheirAttributes)
{
    SampleCompany company;
    QXmlStreamReader r(company.carouselXml());
    int tiles = 0;
    // The loop enters the root and then steps from tile to tile, as each tile is skipped whole
    // after its attributes are read. It stops at the root's closing tag.
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("menuitem")) {
            ++tiles;
            EXPECT_FALSE(r.attributes().value("label").isEmpty());
            EXPECT_FALSE(r.attributes().value("type").isEmpty());
            r.skipCurrentElement();
        }
    }
    // Malformed XML ends the loop in the same way as the normal end, so the error has to be
    // checked apart.
    EXPECT_FALSE(r.hasError());
    EXPECT_GE(tiles, 5);
}
