#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>

// The field events that a record form sends.
class Client_Fiche_Evenement : public amf::RecordOf<Client_Fiche_Evenement>
{
public:
    QString sProg = QStringLiteral("");
    QString sMod = QStringLiteral("");
    QString recid = QStringLiteral("");
    QString letat = QStringLiteral("");
    QString suiviSourceProgramme;
    QString suiviSourceModele;
    bool isRechValid = false;
    amf::ArrayPtr composants = amf::makeList();

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Fiche_Evenement &other);

    static const amf::FieldTable &table();
};
