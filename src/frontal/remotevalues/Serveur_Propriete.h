#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The properties of one field of a record form.
class Serveur_Propriete : public amf::RecordOf<Serveur_Propriete>
{
public:
    QString champ;
    QString backColor;
    QString foreColor;
    QString libelle;
    QString valeur;
    QString initialValue;
    bool visible = false;
    bool actif = false;
    QString toolTip;
    QString format;
    QString proprietesEtendues;
    bool modified = false;
    QString shortcuts;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Propriete &other);

    static const amf::FieldTable &table();
};
