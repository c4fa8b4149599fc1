#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

// One field of a record form's layout.
class Serveur_Composant : public amf::RecordOf<Serveur_Composant>
{
public:
    QString champ;
    QString champNom;
    QString objet;
    QString type;
    std::int32_t crc = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool serveur = false;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Composant &other);

    static const amf::FieldTable &table();
};
