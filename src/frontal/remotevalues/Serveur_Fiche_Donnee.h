#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The value of one field.
class Serveur_Fiche_Donnee : public amf::RecordOf<Serveur_Fiche_Donnee>
{
public:
    QString champ;
    QString valeur;
    QString tag;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Fiche_Donnee &other);

    static const amf::FieldTable &table();
};
