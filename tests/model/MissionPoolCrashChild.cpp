// Validates missions one after the other, each validation saving the pool,
// and reports on its output the key of every mission whose save completed.
// The crash test kills it at random moments.
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/SessionIdentity.h"
#include "model/FlashageConfiguration.h"
#include "model/Mission.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"
#include "platform/store/LocalStores.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

// Takes the store folder and the number of parcels per mission, and returns 2 when either is
// missing.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int parcels = QByteArray(argv[2]).toInt();

    store::LocalStores stores(folder, &RemoteClassRegistry::instance());
    MobileSharedObject::setStores(&stores);
    SessionIdentity::setUserCode(QStringLiteral("U"));
    SessionIdentity::setNumclient(QStringLiteral("C"));
    const auto event = std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Conforme"));
    MissionEnvironment::setAnomalies([event] { return QList<AnomaliePtr>{event}; });

    FlashageConfiguration config;
    MissionPoolManager pool(&config);
    // Drops every send, so no answer comes back; the crash test expects the stored missions to be
    // still pending.
    pool.setTransport([](auto &&...) {});
    pool.Load();

    const auto say = [](const QByteArray &line) {
        // Line and line end go out in one unbuffered write. Text waiting in a stdio buffer would
        // be lost with SIGKILL.
        const QByteArray out = line + '\n';
        (void)::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
    };
    say("ready");
    // Keys run from 1 without gaps, so the test can expect key i + 1 at position i.
    for (int key = 1; key < 1000000; ++key) {
        auto m = std::make_shared<Mission>(key);
        m->NomTier = QStringLiteral("Client %1").arg(key);
        for (int i = 1; i <= parcels; ++i) {
            auto c = std::make_shared<Colis>(key);
            c->setCodeColis(QStringLiteral("%1-%2").arg(key).arg(i));
            m->UpdateColis(c);
            m->PoserAnomalie(c->CodeColis(), event, QStringLiteral("ok"));
        }
        // The key is reported only after AddMission returns. Killed between the two, the store may
        // hold 8 missions while the output ends at 7, the one extra the test allows.
        pool.AddMission(m);
        say(QByteArray::number(key));
    }
    return 0;
}
