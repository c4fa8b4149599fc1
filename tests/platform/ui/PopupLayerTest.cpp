/*
 * Checks the layer that holds a window's popups: their stacking order, the overlay that blocks
 * what lies under a modal popup, placement, removal and keyboard focus. The fixture shows a window
 * filled by one button, so a click that gets past the layer is counted there. Popups start without
 * a parent and join the window when added.
 */
#include "platform/ui/PopupLayer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace ui;

namespace {

class PopupLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(480, 800);
        underneath = new QPushButton(QStringLiteral("below"), &window);
        underneath->setGeometry(0, 0, 480, 800);
        window.show();
        // Clicks go through the native window, so it must be exposed first. A failed ASSERT in
        // SetUp also skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        layer = PopupLayer::of(&window);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Returns a widget without a parent. The caller owns it until it is added to the layer.
    QWidget *popup(QSize size)
    {
        auto *w = new QWidget;
        w->resize(size);
        return w;
    }
    // A click that finds its target the way a real one does.
    void clickAt(QPoint pos) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pos); }

    QWidget window;
    QPushButton *underneath = nullptr;
    PopupLayer *layer = nullptr;
};

} // namespace

TEST_F(PopupLayerTest, OneLayerPerWindow)
{
    // Any widget inside the window leads to the window's one layer, and null gives null.
    EXPECT_EQ(PopupLayer::of(underneath), layer);
    EXPECT_EQ(PopupLayer::of(nullptr), nullptr);
}

TEST_F(PopupLayerTest, ModalPopupSwallowsInputBeneathIt)
{
    QSignalSpy clicked(underneath, &QPushButton::clicked);
    clickAt({10, 10});
    // Shows that the click reaches the button without a popup, so the unchanged count below is the
    // overlay's doing.
    ASSERT_EQ(clicked.count(), 1);

    QWidget *modal = popup({200, 100});
    layer->addPopup(modal, &window, true);
    EXPECT_TRUE(layer->modalOverlay()->isVisible());
    clickAt({10, 10});
    EXPECT_EQ(clicked.count(), 1);

    layer->removePopup(modal);
    EXPECT_FALSE(layer->modalOverlay()->isVisible());
    clickAt({10, 10});
    EXPECT_EQ(clicked.count(), 2);
    delete modal;
}

TEST_F(PopupLayerTest, LaterPopupsStandInFrontAndTheOverlaySitsUnderTheFrontModalOne)
{
    QWidget *a = popup({100, 100});
    QWidget *b = popup({100, 100});
    QWidget *c = popup({100, 100});
    layer->addPopup(a, &window, true);
    layer->addPopup(b, &window, true);
    layer->addPopup(c, &window, false);
    EXPECT_EQ(layer->popups(), (QList<QWidget *>{a, b, c}));
    EXPECT_EQ(layer->frontPopup(), c);

    // Stacking order among the window's children, back to front.
    auto order = [&] {
        QList<QWidget *> out;
        // Qt keeps child widgets in stacking order, and raising one moves it to the end of the
        // list. Hidden widgets and the button are left out.
        for (QObject *o : window.children())
            if (auto *w = qobject_cast<QWidget *>(o); w && w->isVisible() && w != underneath)
                out.append(w);
        return out;
    };
    // The front modal popup is b, so the overlay sits right below it and shuts off a, although a
    // is modal too. The non-modal c stays in front.
    EXPECT_EQ(order(), (QList<QWidget *>{a, layer->modalOverlay(), b, c}));

    layer->bringToFront(a);
    EXPECT_EQ(layer->popups(), (QList<QWidget *>{b, c, a}));
    // Now a is the front modal popup and the overlay moves up beneath it. Once a is removed, it
    // drops back under b.
    EXPECT_EQ(order(), (QList<QWidget *>{b, c, layer->modalOverlay(), a}));

    layer->removePopup(a);
    EXPECT_EQ(order(), (QList<QWidget *>{layer->modalOverlay(), b, c}));
}

TEST_F(PopupLayerTest, CentresOverItsWidgetInsideTheWindow)
{
    auto *area = new QWidget(&window);
    area->setGeometry(0, 400, 480, 400);
    QWidget *p = popup({200, 100});
    layer->addPopup(p, area);
    layer->centerPopup(p);
    EXPECT_EQ(p->geometry().center(), QRect(0, 400, 480, 400).center());

    QWidget *tall = popup({200, 1000});
    layer->addPopup(tall, area);
    layer->centerPopup(tall);
    // Centred on the area it would start at 400 + (400 - 1000) / 2 = 100 and run past the bottom
    // at 800. Being taller than the window, it is held at the top edge.
    EXPECT_EQ(tall->y(), 0); // kept inside the window as far as it fits

    // The layer must notice that the widget is gone rather than keep using its pointer.
    delete area; // centring falls back to the window
    layer->centerPopup(p);
    EXPECT_EQ(p->geometry().center(), window.rect().center());
}

TEST_F(PopupLayerTest, RemovingIsHarmlessTwiceAndReportsOnce)
{
    QSignalSpy removed(layer, &PopupLayer::popupRemoved);
    QWidget *p = popup({100, 100});
    layer->removePopup(p); // never shown
    layer->addPopup(p, &window);
    layer->removePopup(p);
    layer->removePopup(p);
    // Of the three removals only the one that took the popup off the layer is reported.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->parentWidget(), &window); // still there for its owner to show again
    layer->centerPopup(p);                 // off the layer: nothing
}

TEST_F(PopupLayerTest, DeleteOnCloseAndDeletedPopups)
{
    QPointer<QWidget> once = popup({100, 100});
    once->setAttribute(Qt::WA_DeleteOnClose);
    layer->addPopup(once, &window, true);
    layer->removePopup(once);
    // The deletion is deferred, so the guarded pointer is checked only after the event is
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(once.isNull());

    QWidget *gone = popup({100, 100});
    layer->addPopup(gone, &window, true);
    // Deleting a popup without removing it first must also take it off the list and hide the
    // overlay.
    delete gone;
    EXPECT_TRUE(layer->popups().isEmpty());
    EXPECT_FALSE(layer->modalOverlay()->isVisible());
}

TEST_F(PopupLayerTest, KeyboardFocusStaysInFrontOfTheModalPopup)
{
    window.activateWindow();
    // QApplication::focusWidget() gives a widget only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 700, 200, 40);
    // Children added after the window was shown stay hidden until shown themselves.
    field->show();

    QWidget *modal = popup({200, 100});
    auto *answer = new QPushButton(QStringLiteral("OK"), modal);
    layer->addPopup(modal, &window, true);
    answer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), answer);

    // Neither a focus move nor Tab reaches what lies beneath.
    field->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), answer);
    // The modal popup holds a single button, so without confinement Tab would soon step out to the
    // field.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(modal->isAncestorOf(QApplication::focusWidget())) << i;
    }
    // Typing goes to whichever widget has focus, so an empty field confirms the result from the
    // input side.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4711"));
    EXPECT_TRUE(field->text().isEmpty());

    // A popup in front of the modal one takes focus as usual.
    QWidget *front = popup({100, 50});
    auto *frontField = new QLineEdit(front);
    layer->addPopup(front, &window, false);
    frontField->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), frontField);

    layer->removePopup(front);
    layer->removePopup(modal);
    // With no modal popup left, the same call that was turned back earlier now succeeds.
    field->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), field);
    delete front;
    delete modal;
}
