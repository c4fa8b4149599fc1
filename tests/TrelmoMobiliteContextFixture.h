/*
 * Builds login answers in memory from the remote value classes and puts the shared context back to
 * a known state. The small builders wrap their objects in amf::Value, so their results can go
 * straight into answer() or amf::makeList. A map that has to travel as text goes through
 * anonymousMap and then base64Amf. The context is a singleton that outlives each test, so
 * resetSession has to run before a test fills it.
 */
#pragma once

// Login answers as a server sends them, and a context reset between tests.

#include "TrelmoMobiliteContext.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/User.h"
#include "model/FlashageConfiguration.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Object.h"
#include "platform/store/LocalStore.h"

#include <QString>

#include <memory>

namespace fixture {

inline amf::Value pair(const QString &cle, const QString &valeur)
{
    auto p = RemoteObjectFactory::pair();
    p->cle = cle;
    p->valeur = valeur;
    return amf::Value(p);
}

// The title and button are passed on as given, so a caller can make an untitled item or one with a
// button. The program follows the id: id 4 gives prog4.w.
inline amf::Value menuItem(int id, int parent, const QString &title, const QString &button = QString())
{
    auto m = RemoteObjectFactory::serveur_menu();
    m->MenuId = id;
    m->MenParent = parent;
    m->MenTitre = title;
    m->MenType = QStringLiteral("LST");
    m->MenProg = QStringLiteral("prog%1.w").arg(id);
    m->MenButton = button;
    return amf::Value(m);
}

inline amf::Value command(const QString &type, const QString &titre = QString(), const QString &contenu = QString())
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->mesTitre = titre;
    c->mesContenu = contenu;
    return amf::Value(c);
}

inline QString base64Amf(const amf::Value &v)
{
    return QString::fromLatin1(amf::encodeAmf3(v).toBase64());
}

inline amf::Value anonymousMap(const QList<QPair<QString, amf::Value>> &members)
{
    auto o = amf::make<amf::GenericObject>();
    o->setDynamic(true);
    for (const auto &[k, v] : members)
        o->setExtraMember(k, v);
    return amf::Value(amf::ObjectPtr(o));
}

// A complete answer of user U1, program key "dremo_s", with the given menu.
inline amf::Ptr<Serveur_Connexion_Result> answer(QList<amf::Value> menus = {})
{
    auto a = RemoteObjectFactory::serveur_connexion_result();
    auto user = amf::make<User>();
    user->userId = QStringLiteral("U1");
    user->skProg = QStringLiteral("dremo_s");
    // Differs from the C1 that the tests keep on the device, so a test can tell which of the two
    // numbers the context took.
    user->numClient = QStringLiteral("OTHER");
    user->setUserName(QStringLiteral("Utilisateur Un"));
    a->setUtilisateur(user);
    auto menu = RemoteObjectFactory::serveur_menu_result();
    menu->crc = QStringLiteral("42");
    menu->menus = amf::makeList(std::move(menus));
    a->setMenu(menu);
    // Empty lists, not null ones; a test that wants an absent list resets the pointer itself.
    a->profileStrings = amf::makeList();
    a->labelsDynamiques = amf::makeList();
    a->modelesClient = amf::makeList();
    a->commandes = amf::makeList();
    return a;
}

// Empties what a login and the device stores left behind.
inline void resetSession()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Only these four stores are emptied; a test that writes to another one has to clear it
    // itself.
    for (const char *name : {"login", "config", "configContexte_C1", "configContexte_DEMO"})
        TrelmoMobiliteContext::deviceStore(QString::fromLatin1(name))->clear();
    ctx->HasLoggedIn = false;
    ctx->purgeDictionaries();
    ctx->menuCollection.clear();
    // The scanning settings of a new configuration.
    FlashageConfiguration *flashage = ctx->FlashageConfig;
    // The configuration object stays and its fields are overwritten, so pointers to it remain
    // valid and no value of an earlier test is left in them.
    flashage->Actif = false;
    flashage->setLibelle(QStringLiteral("Flashage Libre"));
    flashage->SendMode.clear();
    flashage->ReceiveMode.clear();
    flashage->AttachedSuivi.clear();
    flashage->ConditionVisibiliteCode = 0;
    flashage->HideMissionAScanner = false;
    flashage->DelayBeforeSending = 15;
    flashage->DelayDistanceBeforeSending = 200;
    flashage->AnomalieList.clear();
}

} // namespace fixture
