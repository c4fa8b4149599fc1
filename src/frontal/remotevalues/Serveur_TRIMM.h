#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>

// The actions offered on a list or a record form.
class Serveur_TRIMM : public amf::RecordOf<Serveur_TRIMM>
{
public:
    amf::ArrayPtr traitements;
    amf::ArrayPtr traitementsMenu;
    amf::ArrayPtr f2;
    amf::ArrayPtr impressions;
    amf::ArrayPtr menus;
    amf::ArrayPtr modeles;
    amf::ArrayPtr traitementsContextuels;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_TRIMM &other);

    static const amf::FieldTable &table();
};
