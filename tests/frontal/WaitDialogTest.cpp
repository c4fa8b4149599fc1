/*
 * Checks the waiting indicator, which shares one popup slot with the other popups. display() takes
 * the slot; dismiss(), another popup or the Back key ends its turn. The tests compare
 * isDisplayed() with isVisible() after each step, since the two must agree, and show the indicator
 * again after it was pushed out.
 */
#include "frontal/WaitDialog.h"

#include "services/utilities/Ressources.h"
#include "services/utilities/ScreenFixture.h"
#include "services/utilities/TrelmoLoading.h"
#include "views/components/TraitementList.h"

namespace {

class WaitDialogTest : public ScreenFixture
{
protected:
    TraitementList *showActions()
    {
        auto *actions = new TraitementList;
        actions->show(screen(), {openEntry()});
        return actions;
    }
    // The window is its parent and deletes it. The base fixture is built before this member, so
    // the window already exists.
    WaitDialog *wait = new WaitDialog(&window);
};

} // namespace

TEST_F(WaitDialogTest, ShowsOverTheWholeWindowOnce)
{
    EXPECT_FALSE(wait->isDisplayed());
    wait->display(screen());
    EXPECT_TRUE(wait->isDisplayed());
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->geometry(), window.rect());
    EXPECT_FALSE(layer()->isModal(wait));
    EXPECT_TRUE(wait->animation()->tim()->isActive());

    wait->display(screen()); // shown already: nothing
    EXPECT_EQ(layer()->popups().count(wait), 1);

    // The indicator has to follow the window's size while it is shown.
    window.resize(480, 700);
    EXPECT_EQ(wait->geometry(), window.rect());

    wait->dismiss();
    // A second dismiss() changes nothing.
    wait->dismiss();
    EXPECT_FALSE(wait->isDisplayed());
    EXPECT_FALSE(wait->isVisible());
    // The animation's timer must stop with the dialog, or it would go on ticking for a hidden
    // widget.
    EXPECT_FALSE(wait->animation()->tim()->isActive());
}

TEST_F(WaitDialogTest, TheActionPopupTakesItsPlace)
{
    wait->display(screen());
    // Showing another popup takes the slot without any call to dismiss().
    TraitementList *actions = showActions();
    EXPECT_FALSE(wait->isDisplayed());
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(ZunoPopupManager::currentPopup(), actions);

    // A late hide leaves the popup that took the slot.
    wait->dismiss();
    EXPECT_EQ(ZunoPopupManager::currentPopup(), actions);
    EXPECT_TRUE(actions->isVisible());

    // And the next show displays the indicator again.
    wait->display(screen());
    EXPECT_TRUE(wait->isDisplayed());
    EXPECT_TRUE(wait->isVisible());
}

TEST_F(WaitDialogTest, AShowAfterBackRemovedItDisplaysItAgain)
{
    wait->display(screen());
    // Back closes the indicator from outside, again without dismiss(). The next display() must
    // notice this and not take it for still shown.
    window.dispatchKey(Qt::Key_Back);
    EXPECT_FALSE(wait->isDisplayed());
    EXPECT_FALSE(wait->isVisible());

    wait->display(screen());
    EXPECT_TRUE(wait->isDisplayed());
    EXPECT_TRUE(wait->isVisible());
}
