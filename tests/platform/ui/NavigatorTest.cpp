/*
 * Drives a Navigator inside a real MobileWindow and checks its view stack, action bar, view menu,
 * keys and transitions by what can be seen from outside. Tests push factories rather than views,
 * because a covered view may be destroyed and made again later. ProbeView keeps its construction
 * and destruction counts in static tables, which outlive the views, and its activations on the
 * instance. The fixture empties the tables before each test, and tests flush deferred deletes
 * before they look at destruction counts or guarded pointers.
 */
#include "platform/ui/ActionBar.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Asks for DeferredDelete by name, because outside an event loop processEvents() leaves
// deleteLater() requests pending. The null receiver covers every object with such an event in this
// thread.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records what happens to it, so that tests can see activations and reads of
// the returned object.
class ProbeView : public View
{
public:
    explicit ProbeView(QString name, DestructionPolicy policy = DestructionPolicy::Auto)
        : m_name(std::move(name))
    {
        // Set during construction, so the policy already holds when the factory hands the view
        // over.
        setDestructionPolicy(policy);
        setTitle(m_name);
        ++made[m_name];
        // Connected in the constructor so that the first activation counts too. Each activation
        // under a navigator appends one entry, an invalid QVariant when nothing was handed back,
        // so the index in returned matches the activation.
        connect(this, &View::activated, this, [this] {
            ++activations;
            if (navigator())
                returned.append(navigator()->poppedViewReturnedObject().object);
        });
    }
    ~ProbeView() override { ++destroyed[m_name]; }

    // Reads the field at the time of the call, so a test can choose the result after the push and
    // before the pop.
    QVariant createReturnObject() override { return returnObject; }

    QString m_name;
    QVariant returnObject;
    int activations = 0;
    QVariantList returned;

    // Keyed by name, not by instance: a view destroyed and made again as "A" brings made["A"] to
    // 2, while its activations start again from 0.
    static inline QHash<QString, int> made;
    static inline QHash<QString, int> destroyed;
};

// Captures by copy, since the navigator may call the factory again long after the arguments are
// gone. Each call makes a new view.
Navigator::ViewFactory probe(const QString &name, DestructionPolicy policy = DestructionPolicy::Auto)
{
    return [=] { return new ProbeView(name, policy); };
}

// The cast is unchecked, so use this only while the active view is a ProbeView. Tests that push a
// plain View go through nav.activeView() instead.
ProbeView *active(Navigator &nav)
{
    return static_cast<ProbeView *>(nav.activeView());
}

class NavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables are static and would otherwise carry counts over from earlier tests in the
        // same process.
        ProbeView::made.clear();
        ProbeView::destroyed.clear();
    }
    // Runs before the fixture's members are destroyed, so pending deletes are delivered while the
    // window and its navigator still exist.
    void TearDown() override { flushDeletes(); }
    MobileWindow window;
    // Must stay declared after window, because members are initialised in declaration order and
    // this one is taken from it.
    Navigator &nav = *window.navigator();
};

} // namespace

TEST_F(NavigatorTest, PushSetsDataAndContextBeforeActivation)
{
    QVariant seenData, seenContext;
    nav.pushView(
        [&] {
            auto *v = new View;
            // Copies what the view holds at the moment of activation. Data or context set any
            // later would leave these variables invalid and fail the checks below.
            QObject::connect(v, &View::activated, v, [&, v] {
                seenData = v->data();
                seenContext = v->context();
            });
            return v;
        },
        QStringLiteral("data"), 42);
    EXPECT_EQ(seenData, QVariant(QStringLiteral("data")));
    EXPECT_EQ(seenContext, QVariant(42));
    EXPECT_EQ(nav.length(), 1);
    EXPECT_TRUE(nav.activeView()->isActive());
}

TEST_F(NavigatorTest, AutoViewIsDestroyedWhenCoveredAndRemadeWithItsLastData)
{
    nav.pushView(probe(QStringLiteral("A")), QStringLiteral("first"));
    // Differs from the pushed "first", so the remade view shows which value the navigator kept:
    // the view's last one.
    active(nav)->setData(QStringLiteral("changed by A"));
    QPointer<View> a = nav.activeView();

    nav.pushView(probe(QStringLiteral("B")));
    flushDeletes();
    EXPECT_TRUE(a.isNull());
    // The covered entry keeps its place in the stack but has no view until it is uncovered.
    EXPECT_EQ(nav.viewAt(0), nullptr);
    EXPECT_EQ(ProbeView::destroyed.value(QStringLiteral("A")), 1);

    nav.popView();
    flushDeletes();
    ASSERT_NE(nav.activeView(), nullptr);
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("A"));
    EXPECT_EQ(nav.activeView()->data(), QVariant(QStringLiteral("changed by A")));
    // One construction for the push and one for the return after B was popped.
    EXPECT_EQ(ProbeView::made.value(QStringLiteral("A")), 2);
    EXPECT_EQ(ProbeView::destroyed.value(QStringLiteral("B")), 1);
}

TEST_F(NavigatorTest, NeverViewStaysAliveAndReadsTheReturnedObjectOnReactivation)
{
    nav.pushView(probe(QStringLiteral("A"), DestructionPolicy::Never));
    auto *a = active(nav);
    QPointer<View> guard = a;
    // Empty data, but a context, which must come back beside B's return object once B is popped.
    nav.pushView(probe(QStringLiteral("B")), {}, QStringLiteral("ctx"));
    active(nav)->returnObject = QStringLiteral("row 7");
    flushDeletes();
    ASSERT_FALSE(guard.isNull());
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(a->isHidden());

    nav.popView();
    flushDeletes();
    EXPECT_EQ(nav.activeView(), a);
    // The push and the return each activate it. The first activation finds no returned object, the
    // second finds "row 7".
    EXPECT_EQ(a->activations, 2);
    ASSERT_EQ(a->returned.size(), 2);
    EXPECT_FALSE(a->returned.at(0).isValid());
    EXPECT_EQ(a->returned.at(1), QVariant(QStringLiteral("row 7")));
    EXPECT_EQ(nav.poppedViewReturnedObject().context, QVariant(QStringLiteral("ctx")));

    // The next push forgets it.
    nav.pushView(probe(QStringLiteral("C")));
    EXPECT_FALSE(nav.poppedViewReturnedObject().object.isValid());
}

// B is destroyed although its policy is Never: the policy spares a view that is covered, not one
// that is popped. Only C, the top view, sets a return object, so the 3 that A reads must come from
// it.
TEST_F(NavigatorTest, PopToFirstViewDestroysEveryViewAboveAndHandsBackTheTopOne)
{
    nav.pushView(probe(QStringLiteral("A"), DestructionPolicy::Never));
    nav.pushView(probe(QStringLiteral("B"), DestructionPolicy::Never));
    nav.pushView(probe(QStringLiteral("C")));
    active(nav)->returnObject = 3;
    nav.popToFirstView();
    flushDeletes();
    EXPECT_EQ(nav.length(), 1);
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("A"));
    EXPECT_EQ(active(nav)->returned.last(), QVariant(3));
    EXPECT_EQ(ProbeView::destroyed.value(QStringLiteral("B")), 1);
    EXPECT_EQ(ProbeView::destroyed.value(QStringLiteral("C")), 1);

    // The first view is never popped.
    nav.popView();
    nav.popToFirstView();
    EXPECT_EQ(nav.length(), 1);
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("A"));
}

TEST_F(NavigatorTest, ANullFactoryResultLeavesTheStackAsItWas)
{
    nav.pushView(probe(QStringLiteral("A"), DestructionPolicy::Never));
    // The factory runs before A is given up. A must still be active afterwards, not merely
    // present.
    nav.pushView([]() -> View * { return nullptr; });
    EXPECT_EQ(nav.length(), 1);
    EXPECT_TRUE(nav.activeView()->isActive());
}

TEST_F(NavigatorTest, NavigationFromAHandlerRunsAfterTheCurrentStep)
{
    // A view that opens the next screen as soon as it is shown, and a button
    // that covers (and so destroys) its own view from its click handler.
    nav.pushView([this] {
        auto *v = new ProbeView(QStringLiteral("A"));
        // This push is asked for while the push of A is still under way. It is carried out after
        // that step but before the outer pushView() returns, so the length is 2 right after the
        // call.
        QObject::connect(v, &View::activated, v, [this] {
            if (nav.length() == 1)
                nav.pushView(probe(QStringLiteral("B")));
        });
        return v;
    });
    EXPECT_EQ(nav.length(), 2);
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("B"));

    // The button is a child of B, and its click covers B. Were B deleted on the spot, the button
    // would vanish while its own click() is still running, hence the flush only after click() has
    // returned.
    auto *button = new QPushButton(QStringLiteral("go"), nav.activeView());
    QObject::connect(button, &QPushButton::clicked, &nav, [this] { nav.pushView(probe(QStringLiteral("C"))); });
    button->click();
    flushDeletes();
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("C"));
    EXPECT_EQ(ProbeView::destroyed.value(QStringLiteral("B")), 1);
}

TEST_F(NavigatorTest, ActionBarShowsTheActiveViewsTitleAndContent)
{
    window.show();
    auto *a = new View;
    a->setTitle(QStringLiteral("Accueil"));
    auto *close = new QToolButton;
    auto *hidden = new QToolButton;
    // An explicit hide() is remembered by Qt, so showing the parent later does not reveal the
    // button.
    hidden->hide();
    a->setNavigationContent({close});
    a->setActionContent({hidden});
    a->setDestructionPolicy(DestructionPolicy::Never);
    // Returns the same object on every call, which works only because the Never policy keeps the
    // view alive and the factory is not needed again.
    nav.pushView([a] { return a; });

    ActionBar *bar = nav.actionBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isAncestorOf(close));
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(hidden->isVisible()); // the view's own choice holds
    auto *title = bar->findChild<QLabel *>(QStringLiteral("actionBarTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Accueil"));

    nav.pushView([] {
        auto *b = new View;
        b->setActionBarVisible(false);
        return b;
    });
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(close->isVisible());
    // While a view is covered its content hangs under the view itself, so the bar holds no widgets
    // of a view that is not active.
    EXPECT_TRUE(a->isAncestorOf(close)); // handed back to its view

    nav.popView();
    flushDeletes();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(close->isVisible());
    // The button is back in a visible bar, so the view's own show() takes effect at once.
    hidden->show();
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(NavigatorTest, ALongTitleGoesOnOverTwoLinesThenEndsInAnEllipsisNotACutLetter)
{
    const QString longTitle = QStringLiteral("Ordres de transport en attente de validation par l'exploitant");
    window.resize(320, 600);
    window.show();
    nav.pushView([&] {
        auto *v = new View;
        v->setTitle(longTitle);
        // Two buttons on a window 320 wide narrow the title's room enough that two lines cannot
        // hold it.
        v->setActionContent({new QToolButton, new QToolButton});
        return v;
    });
    auto *title = nav.actionBar()->findChild<QLabel *>(QStringLiteral("actionBarTitle"));
    ASSERT_NE(title, nullptr);
    // Lets the pending layout work finish, since the line breaks depend on the label's final
    // width.
    QCoreApplication::processEvents();
    // Only the label's text is shortened; the view keeps the full title, from which a wider window
    // can show it again.
    EXPECT_EQ(nav.activeView()->title(), longTitle);
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    const QStringList lines = title->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2) << title->text().toStdString();
    for (const QString &line : lines) {
        EXPECT_LE(title->fontMetrics().horizontalAdvance(line), title->contentsRect().width()) << line.toStdString();
    }
    // The first line is an untouched beginning of the title, so the ellipsis can only stand on the
    // second.
    EXPECT_TRUE(longTitle.startsWith(lines.first())) << lines.first().toStdString();

    // A title that two lines hold is shown whole.
    nav.activeView()->setTitle(QStringLiteral("Ordres de transport en attente"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(title->text().contains(QChar(0x2026))) << title->text().toStdString();
    // simplified() turns a line break into a space, so this holds whether the title took one line
    // or two.
    EXPECT_EQ(title->text().simplified(), QStringLiteral("Ordres de transport en attente"));
    nav.activeView()->setTitle(longTitle);

    window.resize(1400, 600);
    QCoreApplication::processEvents();
    // With enough width the text equals the title exactly, without a line break.
    EXPECT_EQ(title->text(), longTitle);
}

TEST_F(NavigatorTest, BackKeyPopsUnlessAListenerPreventsIt)
{
    window.show();
    nav.pushView(probe(QStringLiteral("A")));
    nav.pushView(probe(QStringLiteral("B")));
    QList<int> seen;
    bool prevent = true;
    QObject::connect(&window, &MobileWindow::keyDown, &window, [&](KeyDownEvent *e) {
        seen.append(e->key());
        if (prevent)
            e->preventDefault();
    });

    // The listener hears the key before the navigator acts on it, and preventDefault() keeps both
    // views on the stack.
    window.dispatchKey(Qt::Key_Back);
    EXPECT_EQ(nav.length(), 2);
    prevent = false;
    QTest::keyClick(&window, Qt::Key_Escape); // a desktop's Back
    EXPECT_EQ(nav.length(), 1);
    QTest::keyClick(&window, Qt::Key_Left);
    window.dispatchKey(Qt::Key_Back); // nothing left to pop
    EXPECT_EQ(nav.length(), 1);
    // Escape arrives as Key_Back, Left passes through unchanged, and the last Back is reported
    // although only one view remains.
    EXPECT_EQ(seen, (QList<int>{Qt::Key_Back, Qt::Key_Back, Qt::Key_Left, Qt::Key_Back}));
}

TEST_F(NavigatorTest, ViewMenuOpensOnMenuAndBackClosesItBeforePopping)
{
    window.show();
    nav.pushView(probe(QStringLiteral("A")));
    int triggered = 0;
    nav.pushView([&triggered] {
        auto *v = new View;
        // The action is a child of its view and goes away with it.
        auto *item = new QAction(QStringLiteral("Nouveau"), v);
        QObject::connect(item, &QAction::triggered, v, [&triggered] { ++triggered; });
        v->setViewMenuItems({item});
        return v;
    });

    window.dispatchKey(Qt::Key_Menu);
    EXPECT_TRUE(nav.isViewMenuOpen());
    // The first Back is spent on closing the menu, so the length stays at 2.
    window.dispatchKey(Qt::Key_Back);
    EXPECT_FALSE(nav.isViewMenuOpen());
    EXPECT_EQ(nav.length(), 2);

    nav.openViewMenu();
    auto *button = nav.findChild<QPushButton *>(QStringLiteral("viewMenuItem"));
    ASSERT_NE(button, nullptr);
    // Choosing an item triggers its action once and closes the menu as well.
    button->click();
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(nav.isViewMenuOpen());

    // A view without items has no menu.
    nav.popView();
    nav.openViewMenu();
    EXPECT_FALSE(nav.isViewMenuOpen());
}

TEST_F(NavigatorTest, TransitionsAreOffHeadless)
{
    // The test below sets this static switch back to false, so the order of the two does not
    // matter.
    EXPECT_FALSE(Navigator::transitionsEnabled());
}

TEST_F(NavigatorTest, TransitionAnimatesAPictureAndLeavesTheStackSettled)
{
    window.show();
    Navigator::setTransitionsEnabled(true);
    // The switch is shared by the whole process, so it is restored on every way out of the test.
    const auto restore = qScopeGuard([] { Navigator::setTransitionsEnabled(false); });
    nav.pushView(probe(QStringLiteral("A")));
    nav.pushView(probe(QStringLiteral("B")));
    // The stack is settled at once, whatever the picture does meanwhile.
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("B"));
    nav.popView(Navigator::Transition::Flip);
    EXPECT_EQ(active(nav)->m_name, QStringLiteral("A"));
    nav.pushView(probe(QStringLiteral("C")));
    // A new step ends the running transition: no picture is left behind.
    nav.popView(Navigator::Transition::None);
    auto *viewport = nav.findChild<QWidget *>(QStringLiteral("viewport"));
    // The active view must fill the viewport exactly, not rest at some offset from the animation.
    EXPECT_EQ(active(nav)->geometry(), viewport->rect());
    // Looks at direct children only, so that labels inside a view are not taken for a leftover
    // picture.
    EXPECT_TRUE(viewport->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}
