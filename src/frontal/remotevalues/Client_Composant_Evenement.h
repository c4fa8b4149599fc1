#pragma once

#include "platform/amf/Record.h"

#include <QByteArray>
#include <QString>

// One field event.
class Client_Composant_Evenement : public amf::RecordOf<Client_Composant_Evenement>
{
public:
    QString champ;
    QString valeur;
    QString selectionRecId;
    QString enregRecId;
    QString evenement;
    QString type = QStringLiteral("E");
    QByteArray byteArray;

    // Fields by value; collections and byte arrays shared.
    void copy(const Client_Composant_Evenement &other);

    static const amf::FieldTable &table();
};
