#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "views/PlaceholderView.h"

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data)
{
    if (navigator)
        navigator->pushView(PlaceholderView::factory(target), data);
}
