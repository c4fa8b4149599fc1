#include "services/utilities/ZunoPopupManager.h"

#include "services/utilities/ScreenFixture.h"

#include <QSignalSpy>

#include <limits>

namespace {
using ZunoPopupManagerTest = ScreenFixture;
}

TEST_F(ZunoPopupManagerTest, AddingBTakesAOffAndRemovingTwiceIsHarmless)
{
    QSignalSpy removed(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved);
    QWidget *a = popup({200, 100});
    QWidget *b = popup({200, 100});
    ZunoPopupManager::addPopUp(a, screen());
    ZunoPopupManager::addPopUp(b, screen(), true);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(layer()->contains(a));
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(layer()->isModal(b));
    EXPECT_EQ(ZunoPopupManager::currentPopup(), b);

    ZunoPopupManager::removePopup();
    ZunoPopupManager::removePopup();
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_FALSE(b->isVisible());
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(0).value<QWidget *>(), a);
    EXPECT_EQ(removed.at(1).at(0).value<QWidget *>(), b);

    // Adding the popup it holds shows it again, once.
    ZunoPopupManager::addPopUp(b, screen());
    ZunoPopupManager::addPopUp(b, screen());
    EXPECT_EQ(layer()->popups().count(b), 1);
    EXPECT_TRUE(b->isVisible());
}

TEST_F(ZunoPopupManagerTest, EmptySlotOperationsDoNothing)
{
    QSignalSpy removed(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved);
    ZunoPopupManager::removePopup();
    ZunoPopupManager::centerPopup();
    ZunoPopupManager::scalePopup(0.5);
    ZunoPopupManager::addPopUp(nullptr, screen());
    ZunoPopupManager::addPopUp(popup({10, 10}), nullptr);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ZunoPopupManagerTest, ScalingIsFromTheBaseHeightAndDoesNotCompound)
{
    QWidget *p = popup({300, 400});
    ZunoPopupManager::addPopUp(p, screen());
    const QPoint centre = screen()->mapTo(&window, screen()->rect().center());

    const struct
    {
        double factor;
        int height;
    } steps[] = {{0.5, 200}, {0.5, 200}, {1.0, 400}, {1.25, 500}, {0.0, 500}, {-1, 500},
                 {std::numeric_limits<double>::quiet_NaN(), 500}, {std::numeric_limits<double>::infinity(), 500}};
    for (const auto &s : steps) {
        ZunoPopupManager::scalePopup(s.factor);
        EXPECT_EQ(p->height(), s.height) << s.factor;
        EXPECT_EQ(p->width(), 300);
    }
    ZunoPopupManager::scalePopup(0.5);
    EXPECT_NEAR(p->geometry().center().x(), centre.x(), 1);
    EXPECT_NEAR(p->geometry().center().y(), centre.y(), 1);
}

TEST_F(ZunoPopupManagerTest, ResizesScaleFromTheWindowHeightAtTheAdd)
{
    window.resize(480, 800);
    QWidget *p = popup({300, 400});
    EXPECT_EQ(ZunoPopupManager::baseWindowHeight(), 0);
    ZunoPopupManager::addPopUp(p, screen());
    EXPECT_EQ(ZunoPopupManager::baseWindowHeight(), 800);

    // Two resizes, 800 to 700 to 500, each reported by two callers.
    for (int height : {700, 500}) {
        window.resize(480, height);
        for (int caller = 0; caller < 2; ++caller)
            ZunoPopupManager::scalePopup(double(window.height()) / ZunoPopupManager::baseWindowHeight());
        EXPECT_EQ(p->height(), 400 * height / 800) << height;
    }
    EXPECT_EQ(ZunoPopupManager::baseWindowHeight(), 800);

    ZunoPopupManager::removePopup();
    EXPECT_EQ(ZunoPopupManager::baseWindowHeight(), 0);
    ZunoPopupManager::addPopUp(p, screen());
    EXPECT_EQ(ZunoPopupManager::baseWindowHeight(), 500);
}

TEST_F(ZunoPopupManagerTest, BackRemovesAndLeftOrRightCentres)
{
    QWidget *p = popup({200, 100});
    ZunoPopupManager::addPopUp(p, screen());
    p->move(0, 0);
    window.dispatchKey(Qt::Key_Left);
    const QPoint centre = screen()->mapTo(&window, screen()->rect().center());
    EXPECT_NEAR(p->geometry().center().x(), centre.x(), 1);
    p->move(5, 5);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_NEAR(p->geometry().center().y(), centre.y(), 1);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_FALSE(p->isVisible());
}

TEST_F(ZunoPopupManagerTest, APopupThatLeftByOtherMeansNoLongerHoldsTheSlot)
{
    QWidget *gone = popup({100, 100});
    ZunoPopupManager::addPopUp(gone, screen(), true);
    delete gone;
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);

    QWidget *off = popup({100, 100});
    ZunoPopupManager::addPopUp(off, screen());
    layer()->removePopup(off);
    QSignalSpy removed(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved);
    ZunoPopupManager::removePopup();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
}
