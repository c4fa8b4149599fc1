#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>

class Serveur_Menu_Result : public amf::RecordOf<Serveur_Menu_Result>
{
public:
    QString crc;
    amf::ArrayPtr menus;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Menu_Result &other);

    static const amf::FieldTable &table();
};
