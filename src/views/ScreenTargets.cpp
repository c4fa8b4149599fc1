/*
 * Maps a target name to a factory for its view and pushes the result with the caller's data. The
 * build switches decide which names are known; the rest fall through to a placeholder that carries
 * the name.
 */
#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/FicheView.h"
#include "views/PlaceholderView.h"
#ifdef TRELMO_WITH_LISTS
#include "views/SuiviView.h"
#endif
#ifdef TRELMO_WITH_SCAN
#include "views/MissionsView.h"
#include "views/ScanColisView.h"
#endif
#ifdef TRELMO_WITH_STATS
#include "platform/modules/OnDemand.h"
#include "views/StatsScreens.h"
#endif

namespace {

// The screens of the modules built in; any other target opens the placeholder.
ui::Navigator::ViewFactory factoryOf(const QString &target)
{
    if (target == ScreenTargets::FicheView)
        return [] { return static_cast<ui::View *>(new ::FicheView); };
#ifdef TRELMO_WITH_LISTS
    if (target == ScreenTargets::SuiviView)
        return [] { return static_cast<ui::View *>(new ::SuiviView); };
#endif
#ifdef TRELMO_WITH_SCAN
    if (target == ScreenTargets::ScanColisView)
        return [] { return static_cast<ui::View *>(new ::ScanColisView); };
    if (target == ScreenTargets::MissionsView)
        return [] { return static_cast<ui::View *>(new ::MissionsView); };
#endif
#ifdef TRELMO_WITH_STATS
    if (target == ScreenTargets::StatistiquesView) {
        // The statistics screens come from a module fetched on demand. When it gives no object,
        // control falls out of this block and the placeholder opens instead.
        if (StatsScreens *stats = modules::OnDemand::get<StatsScreens>())
            return [stats] { return stats->createStatistiquesView(); };
    }
#endif
    return PlaceholderView::factory(target);
}

} // namespace

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data,
                         const QVariant &context)
{
    // A null navigator makes the call a no-op, so no factory is looked up and no on-demand module
    // is fetched.
    if (navigator)
        navigator->pushView(factoryOf(target), data, context);
}
