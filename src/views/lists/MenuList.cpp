#include "MenuList.h"

#include "views/models/MenuModel.h"
#include "views/renderers/MenuItemRenderer.h"

#include <QScroller>

MenuList::MenuList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new MenuItemRenderer(this))
{
    setObjectName(QStringLiteral("menList"));
    setItemDelegate(m_renderer);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(false);
    // No scroll bars on a phone: the list follows the finger.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const QVariant entry = index.data(MenuModel::EntryRole);
        if (entry.isValid())
            emit itemClick(entry.value<MenuEntry>(), index.row());
    });
}

MenuList::~MenuList()
{
    QScroller::ungrabGesture(viewport());
}
