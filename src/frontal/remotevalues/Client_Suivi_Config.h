#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <limits>

// The request of a list. Senders set maxRows, restrict and the checksums.
class Client_Suivi_Config : public amf::RecordOf<Client_Suivi_Config>
{
public:
    QString sType;
    QString sProg;
    QString sMod;
    QString sCles;
    QString sLstCles;
    QString sSuiviFrom;
    QString restrict;
    double maxRows = std::numeric_limits<double>::quiet_NaN();
    QString sRowId;
    QString sDirection;
    QString sParametres;
    QString crcStructure;
    QString crcTrimm;
    QString crcRequete;

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Suivi_Config &other);

    static const amf::FieldTable &table();
};
