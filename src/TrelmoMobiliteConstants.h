#pragma once

#include <QString>

// The edition and launch-mode constants of a build. The session context
// derives from this class, so they read as TrelmoMobiliteContext::VERSION()
// and so on. Every value is fixed by the build (TRELMO_EDITION,
// TRELMO_LAUNCH_MODE) and never changes during a run.
class TrelmoMobiliteConstants
{
public:
    static QString VERSION_SAAS();
    static QString VERSION_V14();
    static QString VERSION_LOCALE();
    // The edition of the build: one of the three above.
    static QString VERSION();

    static QString PLATEFORMESAAS();
    static QString PLATEFORMEV14();
    // Sent as Client_Connexion.plateforme at login.
    static QString plateforme();

    // "Release", or a development mode: "Debug" or "DebugAir".
    static QString LaunchMode();
    static bool isMock();

    // "IOS", "Android", "IPad", or a null text on any other system.
    static QString device();

    // The application's version number, as its package declares it.
    static QString versionNumber();

    // The build's edition uses the _V14 record family (else the _SaaS one).
    static bool isV14Family();

protected:
    TrelmoMobiliteConstants() = default;
};
