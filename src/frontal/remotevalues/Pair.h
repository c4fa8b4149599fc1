#pragma once

#include "platform/amf/Record.h"

#include <QString>

// The generic key-value record of the protocol.
class Pair : public amf::RecordOf<Pair>
{
public:
    explicit Pair(const QString &type = QString(), const QString &cle = QString(),
                  const QString &valeur = QString());

    QString type;
    QString cle;
    QString valeur;

    // Fields by value; collections and byte arrays shared.
    void copy(const Pair &other);

    static const amf::FieldTable &table();
};
