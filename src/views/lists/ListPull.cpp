/*
 * Turns left-button events seen on the list's top-level window into one pulled() signal per
 * gesture. The constructor filters the list to learn when its window appears or changes, and
 * watchWindow() moves a second filter onto that window. From there press() decides whether a
 * gesture may count, move() measures it and release() ends it. m_armed is the lock between
 * gestures: it drops when the signal goes out, and rearm() sets it again once the finger is up and
 * the scroller is inactive, whichever comes last.
 */
#include "ListPull.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QWindow>

ListPull::ListPull(QAbstractScrollArea *list)
    : QObject(list)
    , m_list(list)
{
    list->installEventFilter(this);
    // Asked first because scroller() would create one for a viewport that has none.
    if (QScroller::hasScroller(list->viewport())) {
        connect(QScroller::scroller(list->viewport()), &QScroller::stateChanged, this, [this](QScroller::State s) {
            if (s == QScroller::Inactive)
                rearm();
        });
    }
    watchWindow();
}

void ListPull::watchWindow()
{
    // Null until the top-level widget has a native window, hence the new attempt on each Show.
    QWindow *window = m_list->window()->windowHandle();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool ListPull::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list) {
        if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
            watchWindow();
        return false;
    }
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            press(e->position());
        break;
    }
    case QEvent::MouseMove: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->buttons() & Qt::LeftButton)
            move(e->position());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            release();
        break;
    default:
        break;
    }
    // Nothing is consumed, so the window still delivers these events as usual.
    return false;
}

void ListPull::press(const QPointF &at)
{
    // Set before the early returns: a press that cannot start a pull still holds back rearm()
    // until it is lifted.
    m_fingerDown = true;
    m_tracking = false;
    QWidget *top = m_list->window();
    QWidget *viewport = m_list->viewport();
    if (!m_armed || !m_list->isVisible())
        return;
    // Only a press on the rows themselves: not on a popup or the overlay of
    // one, and only with the list at its top.
    QWidget *under = top->childAt(at.toPoint());
    if (!under || (under != viewport && !viewport->isAncestorOf(under)))
        return;
    const QScrollBar *bar = m_list->verticalScrollBar();
    if (bar->value() != bar->minimum())
        return;
    m_tracking = true;
    m_pressY = at.y();
}

void ListPull::move(const QPointF &at)
{
    if (!m_tracking)
        return;
    const qreal travel = at.y() - m_pressY;
    // On a list 400 high the threshold is 0.25 * 400 = 100: a travel of 100 does nothing, 101
    // raises the signal.
    if (m_armed && m_list->isEnabled() && travel > PullRatio * m_list->height()) {
        // Cleared before the signal, so a further move handled while a slot runs cannot raise it
        // again.
        m_armed = false;
        Q_EMIT pulled();
    }
}

void ListPull::release()
{
    m_fingerDown = false;
    m_tracking = false;
    rearm();
}

bool ListPull::atRest() const
{
    QWidget *viewport = m_list->viewport();
    return !QScroller::hasScroller(viewport) || QScroller::scroller(viewport)->state() == QScroller::Inactive;
}

void ListPull::rearm()
{
    if (!m_fingerDown && atRest())
        m_armed = true;
}
