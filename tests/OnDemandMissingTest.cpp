// The app built as it ships, but without its on-demand libraries beside it
// (a broken install): every piece that needs one says so or does without,
// and nothing crashes.

#include "DevServerRoadFixture.h"

#include "platform/credentials/CredentialStore.h"
#include "plenor/fiche/PictureSource.h"
#include "services/utilities/GPSManager.h"
#include "views/PlaceholderView.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

class OnDemandMissingTest : public devserver::SkinnedRoadTest
{
protected:
    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        closeWindow();
        if (ctx)
            ctx->platForm = Platform(Platform::defaultRoot());
    }
};

// In the order a session meets them, in one process: the keychain's store is
// the session's own until the road's login replaces it.
TEST_F(OnDemandMissingTest, WithoutItsLibraryEachPieceDoesWithoutIt)
{
    {
        SCOPED_TRACE("keychain");
        fixture::resetSession();
        ctx = TrelmoMobiliteContext::instance();
        openWindow();
        auto *login = qobject_cast<LoginView *>(active());
        ASSERT_TRUE(login);
        EXPECT_TRUE(waitFor([&] { return login->availabilityLabel()->isVisible(); }));
        EXPECT_TRUE(ctx->credentialStore()->isUnavailable());
        closeWindow();
    }
    {
        SCOPED_TRACE("picture source");
        std::unique_ptr<PictureSource> source(PictureSource::create(nullptr));
        ASSERT_TRUE(source);
        EXPECT_FALSE(source->cameraAvailable());
        EXPECT_THROW(source->capture(nullptr), std::runtime_error);
    }
    {
        SCOPED_TRACE("position service");
        GPSManager gps;
        EXPECT_FALSE(gps.isGPSSupported());
        EXPECT_EQ(GPSManager::nmeaReplay(GPSManager::simulatedLogPath())(&gps), nullptr);
        gps.setDebugPositionSource(GPSManager::nmeaReplay(GPSManager::simulatedLogPath()));
        gps.isActiveGeoloc = true;
        gps.initializeGeolocalisation();
        EXPECT_FALSE(gps.isGPSSupported());
        EXPECT_FALSE(gps.sendGPSLocation());
    }
    {
        SCOPED_TRACE("statistics");
        startLoggedIn(QStringLiteral("demo"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tapTile(QStringLiteral("Statistiques")));
        EXPECT_TRUE(waitFor([&] { return qobject_cast<PlaceholderView *>(active()) != nullptr; }));
    }
}

} // namespace
