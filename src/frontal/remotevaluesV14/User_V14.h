/*
 * Adds a numeric cluster to the common user, its table being the User entries followed by that
 * one.
 */
#pragma once

#include "frontal/remotevalues/User.h"
#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

// User as the V14 edition carries it.
class User_V14 : public amf::RecordOf<User_V14, User>
{
public:
    std::int32_t cluster = 0;

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(User::table(), {
            amf::field("cluster", &User_V14::cluster),
        });
        return fields;
    }
};
