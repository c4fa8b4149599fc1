#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <cstdint>

// The display model of a list.
class Serveur_Suivi_Modele : public amf::RecordOf<Serveur_Suivi_Modele>
{
public:
    QString modeleId;
    QString titre;
    QString champs;
    QString restrictionLabel;
    QString restrictionColonne;
    std::int32_t langue = 0;
    bool coloneEtat = false;
    QString tableName; // wire name "table" (table() is the field table)
    QString crc;
    QString modeListe;
    std::int32_t height = 0;
    QString rechProg;
    QString rechModele;
    QString enfantProg;
    amf::ArrayPtr structure;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Suivi_Modele &other);

    static const amf::FieldTable &table();
};
