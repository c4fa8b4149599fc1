#pragma once

#include "View.h"

#include <QAbstractAnimation>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class ActionBar;
class ViewMenu;

// A stack of views under an action bar. Only the top view is shown and
// active. A covered view whose policy is DestructionPolicy::Never stays
// alive; an "auto" one is destroyed and made again from its factory and its
// last data when it comes back to the top. A popped view hands its
// createReturnObject() to the view below, which reads it with
// poppedViewReturnedObject() when it is activated again.
//
// Navigation is done at once; a transition only animates a picture of the
// view that leaves. Navigation asked for from a view's activated() or
// deactivated() handler runs once the current step is done.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    using ViewFactory = std::function<View *()>;
    enum class Transition { None, Slide, Flip };

    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator a widget belongs to: the nearest one among its parents,
    // else the one of its window (for popups over the screens).
    static Navigator *of(QWidget *widget);

    void pushView(ViewFactory factory, const QVariant &data = {}, const QVariant &context = {},
                  Transition transition = Transition::Slide);
    template<class T>
    void pushView(const QVariant &data = {}, const QVariant &context = {},
                  Transition transition = Transition::Slide)
    {
        pushView([] { return static_cast<View *>(new T); }, data, context, transition);
    }
    // Nothing when only the first view is left.
    void popView(Transition transition = Transition::Slide);
    void popToFirstView(Transition transition = Transition::Slide);

    View *activeView() const;
    int length() const { return int(m_entries.size()); }
    // The view at a depth from 0 (the first view); null when it was destroyed
    // while covered.
    View *viewAt(int index) const;
    // Left by the last pop; cleared by the next push.
    ViewReturnObject poppedViewReturnedObject() const { return m_returned; }

    ActionBar *actionBar() const { return m_actionBar; }

    void openViewMenu();
    void closeViewMenu();
    bool isViewMenuOpen() const;

    // The default of the Back key: closes the view menu, else pops. Returns
    // whether it did anything.
    bool backKeyDefault();

    // Transitions are off on the offscreen and minimal platforms (tests), or
    // when switched off here.
    static void setTransitionsEnabled(bool enabled);
    static bool transitionsEnabled();

signals:
    void activeViewChanged(ui::View *view);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry
    {
        ViewFactory factory;
        QVariant data;
        QVariant context;
        QPointer<View> view;
    };

    void doPush(ViewFactory factory, QVariant data, QVariant context, Transition transition);
    void doPop(int keep, Transition transition);
    void run(std::function<void()> step);
    View *make(Entry &entry);
    void cover(Entry &entry);
    void destroyView(View *view);
    void activate(Entry &entry);
    void animate(const QPixmap &leaving, View *arriving, Transition transition, bool forward);
    void finishTransition();

    QList<Entry> m_entries;
    ViewReturnObject m_returned;
    ActionBar *m_actionBar;
    QWidget *m_viewport;
    ViewMenu *m_viewMenu;
    QPointer<QAbstractAnimation> m_transition;
    bool m_busy = false;
    QList<std::function<void()>> m_queue;
};

} // namespace ui
