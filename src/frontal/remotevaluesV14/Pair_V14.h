#pragma once

#include "frontal/remotevalues/Pair.h"

// Pair as the V14 edition carries it.
class Pair_V14 : public amf::RecordOf<Pair_V14, Pair>
{
public:
    using RecordOf::RecordOf;
};
