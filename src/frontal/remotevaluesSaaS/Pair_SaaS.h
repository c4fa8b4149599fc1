#pragma once

#include "frontal/remotevalues/Pair.h"

// Pair as the SaaS and Local editions carry it.
class Pair_SaaS : public amf::RecordOf<Pair_SaaS, Pair>
{
public:
    using RecordOf::RecordOf;
};
