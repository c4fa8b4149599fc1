/*
 * Keeps a stack of entries, each holding a factory, data and context, from which a view can be
 * built again after it was destroyed. Pushes and pops go through run(), which lets one step finish
 * before the next starts. A step ends any running transition, takes a picture of the leaving view,
 * changes the stack, activates the new top entry and animates the picture against it. The action
 * bar and the view menu follow the active view.
 */
#include "Navigator.h"

#include "ActionBar.h"
#include "ViewMenu.h"

#include <QApplication>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <optional>

namespace ui {

namespace {

// Empty until setTransitionsEnabled() is called; until then the platform decides.
std::optional<bool> s_transitionsEnabled;
constexpr int TransitionMs = 260;

// Holds the views; the active one fills it.
class Viewport : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        for (QObject *child : children())
            if (auto *view = qobject_cast<View *>(child))
                view->setGeometry(rect());
    }
};

} // namespace

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_actionBar = new ActionBar(this);
    m_actionBar->hide();
    layout->addWidget(m_actionBar);
    m_viewport = new Viewport(this);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    layout->addWidget(m_viewport, 1);
    m_viewMenu = new ViewMenu(this);
}

Navigator::~Navigator()
{
    m_busy = true; // no navigation from the views' handlers while we go
    m_queue.clear();
    if (m_transition)
        m_transition->stop();
}

Navigator *Navigator::of(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *n = qobject_cast<Navigator *>(w))
            return n;
    // A widget outside the navigator's own tree, such as one beside it in the window, still finds
    // it through the window.
    return widget ? widget->window()->findChild<Navigator *>() : nullptr;
}

void Navigator::setTransitionsEnabled(bool enabled)
{
    s_transitionsEnabled = enabled;
}

bool Navigator::transitionsEnabled()
{
    if (s_transitionsEnabled)
        return *s_transitionsEnabled;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

View *Navigator::activeView() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last().view.data();
}

View *Navigator::viewAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).view.data() : nullptr;
}

// A step asked for while another runs, say a popView() from a view's activation handler, is queued
// and run in order afterwards. m_busy stays set while the queue drains, so steps added meanwhile
// join its end instead of nesting.
void Navigator::run(std::function<void()> step)
{
    if (m_busy) {
        m_queue.append(std::move(step));
        return;
    }
    m_busy = true;
    step();
    while (!m_queue.isEmpty())
        m_queue.takeFirst()();
    m_busy = false;
}

void Navigator::pushView(ViewFactory factory, const QVariant &data, const QVariant &context,
                         Transition transition)
{
    if (!factory)
        return;
    run([=, this] { doPush(factory, data, context, transition); });
}

void Navigator::popView(Transition transition)
{
    // The size is read when the step runs, not when it is queued: two pops queued on three entries
    // keep 2, then 1.
    run([=, this] { doPop(int(m_entries.size()) - 1, transition); });
}

void Navigator::popToFirstView(Transition transition)
{
    run([=, this] { doPop(1, transition); });
}

void Navigator::doPush(ViewFactory factory, QVariant data, QVariant context, Transition transition)
{
    finishTransition();
    View *leaving = activeView();
    // Taken before cover(), which hides the view and may destroy it.
    const QPixmap picture = transitionsEnabled() && leaving && isVisible() ? leaving->grab() : QPixmap();

    m_returned = {};
    if (!m_entries.isEmpty())
        cover(m_entries.last());

    m_entries.append({std::move(factory), std::move(data), std::move(context), {}});
    if (!make(m_entries.last())) {
        // The factory gave nothing: stay where we were.
        m_entries.removeLast();
        // cover() has already deactivated the former screen; this shows it again, rebuilding it if
        // it was destroyed.
        if (!m_entries.isEmpty())
            activate(m_entries.last());
        return;
    }
    activate(m_entries.last());
    animate(picture, activeView(), transition, true);
}

void Navigator::doPop(int keep, Transition transition)
{
    // The first entry is never popped: with a single entry, popView() passes 0 and ends here.
    if (keep < 1 || m_entries.size() <= keep)
        return;
    finishTransition();
    View *leaving = m_entries.last().view;
    const QPixmap picture = transitionsEnabled() && leaving && isVisible() ? leaving->grab() : QPixmap();

    // Asked for while the view is still active and its entry still on the stack.
    m_returned = {leaving ? leaving->createReturnObject() : QVariant(), m_entries.last().context};
    if (leaving) {
        leaving->setActive(false);
        destroyView(leaving);
    }
    m_entries.removeLast();
    // The entries between were deactivated when they were covered, so they are only destroyed.
    while (m_entries.size() > keep) {
        const Entry e = m_entries.takeLast();
        if (e.view)
            destroyView(e.view);
    }
    activate(m_entries.last());
    animate(picture, activeView(), transition, false);
}

View *Navigator::make(Entry &entry)
{
    View *view = entry.factory ? entry.factory() : nullptr;
    if (!view)
        return nullptr;
    view->hide();
    view->setParent(m_viewport);
    view->setContext(entry.context);
    view->setData(entry.data);
    view->setGeometry(m_viewport->rect());
    entry.view = view;
    return view;
}

void Navigator::cover(Entry &entry)
{
    View *view = entry.view;
    if (!view)
        return;
    view->setActive(false);
    // Read after the deactivation, so what the view stores in its handler is kept for make() to
    // hand to a rebuilt view.
    entry.data = view->data();
    if (view->destructionPolicy() == DestructionPolicy::Auto) {
        destroyView(view);
        // deleteLater() leaves the object alive for now, so the pointer is cleared by hand;
        // otherwise activate() could reuse a dying view.
        entry.view = nullptr;
    } else {
        view->hide();
    }
}

void Navigator::destroyView(View *view)
{
    // The bar returns the borrowed content first, so that it is deleted with its view.
    if (m_actionBar->view() == view)
        m_actionBar->setView(nullptr);
    view->hide();
    // Later: we may be inside one of the view's own handlers.
    view->deleteLater();
}

void Navigator::activate(Entry &entry)
{
    View *view = entry.view ? entry.view.data() : make(entry);
    if (!view)
        return;
    m_viewMenu->close();
    view->setGeometry(m_viewport->rect());
    view->show();
    view->raise();
    m_actionBar->setView(view);
    // A focus already inside the view is left where it is.
    if (!view->isAncestorOf(QApplication::focusWidget()))
        view->setFocus(Qt::OtherFocusReason);
    emit activeViewChanged(view);
    view->setActive(true);
}

void Navigator::finishTransition()
{
    // Jumping to the end, unlike stop(), lets the finished handler remove the picture and settle
    // the view.
    if (m_transition)
        m_transition->setCurrentTime(m_transition->totalDuration());
}

void Navigator::animate(const QPixmap &leaving, View *arriving, Transition transition, bool forward)
{
    if (leaving.isNull() || !arriving || transition == Transition::None || !transitionsEnabled())
        return;
    const QRect area = m_viewport->rect();
    auto *picture = new QLabel(m_viewport);
    picture->setPixmap(leaving);
    picture->setGeometry(area);
    picture->show();

    auto *group = new QParallelAnimationGroup(this);
    auto move = [&](QWidget *w, QRect from, QRect to) {
        auto *a = new QPropertyAnimation(w, "geometry", group);
        a->setDuration(TransitionMs);
        a->setEasingCurve(QEasingCurve::OutCubic);
        a->setStartValue(from);
        a->setEndValue(to);
        group->addAnimation(a);
    };
    if (transition == Transition::Flip) {
        picture->raise();
        picture->setScaledContents(true);
        // The picture narrows to a one-pixel column at the centre, uncovering the view beneath.
        move(picture, area, QRect(area.center().x(), area.top(), 1, area.height()));
    } else if (forward) {
        picture->stackUnder(arriving);
        // In an area 480 wide the new view slides from x = 480 to 0 while the old picture drifts
        // to -160.
        move(arriving, area.translated(area.width(), 0), area);
        move(picture, area, area.translated(-area.width() / 3, 0));
    } else {
        picture->raise();
        move(picture, area, area.translated(area.width(), 0));
    }
    // The view may be destroyed before the animation ends.
    QPointer<View> target = arriving;
    connect(group, &QAbstractAnimation::finished, this, [this, picture, target] {
        delete picture;
        if (target)
            target->setGeometry(m_viewport->rect());
    });
    m_transition = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The animation's end values come from the old size; its finished handler applies the
    // viewport's current one.
    finishTransition();
    m_viewMenu->setGeometry(rect());
}

void Navigator::openViewMenu()
{
    View *view = activeView();
    if (!view || view->viewMenuItems().isEmpty())
        return;
    // The menu is not in the layout, so it is sized by hand.
    m_viewMenu->setGeometry(rect());
    m_viewMenu->open(view->viewMenuItems());
}

void Navigator::closeViewMenu()
{
    m_viewMenu->close();
}

bool Navigator::isViewMenuOpen() const
{
    return m_viewMenu->isOpen();
}

bool Navigator::backKeyDefault()
{
    if (isViewMenuOpen()) {
        closeViewMenu();
        return true;
    }
    if (length() > 1) {
        popView();
        return true;
    }
    // On the first screen Back is left undone, and the caller learns it from the result.
    return false;
}

} // namespace ui
