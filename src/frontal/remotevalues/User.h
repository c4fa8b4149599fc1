#pragma once

#include "frontal/remotevalues/EventDispatcher.h"
#include "platform/amf/Record.h"

#include <QString>

// The identity of a login answer. It goes back to the server first in every
// later call, whole: extra members included.
class User : public amf::RecordOf<User>, public EventDispatcher
{
public:
    QString userId;
    QString sessionId;
    QString userDb;
    QString skProg;
    QString langue;
    QString numClient;
    bool consultation = false;
    bool admin = false;
    bool admclt = false;
    QString version;
    bool customClusterConfig = false;

    // Observable: a change emits a property-change event naming the field.
    QString userName() const { return m_userName; }
    void setUserName(const QString &value);
    QString societe() const { return m_societe; }
    void setSociete(const QString &value);

    // Fields by value; collections and byte arrays shared.
    void copy(const User &other);

    static const amf::FieldTable &table();

private:
    QString m_userName;
    QString m_societe;
};
