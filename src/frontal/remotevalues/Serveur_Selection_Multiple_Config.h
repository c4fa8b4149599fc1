#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The request of the multiple-selection picker (sent by the client).
class Serveur_Selection_Multiple_Config : public amf::RecordOf<Serveur_Selection_Multiple_Config>
{
public:
    QString fromProg;
    QString fromMod;
    QString fromRecId;
    QString fromEtat;
    QString fromChamp;
    QString mode;
    QString suiviOrigine;
    QString parametres;
    QString tri;
    QString restriction;
    QString comboSv;
    QString valeur;
    QString valeurSans;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Selection_Multiple_Config &other);

    static const amf::FieldTable &table();
};
