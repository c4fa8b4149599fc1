#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The description of a multiple selection.
class Serveur_Selection_Multiple_Structure : public amf::RecordOf<Serveur_Selection_Multiple_Structure>
{
public:
    QString type;
    QString titre;
    QString colonnes;
    QString criteres;
    bool paginee = false;
    QString restrictionType;
    QString valeur;
    QString valeurSans;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Selection_Multiple_Structure &other);

    static const amf::FieldTable &table();
};
