#include "TrelmoMobiliteContextFixture.h"

#include "TrelmoMobilite.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ScreenDensity.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/LoginView.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(TrelmoMobilite, StartsOnTheLoginScreenAndRecordsTheDensities)
{
    fixture::resetSession();
    TrelmoMobiliteContext::instance()->setCredentialStore(new credentials::MemoryCredentialStore);
    TrelmoMobilite window;
    EXPECT_EQ(window.navigator()->length(), 1);
    EXPECT_TRUE(qobject_cast<LoginView *>(window.navigator()->activeView()));
    EXPECT_EQ(TrelmoMobilite::dpiAppli(), ui::ScreenDensity::applicationDpi());
    EXPECT_EQ(TrelmoMobilite::dpiRunTime(), ui::ScreenDensity::runtimeDpi());
}

TEST(TrelmoMobilite, KeysAndResizesReachTheManagedPopup)
{
    fixture::resetSession();
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    ctx->setCredentialStore(new credentials::MemoryCredentialStore);
    TrelmoMobilite window;
    window.resize(480, 800);
    window.show();
    QCoreApplication::processEvents();

    QWidget popup;
    popup.resize(200, 100);
    ZunoPopupManager::addPopUp(&popup, window.navigator()->activeView());

    // Twice as tall: the popup follows on the next frame, once.
    window.resize(480, 1600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.height() == 200; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(popup.height(), 200);

    window.dispatchKey(Qt::Key_Back);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);

    ctx->waitPopup(window.navigator()->activeView(), true);
    window.dispatchKey(Qt::Key_Back);
    EXPECT_FALSE(ctx->isWaitPopupShown());
    EXPECT_TRUE(qobject_cast<LoginView *>(window.navigator()->activeView()));
}

// The slot scales from the popup's height when it came: each resize hands it
// the whole change since then, however many resizes there were.
TEST(TrelmoMobilite, SuccessiveResizesScaleThePopupByTheWholeChange)
{
    fixture::resetSession();
    TrelmoMobiliteContext::instance()->setCredentialStore(new credentials::MemoryCredentialStore);
    TrelmoMobilite window;
    window.resize(480, 800);
    window.show();
    QCoreApplication::processEvents();
    QWidget *screen = window.navigator()->activeView();

    auto resizeTo = [&](int height) {
        window.resize(480, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.height() == height; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    QWidget popup;
    popup.resize(200, 100);
    ZunoPopupManager::addPopUp(&popup, screen);
    resizeTo(1200);
    EXPECT_EQ(popup.height(), 150);
    resizeTo(1600);
    EXPECT_EQ(popup.height(), 200);
    resizeTo(800);
    EXPECT_EQ(popup.height(), 100);

    // Two resizes before the next frame: both deferred calls give the same.
    window.resize(480, 1200);
    window.resize(480, 1600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.height() == 1600; }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(popup.height(), 200);

    // A popup shown now starts from the window as it is.
    QWidget other;
    other.resize(200, 100);
    ZunoPopupManager::addPopUp(&other, screen);
    resizeTo(800);
    EXPECT_EQ(other.height(), 50);

    // The same popup shown again starts afresh too.
    ZunoPopupManager::removePopup();
    other.resize(200, 100);
    ZunoPopupManager::addPopUp(&other, screen);
    resizeTo(1200);
    EXPECT_EQ(other.height(), 150);
    ZunoPopupManager::removePopup();
}
