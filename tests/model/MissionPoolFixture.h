/*
 * Drives a MissionPoolManager on simulated time over real stores in a temporary folder. Ticks move
 * the clock and run the pool, whose sends pile up in calls; a test then answers one through its
 * stored callbacks, with a reply made by the static builders. The pool is given the address of
 * config, and MobileSharedObject that of the stores, so both setup and teardown depend on their
 * order.
 */
#pragma once

#include "platform/amf/Ptr.h"
#include "MissionFixture.h"

#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/SessionIdentity.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "model/FlashageConfiguration.h"
#include "model/Mission.h"
#include "model/MissionPoolManager.h"
#include "platform/store/LocalStores.h"

#include <QTemporaryDir>

#include <memory>

// The pool with a fake road to the server: calls are kept until the test
// answers them. Stores live in a folder of the test's own; the identity is
// user "U", client "C".
class MissionPoolFixture : public MissionFixture
{
protected:
    // One send as the pool made it. Holding both callbacks lets a test choose when to answer, and
    // whether with a result or a fault.
    struct Call
    {
        QList<amf::Ptr<Pair>> pairs;
        QString mode;
        AMFProxy::ReponseCallback onResult;
        AMFProxy::FaultHandler onFault;
    };

    void SetUp() override
    {
        MissionFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        config.SendMode = "ENVOI";
        config.ReceiveMode = "RECEPTION";
        // Modes and identity are set before restart, because the pool loads at its end.
        login("U", "C");
        restart();
    }
    void TearDown() override
    {
        // The pool goes first, while its stores still exist. The shared pointer is cleared before
        // the stores are freed, or it would dangle.
        pool.reset();
        MobileSharedObject::setStores(nullptr);
        stores.reset();
        SessionIdentity::setUserCode(QString());
        SessionIdentity::setNumclient(QString());
    }

    static void login(const QString &user, const QString &client)
    {
        SessionIdentity::setUserCode(user);
        SessionIdentity::setNumclient(client);
    }

    // As a new run of the application: new stores and a new pool, loaded.
    void restart()
    {
        pool.reset();
        MobileSharedObject::setStores(nullptr);
        // The folder is the same at each restart, so what the previous pool saved is there for the
        // new one to load.
        stores = std::make_unique<store::LocalStores>(dir.filePath("stores"), &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
        pool = std::make_unique<MissionPoolManager>(&config);
        pool->setTransport([this](const QList<amf::Ptr<Pair>> &pairs, const QString &mode,
                                  AMFProxy::ReponseCallback onResult, AMFProxy::FaultHandler onFault) {
            calls.append({pairs, mode, std::move(onResult), std::move(onFault)});
        });
        // Cleared before Load, so calls of the earlier run are gone but one made during loading is
        // kept.
        calls.clear();
        pool->Load();
    }

    // A row's mission with n parcels P1..Pn, the first scanned.
    MissionPtr rowMission(int key, int parcels = 2)
    {
        auto m = std::make_shared<Mission>(key);
        for (int i = 1; i <= parcels; ++i) {
            auto c = std::make_shared<Colis>(key);
            c->setCodeColis(QStringLiteral("P%1").arg(i));
            m->UpdateColis(c);
        }
        // Only P1 gets an event; with the default of two parcels, P2 stays unscanned.
        m->PoserAnomalie("P1", ok);
        return m;
    }

    MissionPtr freeScan(const QString &code = "F1")
    {
        // No key and no parcel beforehand: the event is put on a code the mission does not yet
        // hold.
        auto m = std::make_shared<Mission>();
        m->PoserAnomalie(code, ok);
        return m;
    }

    void tick(int seconds = 30)
    {
        // The clock moves before the pool runs, so the pool sees the new time.
        now = now.addSecs(seconds);
        pool->ManageMissionsPool(false);
    }

    // Ticks until a call is made; the seconds waited, or -1.
    int ticksUntilCall(int limitSeconds)
    {
        // Counts in steps of 30 seconds, so a call due after 45 is reported as 60. A limit of 100
        // gives up after the tick at 90.
        const qsizetype before = calls.size();
        for (int waited = 30; waited <= limitSeconds; waited += 30) {
            tick();
            if (calls.size() > before)
                return waited;
        }
        return -1;
    }

    static amf::Ptr<Pair> pair(const QString &type, const QString &cle, const QString &valeur)
    {
        auto p = RemoteObjectFactory::pair();
        p->type = type;
        p->cle = cle;
        p->valeur = valeur;
        return p;
    }

    static amf::Ptr<Serveur_Reponse> reply(const QList<amf::Ptr<Pair>> &pairs,
                                                  const QList<amf::Ptr<Serveur_Command_Content>> &commands = {},
                                                  bool withPairs = true, bool withCommands = false)
    {
        auto r = RemoteObjectFactory::serveur_reponse();
        // A list that has entries is attached whatever its flag says; the flag matters only for an
        // empty one. By default an empty reply carries an empty pair list and leaves the commands
        // unset.
        if (withPairs || !pairs.isEmpty()) {
            r->pairs = amf::makeList();
            for (const auto &p : pairs)
                r->pairs->dense.append(amf::Value(p));
        }
        if (withCommands || !commands.isEmpty()) {
            r->commandes = amf::makeList();
            for (const auto &c : commands)
                r->commandes->dense.append(amf::Value(c));
        }
        return r;
    }

    static amf::Ptr<Serveur_Reponse> confirm(int key, const QString &keyword = "OK")
    {
        // confirm(7) gives one pair with cle "7" and valeur "OK".
        return reply({pair("MissionCallback", QString::number(key), keyword)});
    }

    static amf::Ptr<Serveur_Command_Content> command(const QString &type, const QString &sprog,
                                                            const QString &mesType = QString())
    {
        auto c = RemoteObjectFactory::serveur_command_content();
        c->type = type;
        c->sprog = sprog;
        c->mesType = mesType;
        return c;
    }

    QStringList keysOf(const Call &call) const
    {
        QStringList out;
        for (const auto &p : call.pairs)
            out << p->cle;
        return out;
    }

    // Members are destroyed in reverse order, so the pool goes before config and the stores, and
    // the folder last.
    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
    FlashageConfiguration config;
    std::unique_ptr<MissionPoolManager> pool;
    QList<Call> calls;
};
