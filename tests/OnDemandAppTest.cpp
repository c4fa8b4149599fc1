// The app built as it ships: the pieces that pull in Qt Charts, Qt
// Multimedia, Qt Positioning, Qt Network and the keychain are libraries
// beside the executable, loaded when first needed. This program is built the
// same way and lives beside them.

#include "DevServerRoadFixture.h"

#include "platform/ui/FirstFrameReport.h"
#include "plenor/fiche/PictureSource.h"
#include "services/utilities/GPSManager.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

namespace {

// Reads the kernel's list of files mapped into a process, 0 meaning this one. When the list cannot
// be opened the result is empty and so contains no library name.
QByteArray mapsOf(qint64 pid)
{
    QFile maps(pid ? QStringLiteral("/proc/%1/maps").arg(pid) : QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Tells whether a process is halted by a signal, from the state letter in its stat line. The
// program name stands in brackets and may hold spaces or brackets itself, so the search starts
// from the last one: in "12 (app) T 1" it is at 7 and the letter at 9.
bool stopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && line.mid(end + 2, 1) == "T";
}

// Looked for as parts of the mapped paths, so a version suffix after ".so" still matches.
const QList<QByteArray> kLaterLibraries = {
    "libQt6Charts.so",          "libQt6Multimedia.so",        "libQt6Positioning.so",
    "libqt6keychain.so",        "imageformats/libqjpeg.so",   "libtrelmo_stats_module.so",
    "libtrelmo_camera_module.so", "libtrelmo_positioning_module.so", "libplatform_keychain_module.so",
    "libQt6Network.so",         "libgssapi_krb5.so",          "libproxy.so",
    "libplatform_network_module.so",
};

// Runs the real executable as a child that reports its first frame and halts there, so its mapped
// files can be read at that exact point. It is then resumed to show that the keychain module does
// load later.
TEST(OnDemandAppTest, TheLoginFrameIsDrawnBeforeWhatLaterScreensNeedIsLoaded)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ui::FirstFrameReport::EnvironmentVariable), QStringLiteral("1"));
    // A temporary home with its own data and config folders gives the child a fresh profile,
    // whatever the account running the tests has stored.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setStandardErrorFile(QProcess::nullDevice());
    app.start(QStringLiteral(TRELMO_APP_EXECUTABLE), {});
    ASSERT_TRUE(app.waitForStarted());
    QByteArray out;
    // The line may arrive in pieces, so output is gathered until it is whole. Sixty seconds of
    // silence or the child's end also leaves the loop, and the assertion below then fails.
    while (!out.contains(ui::FirstFrameReport::Line) && app.waitForReadyRead(60000))
        out += app.readAllStandardOutput();
    ASSERT_TRUE(out.contains(ui::FirstFrameReport::Line));

    // Stopped at its first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped(app.processId()); }, 10000));
    const QByteArray atFirstFrame = mapsOf(app.processId());
    // Shows that the list was really read: an empty one would pass all the absence checks that
    // follow.
    EXPECT_TRUE(atFirstFrame.contains("libQt6Widgets.so"));
    for (const QByteArray &library : kLaterLibraries)
        EXPECT_FALSE(atFirstFrame.contains(library)) << library.constData();

    // Let go, it reads the remembered password from the keychain.
    ::kill(pid_t(app.processId()), SIGCONT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mapsOf(app.processId()).contains("libplatform_keychain_module.so"); },
                                30000));
    // Ended by force and waited for, so the child is gone before its temporary home is removed.
    app.kill();
    app.waitForFinished();
}

class OnDemandRoadTest : public devserver::SkinnedRoadTest
{
protected:
    void SetUp() override
    {
        // The dashboard asks its service at once: a refused port, not the
        // outside world.
        m_statsHost = qEnvironmentVariableIsSet(kStatsHost) ? std::optional(qgetenv(kStatsHost)) : std::nullopt;
        qputenv(kStatsHost, "127.0.0.1:1");
    }

    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        closeWindow();
        if (ctx)
            ctx->platForm = Platform(Platform::defaultRoot());
        // A variable that was unset is removed again rather than left empty, which is why the
        // saved value is optional.
        if (m_statsHost)
            qputenv(kStatsHost, *m_statsHost);
        else
            qunsetenv(kStatsHost);
    }

    static constexpr const char *kStatsHost = "TRELMO_HOST_STATS";
    std::optional<QByteArray> m_statsHost;
};

// One road, in the order a session meets them: each library is mapped only
// once asked for, and works.
TEST_F(OnDemandRoadTest, EachLibraryLoadsWhenFirstAskedForAndWorks)
{
    {
        SCOPED_TRACE("position service");
        GPSManager gps;
        // Libraries are looked up in this very process, so each absence check has to come before
        // the first use, and the blocks cannot be reordered freely.
        EXPECT_FALSE(mapsOf(0).contains("libQt6Positioning.so"));
        gps.setDebugPositionSource(GPSManager::nmeaReplay(GPSManager::simulatedLogPath()));
        gps.isActiveGeoloc = true;
        gps.initializeGeolocalisation();
        EXPECT_TRUE(mapsOf(0).contains("libtrelmo_positioning_module.so"));
        // Latitude stays 0 until the replayed log gives its first fix.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gps.Latitude() != 0; }, 10000));
        EXPECT_NEAR(gps.Longitude(), 4.8333, 1e-9);
        gps.stop();
    }
    {
        SCOPED_TRACE("picture source");
        EXPECT_FALSE(mapsOf(0).contains("libQt6Multimedia.so"));
        std::unique_ptr<PictureSource> source(PictureSource::create(nullptr));
        ASSERT_TRUE(source);
        EXPECT_STREQ(source->metaObject()->className(), "CameraPictureSource");
        EXPECT_TRUE(mapsOf(0).contains("libtrelmo_camera_module.so"));
    }
    {
        SCOPED_TRACE("network, then statistics");
        EXPECT_FALSE(mapsOf(0).contains("libplatform_network_module.so"));
        startLoggedIn(QStringLiteral("demo"));
        // A fatal assertion inside a helper only leaves the helper; without this check the test
        // would go on without a session.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(mapsOf(0).contains("libplatform_network_module.so"));
        // Logging in brings the network module but not the charts, which wait for the tile to be
        // tapped.
        EXPECT_FALSE(mapsOf(0).contains("libQt6Charts.so"));
        ASSERT_TRUE(tapTile(QStringLiteral("Statistiques")));
        ASSERT_TRUE(waitFor([&] { return active() && active()->objectName() == QLatin1String("StatistiquesView"); }));
        EXPECT_TRUE(mapsOf(0).contains("libtrelmo_stats_module.so"));
        EXPECT_TRUE(mapsOf(0).contains("libQt6Charts.so"));
    }
}

} // namespace
