/*
 * Ties the eleven texts of a login request to their field names, and lets copy take its work from
 * that list alone.
 */
#include "Client_Connexion.h"

#include "frontal/remotevalues/RemoteValue.h"

void Client_Connexion::copy(const Client_Connexion &other)
{
    // The password has a row like the other texts, so after a copy the target holds it too and
    // both records must be treated as confidential.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Connexion::table()
{
    static const amf::FieldTable fields{
        amf::field("login", &Client_Connexion::login),
        amf::field("password", &Client_Connexion::password),
        amf::field("numeroVisuelClient", &Client_Connexion::numeroVisuelClient),
        amf::field("crcMenu", &Client_Connexion::crcMenu),
        amf::field("profileStrings", &Client_Connexion::profileStrings),
        amf::field("version", &Client_Connexion::version),
        amf::field("type", &Client_Connexion::type),
        amf::field("browser", &Client_Connexion::browser),
        amf::field("os", &Client_Connexion::os),
        amf::field("screen", &Client_Connexion::screen),
        amf::field("plateforme", &Client_Connexion::plateforme),
    };
    return fields;
}
