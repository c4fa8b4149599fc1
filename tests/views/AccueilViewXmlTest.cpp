/*
 * Feeds hostile XML samples first to the tile parser and then, through a local HTTP server, to the
 * home screen. Both must agree with the sample's own verdict, and the screen must stay without
 * tiles and message boxes. Each pass then serves a good answer and returns to the screen, which
 * has to recover with one further request.
 */
#include "views/AccueilView.h"

#include "ScreensFixture.h"
#include "frontal/CarouselService.h"
#include "frontal/TileHttpServer.h"
#include "services/utilities/HostileXml.h"
#include "views/models/CarouselModel.h"

namespace {

using screens::ScreenTest;

// Holds two tiles, the row count the recovery step waits for.
const QByteArray kTiles = "<carousel>"
                          "<menuitem label=\"Clients\" image=\"tiers.png\" type=\"clients\" prog=\"clt_sv\"/>"
                          "<menuitem label=\"Menu\" image=\"accueil_menu.png\" type=\"menu\"/>"
                          "</carousel>";

MenuEntry menuEntry(const QString &prog)
{
    MenuEntry e;
    e.mentype = QStringLiteral("LST");
    e.menprog = prog;
    return e;
}

class AccueilViewXmlTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ctx->rootPlatform = tiles.root();
        ctx->menuCollection = {menuEntry(QStringLiteral("CLT_SV.W"))};
    }

    TileHttpServer tiles;
};

TEST_F(AccueilViewXmlTest, HostileTileAnswersTakeTheUsualFailurePath)
{
    for (const hostile::XmlCase &c : hostile::cases()) {
        SCOPED_TRACE(c.label);
        QString reason;
        // A reason is expected exactly when parsing fails, so an accepted sample must leave it
        // empty.
        const auto parsed = CarouselService::parse(c.text, &reason);
        EXPECT_EQ(parsed.has_value(), c.converted) << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.converted);

        // Whatever it is, the screen shows no tile and no box, and asks again
        // at its next activation.
        tiles.requestLines.clear();
        tiles.body = c.text;
        ctx->menuCarousel.clear();
        nav->pushView<AccueilView>(QVariant::fromValue(loginAnswer));
        auto *home = qobject_cast<AccueilView *>(active());
        ASSERT_TRUE(home);
        // The pending count can be 0 before anything was asked, so the recorded request line is
        // needed as well.
        WAIT_UNTIL(home->service()->pendingCount() == 0 && tiles.requestLines.size() == 1);
        EXPECT_EQ(home->tiles()->rowCount(), 0);
        EXPECT_TRUE(boxes().isEmpty());

        tiles.body = kTiles;
        // Covering the screen with a plain view and popping that view reactivates it, which
        // triggers the second request.
        nav->pushView([] { return new ui::View; });
        nav->popView();
        WAIT_UNTIL(home->tiles()->rowCount() == 2);
        EXPECT_EQ(tiles.requestLines.size(), 2);
        nav->popToFirstView();
    }
}

} // namespace
