/*
 * Implements SamplePiece with a constant answer and registers one static instance during static
 * initialization.
 */
#include "SamplePiece.h"

namespace {

class Sample final : public SamplePiece
{
public:
    int answer() const override { return 42; }
};

Sample g_sample;
const modules::OnDemand::Registration<SamplePiece> g_registration(&g_sample);

} // namespace

ON_DEMAND_ANCHOR(sample_on_demand_module)
