/*
 * Checks how a root address is split into scheme, host, port and request path, which default root
 * an edition and launch mode lead to, and in what order a named setting is looked up. A table of
 * RootCase rows feeds one parameterised test, and the other tests stand alone. They share the
 * process environment and the settings that Platform keeps once read, so the settings test uses
 * keys of its own and puts the settings file variable back at its end. The last test ties the
 * edition constants to the macros of the build.
 */
#include "TrelmoMobiliteConstants.h"
#include "frontal/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RootCase
{
    const char *url;
    bool ssl;
    int port;
    QString dns; // empty: the second hosted platform
    // Empty when the expected path is to be built from the host, which only the row with the bare
    // scheme needs.
    QString path;
};

class PlatformRoots : public ::testing::TestWithParam<RootCase>
{};

TEST_P(PlatformRoots, ParsesSchemeHostAndPort)
{
    const RootCase &c = GetParam();
    const QString dns = c.dns.isEmpty() ? Platform::DNS_LYON2() : c.dns;
    const QString path = c.path.isEmpty() ? QStringLiteral("https://") + dns + QLatin1Char('/') : c.path;

    const Platform platform(QString::fromLatin1(c.url));
    EXPECT_EQ(platform.url(), QString::fromLatin1(c.url));
    EXPECT_EQ(platform.ssl(), c.ssl);
    EXPECT_EQ(platform.port(), c.port);
    EXPECT_EQ(platform.dns(), dns);
    EXPECT_EQ(platform.path(), path);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, PlatformRoots,
    ::testing::Values(RootCase{"https://h", true, 443, "h", "https://h/"},
                      RootCase{"https://h/", true, 443, "h", "https://h/"},
                      RootCase{"http://h:84/", false, 84, "h", "http://h:84/"},
                      RootCase{"http://h", false, 80, "h", "http://h/"},
                      RootCase{"http://h:80/", false, 80, "h", "http://h/"},
                      // A secure base never shows its port.
                      RootCase{"https://h:8443/", true, 8443, "h", "https://h/"},
                      // A development root on the loopback with a port of its own.
                      RootCase{"http://127.0.0.1:8080", false, 8080, "127.0.0.1",
                               "http://127.0.0.1:8080/"},
                      // The scheme alone leaves no host.
                      RootCase{"https://", true, 443, {}, {}}));

TEST(Platform, DefaultRootOfEachEditionAndLaunchMode)
{
    struct Case
    {
        QString edition;
        bool mock;
        bool ssl;
        int port;
        QString host;
    };
    // All mock rows expect this one host, whatever their edition.
    const QString dev = Platform::setting(QStringLiteral("HOST_DEV"));
    const Case cases[] = {
        {TrelmoMobiliteConstants::VERSION_SAAS(), false, true, 443, Platform::DNS_LYON()},
        {TrelmoMobiliteConstants::VERSION_V14(), false, true, 443,
         Platform::setting(QStringLiteral("HOST_V14"))},
        {TrelmoMobiliteConstants::VERSION_LOCALE(), false, false, 84,
         Platform::setting(QStringLiteral("HOST_LOCAL"))},
        {TrelmoMobiliteConstants::VERSION_SAAS(), true, false, 80, dev},
        {TrelmoMobiliteConstants::VERSION_V14(), true, false, 80, dev},
        {TrelmoMobiliteConstants::VERSION_LOCALE(), true, false, 80, dev},
    };
    for (const Case &c : cases) {
        // The rows share their assertions, so the trace is what tells which edition and mode
        // failed.
        SCOPED_TRACE(qPrintable(c.edition + (c.mock ? " mock" : "")));
        // With an empty host the comparison below would say nothing about the chosen root, so the
        // test stops here.
        ASSERT_FALSE(c.host.isEmpty());
        const Platform platform(Platform::defaultRoot(c.edition, c.mock));
        EXPECT_EQ(platform.ssl(), c.ssl);
        if (c.host.contains(QLatin1Char(':')))
            continue; // a development host given with its port
        EXPECT_EQ(platform.port(), c.port);
        EXPECT_EQ(platform.dns(), c.host);
    }
    // The SaaS root comes without a closing "/"; the others with one.
    EXPECT_FALSE(Platform::defaultRoot(TrelmoMobiliteConstants::VERSION_SAAS(), false).endsWith('/'));
    // Calling without arguments must be the same as passing the running build's own edition and
    // mock flag.
    EXPECT_EQ(Platform::defaultRoot(),
              Platform::defaultRoot(TrelmoMobiliteConstants::VERSION(), TrelmoMobiliteConstants::isMock()));
}

TEST(Platform, SettingsComeFromEnvironmentThenFileThenFallback)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("servers.ini"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[servers]\nTEST_FROM_FILE=file.example\nTEST_BOTH=file.example\n");
    // Closed before the first setting() call, so that the text has left the buffer and can be read
    // from the file.
    ini.close();

    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The end of the test uses this to unset it or to restore it.
    const QByteArray previous = qgetenv("TRELMO_SETTINGS_FILE");
    qputenv("TRELMO_SETTINGS_FILE", file.toLocal8Bit());
    // The variable is the setting's name behind the prefix TRELMO_. TEST_BOTH also stands in the
    // file, so reading "env.example:8080" shows that the environment wins.
    qputenv("TRELMO_TEST_BOTH", "env.example:8080");
    EXPECT_EQ(Platform::setting(QStringLiteral("TEST_FROM_FILE")), QStringLiteral("file.example"));
    EXPECT_EQ(Platform::setting(QStringLiteral("TEST_BOTH")), QStringLiteral("env.example:8080"));
    EXPECT_EQ(Platform::setting(QStringLiteral("TEST_NOWHERE"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    // Kept for the run.
    qunsetenv("TRELMO_TEST_BOTH");
    // The variable is gone and the file still says file.example, so this value can only come from
    // the earlier read.
    EXPECT_EQ(Platform::setting(QStringLiteral("TEST_BOTH")), QStringLiteral("env.example:8080"));
    if (previous.isNull())
        qunsetenv("TRELMO_SETTINGS_FILE");
    else
        qputenv("TRELMO_SETTINGS_FILE", previous);
}

TEST(TrelmoMobiliteConstants, FollowTheBuild)
{
    using C = TrelmoMobiliteConstants;
    EXPECT_EQ(C::VERSION(), QStringLiteral(TRELMO_EDITION));
    EXPECT_EQ(C::LaunchMode(), QStringLiteral(TRELMO_LAUNCH_MODE));
    const QString edition = C::VERSION();
    // Stops the test on an unknown edition, since the next check knows two outcomes: "Smartphone"
    // for SaaS and "Mobile" for the other two.
    ASSERT_TRUE(edition == C::VERSION_SAAS() || edition == C::VERSION_V14() || edition == C::VERSION_LOCALE());
    EXPECT_EQ(C::plateforme(), edition == "SaaS" ? QStringLiteral("Smartphone") : QStringLiteral("Mobile"));
    const QString mode = C::LaunchMode();
    // Mock mode follows from the launch mode text alone: "Debug" and "DebugAir" give true, and
    // other texts must give false.
    EXPECT_EQ(C::isMock(), mode == "Debug" || mode == "DebugAir");
    // A desktop system is no device kind: the login sends no os.
    EXPECT_TRUE(C::device().isNull());
    EXPECT_FALSE(C::versionNumber().isEmpty());
}

} // namespace
