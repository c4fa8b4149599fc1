/*
 * Shows one chart item per row and reports the single selection as a row number.
 */
#include "StatList.h"

#include "platform/ui/TouchScroll.h"
#include "views/renderers/ChartItemRenderer.h"

StatList::StatList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new ChartItemRenderer(this))
{
    setItemDelegate(m_renderer);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(this);
}

int StatList::selectedIndex() const
{
    // selectionModel() is null until a model has been set, which counts as no choice.
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}
