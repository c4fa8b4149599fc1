#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The login request.
class Client_Connexion : public amf::RecordOf<Client_Connexion>
{
public:
    QString login;
    QString password;
    QString numeroVisuelClient;
    QString crcMenu;
    QString profileStrings;
    QString version;
    QString type;
    QString browser;
    QString os;
    QString screen;
    QString plateforme;

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Connexion &other);

    static const amf::FieldTable &table();
};
