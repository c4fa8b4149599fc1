#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

// One column of a display model.
class Serveur_Suivi_Structure : public amf::RecordOf<Serveur_Suivi_Structure>
{
public:
    QString libelle;
    QString nom;
    std::int32_t width = 0;
    bool visible = false;
    bool isNumeric = false;
    QString type;
    QString format;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Suivi_Structure &other);

    static const amf::FieldTable &table();
};
