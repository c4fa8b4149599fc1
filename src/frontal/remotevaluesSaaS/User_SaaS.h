/*
 * Adds the application server's address fields and a cluster to the common user, by extending its
 * field table.
 */
#pragma once

#include "frontal/remotevalues/User.h"
#include "platform/amf/Record.h"

#include <QString>

// User as the SaaS and Local editions carry it.
class User_SaaS : public amf::RecordOf<User_SaaS, User>
{
public:
    QString appServerHost;
    QString appServerPort;
    QString appServerName;
    // Text here, while User_V14 holds a number under the same field name.
    QString cluster;

    static const amf::FieldTable &table()
    {
        // Starts from the common user's entries, so this table covers inherited and added fields.
        static const amf::FieldTable fields(User::table(), {
            amf::field("appServerHost", &User_SaaS::appServerHost),
            amf::field("appServerPort", &User_SaaS::appServerPort),
            amf::field("appServerName", &User_SaaS::appServerName),
            amf::field("cluster", &User_SaaS::cluster),
        });
        return fields;
    }
};
