#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The request of a record form.
class Client_Fiche_Config : public amf::RecordOf<Client_Fiche_Config>
{
public:
    // etat comes before recid here, after it among the fields.
    explicit Client_Fiche_Config(const QString &programme = QString(),
                                 const QString &modele = QString(),
                                 const QString &etat = QString(), const QString &recid = QString(),
                                 const QString &suivi = QString(),
                                 const QString &crcStructure = QStringLiteral(""),
                                 const QString &crcTrimm = QStringLiteral(""));

    QString programme;
    QString modele;
    QString recid;
    QString etat;
    QString suivi;
    QString crcStructure;
    QString crcTrimm;
    QString dateSuivi;
    bool noInterface = false;

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Fiche_Config &other);

    static const amf::FieldTable &table();
};
