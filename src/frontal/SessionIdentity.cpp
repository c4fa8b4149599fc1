#include "SessionIdentity.h"

namespace {

struct Identity
{
    QString userCode;
    QString numclient;
};

Identity &identity()
{
    static Identity current;
    return current;
}

} // namespace

QString SessionIdentity::userCode()
{
    return identity().userCode;
}

void SessionIdentity::setUserCode(const QString &userCode)
{
    identity().userCode = userCode;
}

QString SessionIdentity::numclient()
{
    return identity().numclient;
}

void SessionIdentity::setNumclient(const QString &numclient)
{
    identity().numclient = numclient;
}
