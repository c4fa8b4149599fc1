// The pool's store survives a crash at any moment: a child process validates
// and saves in a loop and is killed with SIGKILL at random moments; each time
// the store that is left reads back whole, with every mission whose save had
// completed.
#include "frontal/MissionsBuffer.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/SessionIdentity.h"
#include "model/MissionEnvironment.h"
#include "platform/store/LocalStores.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace {

constexpr int kRounds = 100;
constexpr int kParcels = 5;

TEST(MissionPoolCrashTest, EveryKillLeavesACompletePoolWithEverySavedMission)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto event = std::make_shared<Anomalie>(QStringLiteral("CC"), QStringLiteral("Conforme"));
    MissionEnvironment::Saved saved;
    MissionEnvironment::setAnomalies([event] { return QList<AnomaliePtr>{event}; });
    SessionIdentity::setUserCode(QStringLiteral("U"));
    SessionIdentity::setNumclient(QStringLiteral("C"));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(0, 40); // ms between the child's start of work and the kill

    int killedMidWay = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const QString folder = dir.filePath(QStringLiteral("round%1").arg(round));
        QProcess child;
        child.start(QStringLiteral(MISSION_POOL_CRASH_CHILD), {folder, QString::number(kParcels)});
        ASSERT_TRUE(child.waitForStarted(5000));
        QByteArray output;
        while (!output.contains("ready\n") && child.waitForReadyRead(5000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains("ready\n")) << child.readAllStandardError().toStdString();
        QThread::msleep(pause(random));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(5000));
        output += child.readAllStandardOutput();

        // The last key whose save was reported complete.
        int lastSaved = 0;
        const QList<QByteArray> lines = output.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) { // the last piece has no line end
            bool ok = false;
            const int key = lines.at(i).toInt(&ok);
            if (ok)
                lastSaved = key;
        }
        killedMidWay += lastSaved > 0 ? 1 : 0;

        store::LocalStores stores(folder, &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(&stores);
        MissionsBuffer buffer;
        bool unreadable = false;
        const auto pool = buffer.load(buffer.storeName(), &unreadable);
        MobileSharedObject::setStores(nullptr);
        ASSERT_FALSE(unreadable) << "torn store";
        if (lastSaved == 0 && !pool)
            continue; // killed before the first save
        ASSERT_TRUE(pool);
        ASSERT_GE(pool->size(), lastSaved);
        ASSERT_LE(pool->size(), lastSaved + 1) << "only the save under way may be missing from the output";
        for (int i = 0; i < pool->size(); ++i) {
            const MissionPtr &m = pool->at(i);
            ASSERT_EQ(m->CleMission, i + 1);
            EXPECT_EQ(m->NomTier, QStringLiteral("Client %1").arg(i + 1));
            EXPECT_EQ(m->State, Mission::STATE_PENDING);
            ASSERT_EQ(m->ColisList().size(), kParcels);
            EXPECT_EQ(m->NbScannedColis(), kParcels);
            EXPECT_EQ(m->ColisList().last()->CodeColis(), QStringLiteral("%1-%2").arg(i + 1).arg(kParcels));
        }
    }
    // Most kills must land while the child was saving, or the test proves little.
    EXPECT_GT(killedMidWay, kRounds / 2);
    SessionIdentity::setUserCode(QString());
    SessionIdentity::setNumclient(QString());
}

} // namespace
