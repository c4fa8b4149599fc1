#include "MissionsList.h"

#include "views/lists/ListPull.h"
#include "views/models/MissionsModel.h"
#include "views/renderers/MissionsItemRenderer.h"

MissionsList::MissionsList(MissionsModel *model, QWidget *parent)
    : QListView(parent)
{
    setModel(model);
    setItemDelegate(new MissionsItemRenderer(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(new ListPull(this), &ListPull::pulled, this, &MissionsList::pulledDown);
}
