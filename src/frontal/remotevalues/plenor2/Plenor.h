#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

// The page-generator description carried by a form layout. It has no
// edition variants.
class Plenor : public amf::RecordOf<Plenor>
{
public:
    amf::ArrayPtr conditions;
    amf::ArrayPtr sourcesDonnees;
    amf::ArrayPtr declencheurs;
    amf::ArrayPtr listesJeuxProprietes;
    amf::ArrayPtr jeuxProprietes;

    static const amf::FieldTable &table();
};
