/*
 * Opens the list screen on sample lists, saves a picture of each and checks titles and row counts
 * against the sample data. The helper show sets the answer before pushing the view, because the
 * push sends the request, then waits for the rows to arrive and the wait state to end. TearDown
 * clears what an open list leaves in the context.
 */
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
        // The last request and answer stay in the context after the view is gone; null keeps them
        // from the next test.
        ctx->setCurrentSuiviConfig(nullptr);
        ctx->setCurrentSuiviContent(nullptr);
    }

    SuiviView *show(const QString &program, const QString &model)
    {
        gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(SampleLists::list(program, model)));
        // Pushing a ready request instead of a menu entry names the model directly, even an empty
        // one as for "not_sv.w".
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sType = QStringLiteral("suivi");
        config->sProg = program;
        config->sMod = model;
        config->sParametres = QStringLiteral("1");
        config->maxRows = 50;
        nav->pushView<SuiviView>(QVariant::fromValue(config));
        auto *view = qobject_cast<SuiviView *>(active());
        EXPECT_TRUE(view);
        // The view is tested inside the condition because the expectation above does not stop the
        // function when the cast gives null.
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
    const struct
    {
        const char *program, *model, *file, *title;
    } lists[] = {
        {"clt_sv", "CPT", "suivi-compact.png", "Clients"},
        {"otv_n", "MOB", "suivi-orders.png", "Ordres de transport"},
        {"fa_sv", "LST", "suivi-plain.png", "Factures"},
        {"not_sv.w", "", "suivi-notifications.png", "Notifications"},
    };
    for (const auto &l : lists) {
        // Names the list in a failure reported from inside show, where the loop's values are not
        // visible.
        SCOPED_TRACE(l.program);
        SuiviView *view = show(QString::fromLatin1(l.program), QString::fromLatin1(l.model));
        ASSERT_TRUE(view);
        saveScreenshot(QString::fromLatin1(l.file));
        EXPECT_TRUE(shows(QString::fromUtf8(l.title)));
        // Every row the server sent.
        EXPECT_EQ(view->model()->rowCount(),
                  SampleLists::list(QString::fromLatin1(l.program), QString::fromLatin1(l.model))->donnees->dense.size());
    }
}

} // namespace
