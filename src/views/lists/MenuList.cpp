/*
 * Passes a click on as itemClick with the entry the model holds under EntryRole; an index that
 * yields no such value raises nothing. Rows may differ in height, so uniform sizes stay off.
 */
#include "MenuList.h"
#include "TouchList.h"

#include "views/models/MenuModel.h"
#include "views/renderers/MenuItemRenderer.h"

MenuList::MenuList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new MenuItemRenderer(this))
{
    setObjectName(QStringLiteral("menList"));
    setItemDelegate(m_renderer);
    touchlist::setUp(this);
    setUniformItemSizes(false);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const QVariant entry = index.data(MenuModel::EntryRole);
        if (entry.isValid())
            emit itemClick(entry.value<MenuEntry>(), index.row());
    });
}

MenuList::~MenuList()
{
    touchlist::release(this);
}
