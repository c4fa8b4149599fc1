/*
 * Builds a parcel view around the model it is given, with one height for the rows, no selection
 * and no keyboard focus.
 */
#include "ColisList.h"

#include "platform/ui/TouchScroll.h"
#include "views/models/ColisListModel.h"
#include "views/renderers/ColisListItemRenderer.h"

ColisList::ColisList(ColisListModel *model, QWidget *parent)
    : QListView(parent)
{
    setModel(model);
    setItemDelegate(new ColisListItemRenderer(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(this);
}
