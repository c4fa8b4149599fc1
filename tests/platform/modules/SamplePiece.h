#pragma once

#include "platform/modules/OnDemand.h"

ON_DEMAND_DECLARE_ANCHOR(sample_on_demand_module)
ON_DEMAND_DECLARE_ANCHOR(absent_on_demand_module)

// A piece built only as a library beside the test, never linked in.
class SamplePiece
{
public:
    ON_DEMAND_INTERFACE(sample_on_demand_module)

    virtual ~SamplePiece() = default;
    virtual int answer() const = 0;
};

// A piece whose library is nowhere.
class AbsentPiece
{
public:
    ON_DEMAND_INTERFACE(absent_on_demand_module)

    virtual ~AbsentPiece() = default;
};
