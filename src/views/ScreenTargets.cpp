#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/FicheView.h"
#include "views/PlaceholderView.h"

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data)
{
    if (!navigator)
        return;
    if (target == FicheView)
        navigator->pushView<::FicheView>(data);
    else
        navigator->pushView(PlaceholderView::factory(target), data);
}
