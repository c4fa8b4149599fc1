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
