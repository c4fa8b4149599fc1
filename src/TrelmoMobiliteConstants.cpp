/*
 * Exposes three build macros as texts and derives the platform name, mock mode and record family
 * by comparing them. No default is assumed: a missing macro stops the build.
 */
#include "TrelmoMobiliteConstants.h"

#include <QtGlobal>

#if defined(Q_OS_IOS)
#include <sys/utsname.h>
#include <cstring>
#endif

#ifndef TRELMO_EDITION
#error "TRELMO_EDITION must be defined by the build"
#endif
#ifndef TRELMO_LAUNCH_MODE
#error "TRELMO_LAUNCH_MODE must be defined by the build"
#endif
#ifndef TRELMO_APP_VERSION
#error "TRELMO_APP_VERSION must be defined by the build"
#endif

QString TrelmoMobiliteConstants::VERSION_SAAS()
{
    return QStringLiteral("SaaS");
}

QString TrelmoMobiliteConstants::VERSION_V14()
{
    return QStringLiteral("V14");
}

QString TrelmoMobiliteConstants::VERSION_LOCALE()
{
    return QStringLiteral("Local");
}

QString TrelmoMobiliteConstants::VERSION()
{
    // The macro must be a quoted string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(TRELMO_EDITION);
}

QString TrelmoMobiliteConstants::PLATEFORMESAAS()
{
    return QStringLiteral("Smartphone");
}

QString TrelmoMobiliteConstants::PLATEFORMEV14()
{
    return QStringLiteral("Mobile");
}

QString TrelmoMobiliteConstants::plateforme()
{
    // Any edition other than SaaS, Local included, gives "Mobile".
    return VERSION() == VERSION_SAAS() ? PLATEFORMESAAS() : PLATEFORMEV14();
}

QString TrelmoMobiliteConstants::LaunchMode()
{
    return QStringLiteral(TRELMO_LAUNCH_MODE);
}

bool TrelmoMobiliteConstants::isMock()
{
    const QString mode = LaunchMode();
    // The comparison is exact, so "debug" in lower case would not count as mock.
    return mode == QLatin1String("Debug") || mode == QLatin1String("DebugAir");
}

QString TrelmoMobiliteConstants::device()
{
    // Worked out on the first call and reused afterwards.
    static const QString kind = [] {
        QString k;
#if defined(Q_OS_IOS)
        k = QStringLiteral("IOS");
        // An iPad is also iOS; its hardware model says which it is.
        utsname u;
        // "iPad13,4" matches on its first four characters; "iPhone14,5" does not and stays IOS, as
        // it does when uname fails.
        if (uname(&u) == 0 && std::strncmp(u.machine, "iPad", 4) == 0)
            k = QStringLiteral("IPad");
#elif defined(Q_OS_ANDROID)
        k = QStringLiteral("Android");
#endif
        return k;
    }();
    return kind;
}

QString TrelmoMobiliteConstants::versionNumber()
{
    return QStringLiteral(TRELMO_APP_VERSION);
}

bool TrelmoMobiliteConstants::isV14Family()
{
    // Local is not in this family, although plateforme() gives it the same text as V14.
    return VERSION() == VERSION_V14();
}
