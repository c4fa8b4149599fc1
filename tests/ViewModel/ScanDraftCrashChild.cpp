// Opens the scan component on a mission of the pool, types three codes as a
// wedge scanner does, says "3" on its output and waits to be killed.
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
#include <QTest>

#include <cstdio>
#include <unistd.h>

// Takes the store folder and the mission key. Exits with 2 if an argument is missing and 3 if the
// pool has no such mission; otherwise it runs until killed.
int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is built, so this has to come first; no display is
    // then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int key = QByteArray(argv[2]).toInt();

    store::LocalStores stores(folder, &RemoteClassRegistry::instance());
    MobileSharedObject::setStores(&stores);
    // Drafts are kept per user, so the parent test must reopen the mission under this same
    // identity to find the scans.
    SessionIdentity::setUserCode(QStringLiteral("U"));
    SessionIdentity::setNumclient(QStringLiteral("C"));
    FlashageConfiguration config;
    config.AnomalieList = {std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Conforme"))};
    MissionEnvironment::setAnomalies([&config] { return config.AnomalieList; });

    MissionPoolManager pool(&config);
    // The transport does nothing, so no mission leaves the process.
    pool.setTransport([](auto &&...) {});
    pool.Load();
    if (!pool.missionOfKey(key))
        return 3;

    ScanColis scan(nullptr, &config);
    scan.show();
    scan.InitializeData(std::make_shared<ScanColisViewModel>(key, &pool));
    for (const char *code : {"P1", "P2", "P4"}) {
        QTest::keyClicks(scan.tiBarcode(), QString::fromLatin1(code));
        QTest::keyClick(scan.tiBarcode(), Qt::Key_Return);
    }
    // Written straight to the descriptor, with no stdio buffer that the kill would lose; the
    // newline ends the parent's readLine().
    const QByteArray out = QByteArray::number(scan.NbColisScan()) + '\n';
    (void)::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
    // pause() returns after a handled signal, hence the loop. No destructor runs, so only what
    // each scan already wrote survives.
    for (;;)
        ::pause();
}
