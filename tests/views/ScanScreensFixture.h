#pragma once

// The scanning screens over the session's pool: scan events configured, a
// fake road to the server that keeps the pool's calls, and the pool and the
// settings put back as they were afterwards.

#include "platform/amf/Ptr.h"
#include "ScreensFixture.h"

#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "model/Mission.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"

namespace screens {

class ScanScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        config = ctx->FlashageConfig;
        saved = {config->AnomalieList, config->libelle(), config->HideMissionAScanner, config->Actif,
                 config->DelayBeforeSending};
        config->AnomalieList = {ok, damaged};
        config->setLibelle(QStringLiteral("Flashage colis"));
        pool = ctx->MissionsPool;
        pool->MissionsPool.clear();
        // Every call is answered at once with an empty list of pairs, so that
        // no call stays under way after the test.
        pool->setTransport([this](const QList<amf::Ptr<Pair>> &pairs, const QString &,
                                  AMFProxy::ReponseCallback onResult, AMFProxy::FaultHandler) {
            sent.append(int(pairs.size()));
            sentPairs.append(pairs);
            auto reply = RemoteObjectFactory::serveur_reponse();
            reply->pairs = amf::makeList();
            onResult(reply);
        });
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        pool->MissionsPool.clear();
        pool->ManageMissionsPool();
        pool->setTransport(nullptr);
        config->AnomalieList = saved.events;
        config->setLibelle(saved.libelle);
        config->HideMissionAScanner = saved.hide;
        config->Actif = saved.actif;
        config->DelayBeforeSending = saved.delay;
    }

    // A row's mission of the pool, received and not validated.
    MissionPtr received(int key, const QStringList &codes)
    {
        auto m = std::make_shared<Mission>(key);
        m->CleVoyage = 12;
        m->NomTier = QStringLiteral("Transports Martin");
        m->Adresse1 = QStringLiteral("12 rue des Docks");
        m->CodePostal = QStringLiteral("69007");
        m->Ville = QStringLiteral("Lyon");
        m->TypeMission = QStringLiteral("CHGT");
        for (const QString &code : codes) {
            auto c = std::make_shared<Colis>(key);
            c->setCodeColis(code);
            m->UpdateColis(c);
        }
        m->ManageState();
        pool->MissionsPool.append(m);
        return m;
    }

    FlashageConfiguration *config = nullptr;
    MissionPoolManager *pool = nullptr;
    AnomaliePtr ok = std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Colis conforme"), 0x97D700);
    AnomaliePtr damaged = std::make_shared<Anomalie>(QStringLiteral("LD"), QStringLiteral("Colis endommagé"), 0xFF6060);
    QList<int> sent; // parcels per sending call
    QList<QList<amf::Ptr<Pair>>> sentPairs; // the pairs of each call
    struct
    {
        QList<AnomaliePtr> events;
        QString libelle;
        bool hide;
        bool actif;
        int delay;
    } saved;
};

} // namespace screens
