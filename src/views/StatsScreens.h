#pragma once

#include "platform/modules/OnDemand.h"

ON_DEMAND_DECLARE_ANCHOR(trelmo_stats_module)

namespace ui {
class View;
}

// The statistics screens, kept with Qt Charts in a library of their own that
// the home screen's tile loads (modules::OnDemand).
class StatsScreens
{
public:
    ON_DEMAND_INTERFACE(trelmo_stats_module)

    virtual ~StatsScreens() = default;
    virtual ui::View *createStatistiquesView() = 0;
};
