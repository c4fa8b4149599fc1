// The road a driver takes on the development server: log in, open the free
// scan tile, type codes as a scanner does, validate, and watch the mission go
// from pending to done on the missions screen.
#include "DevServerRoadFixture.h"
#include "SampleCompany.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "frontal/CarouselEntry.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/TrelmoTextInput.h"
#include "model/Mission.h"
#include "model/MissionPoolManager.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/Navigator.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"
#include "views/MissionsView.h"
#include "views/ScanColisView.h"
#include "views/components/ScanColis.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/models/MissionsModel.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the real screens from the home view to the missions list, against the server the fixture
// provides. Two typed codes become one pending mission in the pool when the scan is validated; the
// button on the missions screen then gets it sent, and the test waits for its state to change. The
// same mission object is followed throughout, and the server's own list of confirmed keys closes
// the loop.
class ScanRoadTest : public devserver::MissionPoolRoadTest {};

TEST_F(ScanRoadTest, AFreeScanGoesFromPendingToDone)
{
    auto *home = qobject_cast<AccueilView *>(active());
    ASSERT_TRUE(home);
    ASSERT_EQ(ctx->FlashageConfig->AnomalieList.size(), 5);
    CarouselEntry tile;
    tile.type = QStringLiteral("Flashage");
    home->launchMenu(tile);
    auto *scan = qobject_cast<ScanColisView *>(active());
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->scanColis()->eventButtons().size(), 8);
    TrelmoTextInput *input = scan->scanColis()->tiBarcode();
    for (const char *code : {"003500000000120001", "003500000000120002"}) {
        QTest::keyClicks(input, QString::fromLatin1(code));
        // Return ends a code, so the second one starts as a separate entry instead of running on
        // from the first.
        QTest::keyClick(input, Qt::Key_Return);
    }
    scan->okButton()->click();
    ASSERT_EQ(active(), home);
    // Both codes of one validation travel in a single mission.
    ASSERT_EQ(pool->MissionsPool.size(), 1);
    const MissionPtr m = pool->MissionsPool.first();
    EXPECT_EQ(m->State, Mission::STATE_PENDING);

    tile.type = QStringLiteral("FlashageView");
    home->launchMenu(tile);
    auto *missions = qobject_cast<MissionsView *>(active());
    ASSERT_TRUE(missions);
    // A function, not a stored string: the label is read from the model again at each call, before
    // and after sending.
    const auto label = [missions] { return missions->model()->index(0).data(MissionsModel::StateLabelRole).toString(); };
    EXPECT_EQ(label(), "En attente d'envoi");
    missions->ManagePoolButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->State == Mission::STATE_DONE; }, 10000));
    // The state has already changed on the mission; the refresh precedes the second reading so
    // that the row is brought up to date.
    missions->refresh();
    EXPECT_EQ(label(), "Reçu par le TMS");
    EXPECT_EQ(missions->model()->index(0).data(MissionsModel::KeyTextRole).toString(), "Libre");
    EXPECT_EQ(company.missions().confirmedKeys(), QStringList{QString::number(m->CleMission)});
}

} // namespace
