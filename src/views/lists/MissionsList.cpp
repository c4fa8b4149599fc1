#include "MissionsList.h"

#include "platform/ui/TouchScroll.h"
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
    // The list reads the finger itself: it follows a drag and, from its top,
    // takes a drag down as the pull that refreshes it.
    ui::TouchScroll::enable(this, ui::TouchScroll::IndicatorOnly);
}

double MissionsList::pullPosition() const
{
    const int h = viewport()->height();
    return h > 0 ? -double(m_pull) / h : 0;
}

void MissionsList::setPull(int pixels)
{
    m_pull = std::max(0, pixels);
    if (!m_fired && isEnabled() && pullPosition() < -PullRatio) {
        m_fired = true;
        Q_EMIT pulledDown();
    }
}

bool MissionsList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A pull starts only with the list at its top.
        m_tracking = e->button() == Qt::LeftButton
            && verticalScrollBar()->value() == verticalScrollBar()->minimum();
        m_fired = false;
        m_pressAt = e->position().toPoint();
        m_pull = 0;
        m_dragging = e->button() == Qt::LeftButton;
        m_pressValue = verticalScrollBar()->value();
        break;
    }
    case QEvent::MouseMove: {
        const int dy = static_cast<QMouseEvent *>(event)->position().toPoint().y() - m_pressAt.y();
        if (m_dragging)
            verticalScrollBar()->setValue(m_pressValue - dy);
        if (m_tracking)
            setPull(dy);
        break;
    }
    case QEvent::MouseButtonRelease:
        m_tracking = false;
        m_dragging = false;
        m_pull = 0;
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}
