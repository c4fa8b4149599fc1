// One scanned code on a mission of 2,000 parcels, as the scan component
// processes it: the match, the filter of the list, the counters and the
// draft written to the device before the input is cleared.

#include "ViewModel/ScanColisViewModel.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/SessionIdentity.h"
#include "frontal/TrelmoTextInput.h"
#include "model/FlashageConfiguration.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"
#include "platform/store/LocalStores.h"
#include "views/components/ScanColis.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Also the modulus of the scan loop, so each code typed there belongs to a parcel made in the
// setup.
constexpr int Parcels = 2000;

// Builds one mission in a saved pool and a shown scan component on top of it. The component comes
// last because its view model takes a raw pointer to the pool.
struct Scan
{
    Scan()
    {
        SessionIdentity::setUserCode(QStringLiteral("U"));
        SessionIdentity::setNumclient(QStringLiteral("C"));
        stores = std::make_unique<store::LocalStores>(dir.path(), &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
        // Must be filled before the parcel loop, which calls first() on it; that call is not valid
        // on an empty list.
        config.AnomalieList = {std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Conforme")),
                               std::make_shared<Anomalie>(QStringLiteral("LD"), QStringLiteral("Endommag\u00e9"))};
        MissionEnvironment::setAnomalies([this] { return config.AnomalieList; });
        MissionEnvironment::setPosition([] { return std::make_pair(45.7597, 4.8422); });
        pool = std::make_unique<MissionPoolManager>(&config);
        pool->setTransport([](auto &&...) {});
        pool->Load();
        auto m = std::make_shared<Mission>(501);
        m->NomTier = QStringLiteral("Transports Martin et Fils");
        for (int p = 0; p < Parcels; ++p) {
            auto c = std::make_shared<Colis>(501);
            c->CleColis = p + 1;
            // Parcel 7 becomes 0035 followed by 00000000000007. The timed loop builds its codes
            // with the same prefix and width, so change both together.
            c->setCodeColis(QStringLiteral("0035%1").arg(p, 14, 10, QLatin1Char('0')));
            c->setCodeRegroupement(QStringLiteral("G%1").arg(p / 10));
            m->UpdateColis(c);
            // Half scanned already, so the list and the draft are full.
            if (p % 2)
                m->PoserAnomalie(c->CodeColis(), config.AnomalieList.first(), QStringLiteral("RAS"));
        }
        m->ManageState();
        pool->MissionsPool.append(m);
        pool->Save();
        component = std::make_unique<ScanColis>(nullptr, &config);
        component->resize(480, 700);
        component->show();
        // 501 is the key given to the mission above; the view model receives only this key and the
        // pool, so the two numbers must agree.
        component->InitializeData(std::make_shared<ScanColisViewModel>(501, pool.get()));
    }
    ~Scan()
    {
        // Reverse of the setup: the component goes before the pool its view model points to, and
        // the registered stores pointer is cleared before the stores member is freed.
        component.reset();
        pool.reset();
        MobileSharedObject::setStores(nullptr);
        MissionEnvironment::reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
    FlashageConfiguration config;
    std::unique_ptr<MissionPoolManager> pool;
    std::unique_ptr<ScanColis> component;
};

void BM_ScanOneCodeOf2000(benchmark::State &state)
{
    // Local, unlike a shared fixture: whenever the library calls this function again to settle its
    // iteration count, scanning starts from a mission half scanned, and the setup stays untimed.
    Scan s;
    TrelmoTextInput *input = s.component->tiBarcode();
    // Multiplying by 7919 spreads the codes: i = 0, 1, 2 give parcels 0, 1919 and 1838. As 7919
    // has no common factor with 2,000, all the parcels are visited once before one comes round
    // again.
    int i = 0;
    for (auto _ : state) {
        // Codes all over the mission, each a change (scanned, then rescanned).
        input->setText(QStringLiteral("0035%1").arg((i++ * 7919) % Parcels, 14, 10, QLatin1Char('0')));
        // The key events are delivered before keyClick returns, so the field's direct handling of
        // Return is timed in this iteration. The text has to be set first.
        QTest::keyClick(input, Qt::Key_Return);
    }
    if (s.component->NbColisScan() < Parcels / 2)
        state.SkipWithError("codes were not scanned");
}
BENCHMARK(BM_ScanOneCodeOf2000)->Unit(benchmark::kMillisecond);

} // namespace
