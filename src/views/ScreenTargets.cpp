#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/PlaceholderView.h"
#ifdef TRELMO_WITH_LISTS
#include "views/SuiviView.h"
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
    navigator->pushView(PlaceholderView::factory(target), data);
}
