#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <limits>

// One row named by a process request.
class Client_Enregistrement_Grid : public amf::RecordOf<Client_Enregistrement_Grid>
{
public:
    QString mode;
    QString recid;
    QString cle;
    double ligne = std::numeric_limits<double>::quiet_NaN();

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Enregistrement_Grid &other);

    static const amf::FieldTable &table();
};
