#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/PlaceholderView.h"
#ifdef TRELMO_WITH_LISTS
#include "views/SuiviView.h"
#endif
#ifdef TRELMO_WITH_SCAN
#include "views/MissionsView.h"
#include "views/ScanColisView.h"
#endif

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data)
{
    if (!navigator)
        return;
#ifdef TRELMO_WITH_LISTS
    if (target == SuiviView) {
        navigator->pushView<::SuiviView>(data);
        return;
    }
#endif
#ifdef TRELMO_WITH_SCAN
    if (target == ScanColisView) {
        navigator->pushView<::ScanColisView>(data);
        return;
    }
    if (target == MissionsView) {
        navigator->pushView<::MissionsView>(data);
        return;
    }
#endif
    navigator->pushView(PlaceholderView::factory(target), data);
}
