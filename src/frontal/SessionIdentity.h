#pragma once

#include <QString>

// Who is logged in, as the device caches need it. The session context sets
// both at each login (user code from the login answer, client number as the
// login screen keeps it); they stay after logout. Empty before any login.
class SessionIdentity
{
public:
    SessionIdentity() = delete;

    static QString userCode();
    static void setUserCode(const QString &userCode);

    static QString numclient();
    static void setNumclient(const QString &numclient);
};
