/*
 * Opens the panel through the navigator and presses its buttons and the back key, then judges the
 * outcome by the active view and by the calls the gateway recorded. The opening data picks one of
 * two modes: plain information, which the back key closes, or conditions, which want an answer.
 * Each test starts with a home view on the stack, so closing the panel uncovers a view known by
 * its object name. Accepting and refusing each reach the server through a different operation, and
 * the tests check that the other one was not called.
 */
#include "views/AboutPanelView.h"

#include "ScreensFixture.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVariantMap>

namespace {

using screens::ScreenTest;

class AboutPanelViewTest : public ScreenTest
{
protected:
    // The base set-up comes first because nav is used right after it. The view pushed here lies
    // under every panel a test opens.
    void SetUp() override
    {
        ScreenTest::SetUp();
        nav->pushView([] {
            auto *home = new ui::View;
            home->setObjectName(QStringLiteral("AccueilView"));
            home->setDestructionPolicy(ui::DestructionPolicy::Never);
            return home;
        });
    }

    // Returns null when another view is active: the failure is recorded, but a function with a
    // return value cannot use the fatal ASSERT macros to stop.
    AboutPanelView *open(const QVariant &data)
    {
        nav->pushView<AboutPanelView>(data);
        auto *view = qobject_cast<AboutPanelView *>(active());
        EXPECT_TRUE(view);
        return view;
    }
};

TEST_F(AboutPanelViewTest, ModeFollowsTheOpeningData)
{
    struct Case
    {
        QVariant data;
        bool conditions;
    };
    // Only a real bool under "disclaime" selects the conditions, and its value plays no part:
    // false opens them just as true does. The text "true", an empty variant and a menu entry all
    // give the information mode.
    const Case cases[] = {
        {QVariant::fromValue(MenuEntry()), false},
        {QVariant(), false},
        {QVariantMap{{QStringLiteral("disclaime"), QStringLiteral("true")}}, false},
        {QVariantMap{{QStringLiteral("disclaime"), true}}, true},
        {QVariantMap{{QStringLiteral("disclaime"), false}}, true},
    };
    for (const Case &c : cases) {
        AboutPanelView *view = open(c.data);
        EXPECT_EQ(view->currentState(), c.conditions ? "firstConnection" : "information");
        EXPECT_EQ(view->title(), c.conditions ? "Conditions g\u00e9n\u00e9rales" : "A Propos");
        EXPECT_EQ(view->accepterButton()->isVisibleTo(view), c.conditions);
        EXPECT_EQ(view->refuserButton()->isVisibleTo(view), c.conditions);
        // isHidden() reads the button's own flag, so the result does not depend on whether its
        // parents are on screen.
        EXPECT_EQ(!view->backButton()->isHidden(), !c.conditions);
        // Both modes show the text of the build's edition.
        EXPECT_EQ(AboutPanelView::textConditionUsage(),
                  TrelmoMobiliteContext::VERSION() == QLatin1String("SaaS") ? AboutPanelView::htmlTextAsHTML
                                                                            : AboutPanelView::htmlTextAsHTMLV14);
        EXPECT_FALSE(view->richTxt()->toPlainText().isEmpty());
        // Uncovers home again, so that the next case opens its panel on the same stack.
        nav->popView();
    }
}

TEST_F(AboutPanelViewTest, BackKeyLeavesTheAboutModeOnly)
{
    open(QVariant::fromValue(MenuEntry()));
    window->dispatchKey(Qt::Key_Back);
    EXPECT_EQ(active()->objectName(), "AccueilView");

    AboutPanelView *conditions = open(QVariantMap{{QStringLiteral("disclaime"), true}});
    window->dispatchKey(Qt::Key_Back);
    // Lets any queued navigation run first; otherwise a late closing of the panel would go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(active(), conditions);
}

TEST_F(AboutPanelViewTest, AcceptTellsTheServerAndUncoversHome)
{
    AboutPanelView *view = open(QVariantMap{{QStringLiteral("disclaime"), true}});
    QTest::mouseClick(view->accepterButton(), Qt::LeftButton);
    EXPECT_EQ(active()->objectName(), "AccueilView");
    // The screen changes at once while the call travels over HTTP, so the view is checked directly
    // and the call is waited for.
    WAIT_UNTIL((int(gateway.calls(QStringLiteral("acceptDisclaimer")).size())) == (1));
    EXPECT_TRUE(gateway.calls(QStringLiteral("deconnexion")).isEmpty());
}

TEST_F(AboutPanelViewTest, RefuseEndsTheSession)
{
    AboutPanelView *view = open(QVariantMap{{QStringLiteral("disclaime"), true}});
    QTest::mouseClick(view->refuserButton(), Qt::LeftButton);
    EXPECT_EQ(active()->objectName(), "LoginView");
    // The login view is alone on the stack: the panel and the home view below it are both gone, so
    // nothing of the ended session can be uncovered.
    EXPECT_EQ(nav->length(), 1);
    WAIT_UNTIL((int(gateway.calls(QStringLiteral("deconnexion")).size())) == (1));
    EXPECT_TRUE(gateway.calls(QStringLiteral("acceptDisclaimer")).isEmpty());
}

} // namespace

namespace {

TEST_F(AboutPanelViewTest, Screenshot)
{
    open(QVariantMap{{QStringLiteral("disclaime"), true}});
    QTest::qWait(50);
    saveScreenshot(QStringLiteral("conditions.png"));
    for (const QString &text : {QStringLiteral("Conditions g\u00e9n\u00e9rales"), QStringLiteral("Accepter"),
                                QStringLiteral("Refuser")})
        EXPECT_TRUE(shows(text)) << text.toStdString();
}

} // namespace
