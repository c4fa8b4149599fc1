/*
 * Names the five arrays of the page-generator description in one table, built on first use and
 * shared by later callers.
 */
#include "Plenor.h"

const amf::FieldTable &Plenor::table()
{
    static const amf::FieldTable fields{
        amf::field("conditions", &Plenor::conditions),
        amf::field("sourcesDonnees", &Plenor::sourcesDonnees),
        amf::field("declencheurs", &Plenor::declencheurs),
        amf::field("listesJeuxProprietes", &Plenor::listesJeuxProprietes),
        amf::field("jeuxProprietes", &Plenor::jeuxProprietes),
    };
    return fields;
}
