// The mission pool at its heaviest: 1,000 validated missions of 50 scanned
// parcels. Saving writes the whole pool to its store; a pass with nothing due
// and nothing to purge (the 30 s tick) must stay cheap.

#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/SessionIdentity.h"
#include "model/FlashageConfiguration.h"
#include "model/Mission.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"
#include "platform/store/LocalStores.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The setup spaces its keys by 100 and its codes by 1,000 per mission, so Parcels must stay at 100
// or below or parcel keys of neighbouring missions would collide.
constexpr int Missions = 1000;
constexpr int Parcels = 50;

// Fills the pool that the benchmarks below work on. Members are destroyed in reverse order of
// declaration, so dir outlives the stores opened on its path, and config outlives the pool that
// was given its address.
struct Pool
{
    Pool()
    {
        SessionIdentity::setUserCode(QStringLiteral("U"));
        SessionIdentity::setNumclient(QStringLiteral("C"));
        stores = std::make_unique<store::LocalStores>(dir.path(), &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
        // The callback captures this and reads event at each call, so it must not be called once
        // the Pool is gone.
        MissionEnvironment::setAnomalies([this] { return QList<AnomaliePtr>{event}; });
        MissionEnvironment::setPosition([] { return std::make_pair(45.7597, 4.8422); });
        config.DelayBeforeSending = 15;
        pool = std::make_unique<MissionPoolManager>(&config);
        // Accepts whatever arguments it is called with and does nothing, so a mission handed to
        // the transport goes nowhere.
        pool->setTransport([](auto &&...) {});
        pool->Load();
        for (int k = 1; k <= Missions; ++k) {
            auto m = std::make_shared<Mission>(100000 + k);
            m->NomTier = QStringLiteral("Transports Martin et Fils");
            m->Adresse1 = QStringLiteral("12 rue de la République");
            m->Ville = QStringLiteral("Lyon");
            m->CodePostal = QStringLiteral("69002");
            m->TypeMission = QStringLiteral("CHGT");
            for (int p = 0; p < Parcels; ++p) {
                auto c = std::make_shared<Colis>(m->CleMission);
                c->CleColis = k * 100 + p;
                // Mission 1, parcel 0 gives 1000, padded to 14 digits: 0034 followed by
                // 00000000001000. Since p stays below 1,000, no two parcels of the pool share a
                // code.
                c->setCodeColis(QStringLiteral("0034%1").arg(qint64(k) * 1000 + p, 14, 10, QLatin1Char('0')));
                // Integer division makes five groups of ten: parcels 0 to 9 are G0, 40 to 49 are
                // G4.
                c->setCodeRegroupement(QStringLiteral("G%1").arg(p / 10));
                m->UpdateColis(c);
                m->PoserAnomalie(c->CodeColis(), event, QStringLiteral("RAS"));
            }
            pool->MissionsPool.append(m);
            m->IsProcessed = true;
            m->DateMissionProcessedTime = double(MissionEnvironment::nowMs());
            m->ManageState(QStringLiteral("PENDING"));
        }
        // Saved during setup, so the first write of the newly filled pool stays out of the timed
        // loops.
        pool->Save();
    }
    ~Pool()
    {
        // The pool goes while the stores are still registered. The shared pointer is cleared next,
        // because the stores themselves are freed only after this body, with the other members.
        pool.reset();
        MobileSharedObject::setStores(nullptr);
        MissionEnvironment::reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
    AnomaliePtr event = std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Conforme"));
    FlashageConfiguration config;
    std::unique_ptr<MissionPoolManager> pool;
};

// Built at the first call, which comes from inside a benchmark and so after main has created the
// application object. The benchmarks share this one instance: changes made by one are still there
// for the next.
Pool &pool()
{
    static Pool p;
    return p;
}

// The save of a validation or a reply: one mission changed.
void BM_SavePoolOneChanged(benchmark::State &state)
{
    Pool &p = pool();
    int i = 0;
    for (auto _ : state) {
        // Takes the missions in turn; the modulo returns to the first after the last, whatever
        // number of iterations the library picks.
        const MissionPtr &m = p.pool->MissionsPool.at(i++ % Missions);
        m->PoserAnomalie(m->ColisList().first()->CodeColis(), i % 2 ? nullptr : p.event, QStringLiteral("RAS"));
        benchmark::DoNotOptimize(p.pool->Save());
    }
}
BENCHMARK(BM_SavePoolOneChanged)->Unit(benchmark::kMillisecond);

// Every mission changed since the last save: the whole pool encoded again.
void BM_SavePoolAllChanged(benchmark::State &state)
{
    Pool &p = pool();
    for (auto _ : state) {
        // as_const keeps the loop from detaching the list; the missions behind the pointers can
        // still be changed.
        for (const MissionPtr &m : std::as_const(p.pool->MissionsPool))
            ++m->Tentatives;
        benchmark::DoNotOptimize(p.pool->Save());
    }
    // Counts parcels, not missions: 50,000 for each save.
    state.SetItemsProcessed(state.iterations() * Missions * Parcels);
}
BENCHMARK(BM_SavePoolAllChanged)->Unit(benchmark::kMillisecond);

void BM_PoolPass(benchmark::State &state)
{
    Pool &p = pool();
    for (auto _ : state)
        p.pool->ManageMissionsPool(false);
}
BENCHMARK(BM_PoolPass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
