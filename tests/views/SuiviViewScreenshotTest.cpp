#include "views/SuiviView.h"

#include "ScreensFixture.h"
#include "SampleLists.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "views/components/TraitementList.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviModel.h"

namespace {

// The sample company's lists as the user sees them.
class SuiviViewScreenshotTest : public screens::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ctx->dynamicLabels.insert(QStringLiteral("%SOCIETE"), QStringLiteral("Transports D\u00e9mo"));
    }

    void TearDown() override
    {
        ScreenTest::TearDown();
        ctx->purgeDictionaries();
        ctx->setCurrentSuiviConfig(nullptr);
        ctx->setCurrentSuiviContent(nullptr);
    }

    SuiviView *show(const QString &program, const QString &model)
    {
        gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(SampleLists::list(program, model)));
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sType = QStringLiteral("suivi");
        config->sProg = program;
        config->sMod = model;
        config->sParametres = QStringLiteral("1");
        config->maxRows = 50;
        nav->pushView<SuiviView>(QVariant::fromValue(config));
        auto *view = qobject_cast<SuiviView *>(active());
        EXPECT_TRUE(view);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view && view->suiviContent && !view->isWaiting(); }, 5000));
        QTest::qWait(50);
        return view;
    }
};

TEST_F(SuiviViewScreenshotTest, TrackingList)
{
    SuiviView *view = show(QStringLiteral("clt_sv"), QStringLiteral("MOB"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->model()->rowCount(), SampleLists::CUSTOMERS);
    saveScreenshot(QStringLiteral("suivi-tracking.png"));

    // The row popup of the first customer.
    view->onItemClick(0);
    QTest::qWait(50);
    ASSERT_TRUE(qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup()));
    saveScreenshot(QStringLiteral("suivi-row-popup.png"));
    ZunoPopupManager::removePopup();
}

TEST_F(SuiviViewScreenshotTest, OtherLists)
{
    ASSERT_TRUE(show(QStringLiteral("clt_sv"), QStringLiteral("CPT")));
    saveScreenshot(QStringLiteral("suivi-compact.png"));
    ASSERT_TRUE(show(QStringLiteral("otv_n"), QStringLiteral("MOB")));
    saveScreenshot(QStringLiteral("suivi-orders.png"));
    ASSERT_TRUE(show(QStringLiteral("fa_sv"), QStringLiteral("LST")));
    saveScreenshot(QStringLiteral("suivi-plain.png"));
    ASSERT_TRUE(show(QStringLiteral("not_sv.w"), QString()));
    saveScreenshot(QStringLiteral("suivi-notifications.png"));
}

} // namespace
