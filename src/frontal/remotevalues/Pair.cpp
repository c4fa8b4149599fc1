/*
 * Builds a key-value record from three texts and copies it through its field table.
 */
#include "Pair.h"

#include "frontal/remotevalues/RemoteValue.h"

// Swapped arguments still compile: the order is type, cle, valeur, as in the table.
Pair::Pair(const QString &type, const QString &cle, const QString &valeur)
    : type(type)
    , cle(cle)
    , valeur(valeur)
{
}

void Pair::copy(const Pair &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Pair::table()
{
    static const amf::FieldTable fields{
        amf::field("type", &Pair::type),
        amf::field("cle", &Pair::cle),
        amf::field("valeur", &Pair::valeur),
    };
    return fields;
}
