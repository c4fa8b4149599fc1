/*
 * Holds the table of the login identity and the two setters that report a change. copy() uses
 * both: the setters for the observable fields, then the table for the whole record.
 */
#include "User.h"

#include "frontal/remotevalues/RemoteValue.h"

void User::setUserName(const QString &value)
{
    changeProperty(QStringLiteral("userName"), m_userName, value);
}

void User::setSociete(const QString &value)
{
    changeProperty(QStringLiteral("societe"), m_societe, value);
}

void User::copy(const User &other)
{
    // Both setters run before copyFields, which has userName and societe in its table too. In the
    // other order the new values would already be in place and the setters would find nothing
    // changed.
    setUserName(other.m_userName);
    setSociete(other.m_societe);
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &User::table()
{
    // The editions' user classes start their own tables from this one, so an entry added here
    // reaches them too.
    static const amf::FieldTable fields{
        amf::field("userId", &User::userId),
        amf::field("sessionId", &User::sessionId),
        amf::field("userDb", &User::userDb),
        amf::field("skProg", &User::skProg),
        amf::field("userName", &User::m_userName),
        amf::field("langue", &User::langue),
        amf::field("numClient", &User::numClient),
        amf::field("consultation", &User::consultation),
        amf::field("admin", &User::admin),
        amf::field("admclt", &User::admclt),
        amf::field("societe", &User::m_societe),
        amf::field("version", &User::version),
        amf::field("customClusterConfig", &User::customClusterConfig),
    };
    return fields;
}
