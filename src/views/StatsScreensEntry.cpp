/*
 * Registers the factory of the statistics screens through static objects, set up when the library
 * loads; g_registration points to g_screens, defined before it.
 */
#include "platform/modules/OnDemand.h"
#include "views/StatistiquesView.h"
#include "views/StatsScreens.h"

namespace {

class Screens final : public StatsScreens
{
public:
    ui::View *createStatistiquesView() override { return new StatistiquesView; }
};

Screens g_screens;
const modules::OnDemand::Registration<StatsScreens> g_registration(&g_screens);

} // namespace

ON_DEMAND_ANCHOR(trelmo_stats_module)
