/*
 * Turns a click on a row into an action by asking the delegate what lies under the finger. The
 * clicked signal carries only an index, so mouseReleaseEvent() and tapAt() first store the
 * position in m_release, which the click handler reads. Separately, resizeEvent() has the rows
 * worked out again through invalidateRows() when the viewport's width changes.
 */
#include "SuiviList.h"

#include "platform/ui/TouchScroll.h"
#include "views/renderers/SuiviItemDelegate.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

SuiviList::SuiviList(const SuiviTables *tables, QWidget *parent)
    : QListView(parent)
    , m_delegate(new SuiviItemDelegate(tables, this))
{
    setObjectName(QStringLiteral("suiviList"));
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(false);
    ui::TouchScroll::enable(this);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        const QRect rect = visualRect(index);
        // hitTest() gets a position relative to the row: a release at (40, 230) on a row starting
        // at (0, 200) is tested at (40, 30).
        const auto hit = m_delegate->hitTest(index, QPointF(m_release - rect.topLeft()));
        switch (hit.hit) {
        case SuiviItemDelegate::Hit::Map:
        case SuiviItemDelegate::Hit::Phone:
            QDesktopServices::openUrl(QUrl(hit.url));
            emit linkOpened(hit.url);
            return;
        case SuiviItemDelegate::Hit::Picture:
            return;
        case SuiviItemDelegate::Hit::Mail:
            QDesktopServices::openUrl(QUrl(hit.url));
            emit linkOpened(hit.url);
            // Leaves the switch to reach itemClick, unlike the map and phone cases, which return.
            break;
        case SuiviItemDelegate::Hit::Row:
            break;
        }
        emit itemClick(index.row());
    });
}

SuiviList::~SuiviList()
{
    ui::TouchScroll::release(this);
}

void SuiviList::invalidateRows()
{
    m_delegate->invalidate();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void SuiviList::tapAt(const QPoint &pos)
{
    m_release = pos;
    const QModelIndex index = indexAt(pos);
    if (index.isValid())
        emit clicked(index);
}

void SuiviList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // A change of height alone is ignored; the initial -1 makes the first resize count.
    if (viewport()->width() != m_width) {
        m_width = viewport()->width();
        invalidateRows();
    }
}

void SuiviList::mouseReleaseEvent(QMouseEvent *event)
{
    // Stored before the base call, because clicked is emitted from within it.
    m_release = event->position().toPoint();
    QListView::mouseReleaseEvent(event);
}
