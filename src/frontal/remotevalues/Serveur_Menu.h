#pragma once

#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

class Serveur_Menu : public amf::RecordOf<Serveur_Menu>
{
public:
    std::int32_t MenuId = 0;
    std::int32_t MenParent = 0;
    QString MenTitre;
    QString MenType;
    QString MenProg;
    QString MenChrono;
    QString MenRqtCle;
    QString MenParam;
    QString MenIco;
    QString MenButton;
    QString MenSub;
    QString MenCheck;
    std::int32_t MenLigne = 0;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Menu &other);

    static const amf::FieldTable &table();
};
