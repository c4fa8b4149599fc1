#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

// One command inside an answer.
class Serveur_Command_Content : public amf::RecordOf<Serveur_Command_Content>
{
public:
    QString type;
    QString fenProg;
    QString fenMod;
    QString fenEtat;
    QString fenRecId;
    QString fenTypeDoc;
    QString mesType;
    QString mesTitre;
    QString mesContenu;
    std::int32_t mesCallbackButtons = 0;
    QString mesListPair;
    QString exeCle;
    QString sprog;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Command_Content &other);

    static const amf::FieldTable &table();
};
