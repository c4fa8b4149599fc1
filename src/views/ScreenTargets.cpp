#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/FicheView.h"
#include "views/PlaceholderView.h"
#ifdef TRELMO_WITH_LISTS
#include "views/SuiviView.h"
#endif

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data,
                         const QVariant &context)
{
    if (!navigator)
        return;
#ifdef TRELMO_WITH_LISTS
    if (target == SuiviView) {
        navigator->pushView<::SuiviView>(data, context);
        return;
    }
#endif
    if (target == FicheView) {
        navigator->pushView<::FicheView>(data, context);
        return;
    }
    navigator->pushView(PlaceholderView::factory(target), data, context);
}
