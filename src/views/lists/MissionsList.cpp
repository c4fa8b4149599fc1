/*
 * Scrolls the list by the finger in viewportEvent() and leaves the pull from the top to a ListPull
 * child, whose signal is forwarded as pulledDown(). Each move is measured from the press, not from
 * the previous move, so clamping at either end leaves no drift.
 */
#include "MissionsList.h"

#include "platform/ui/TouchScroll.h"
#include "views/lists/ListPull.h"
#include "views/models/MissionsModel.h"
#include "views/renderers/MissionsItemRenderer.h"

#include <QMouseEvent>
#include <QScrollBar>

MissionsList::MissionsList(MissionsModel *model, QWidget *parent)
    : QListView(parent)
{
    setModel(model);
    setItemDelegate(new MissionsItemRenderer(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list follows the finger itself; ListPull reads the same finger for
    // the pull from the top that refreshes it.
    ui::TouchScroll::enable(this, ui::TouchScroll::IndicatorOnly);
    connect(new ListPull(this), &ListPull::pulled, this, &MissionsList::pulledDown);
}

bool MissionsList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        m_pressAt = e->position().toPoint();
        m_dragging = e->button() == Qt::LeftButton;
        m_pressValue = verticalScrollBar()->value();
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const int dy = static_cast<QMouseEvent *>(event)->position().toPoint().y() - m_pressAt.y();
            // Pressed at y 300 with the bar at 120, a finger now at 250 gives dy = -50 and the
            // value 170; setValue() keeps it within the bar's range.
            verticalScrollBar()->setValue(m_pressValue - dy);
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    // The base class sees every event as well, since clicked comes from its handling of press and
    // release.
    return QListView::viewportEvent(event);
}
