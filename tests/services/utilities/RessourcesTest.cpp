/*
 * Pins down how text codes and tile names are mapped to pictures, then checks the pictures
 * themselves. Lookups are compared by picture id, and anything unmatched must end at icon_unknown
 * rather than at an empty picture. The picture list is checked for duplicate ids and blank
 * drawings, and the login background against the edition of the build.
 */
#include "services/utilities/Ressources.h"

#include <QSet>

#include <gtest/gtest.h>

// Several codes may share a picture, as in and CHGT do, but each is a whole entry of its own:
// RELAIS1 to RELAIS4 are known while RELAIS5 is not, so no prefix rule is at work. Case and spaces
// count too, hence the failures of chgt and of PAL with a space before it.
TEST(RessourcesTest, ResolveFollowsTheCodeTableExactly)
{
    const struct
    {
        QString code;
        ui::Picture picture;
    } cases[] = {
        {QStringLiteral("tracking"), Ressources::icon_carousel_tracking},
        {QStringLiteral("ordre"), Ressources::icon_carousel_ordre},
        {QStringLiteral("factures"), Ressources::icon_carousel_factures},
        {QStringLiteral("tiers"), Ressources::icon_carousel_tiers},
        {QStringLiteral("salaries"), Ressources::icon_carousel_salaries},
        {QStringLiteral("accueil_menu"), Ressources::icon_carousel_accueil},
        {QStringLiteral("tableau"), Ressources::icon_carousel_tableau},
        {QStringLiteral("notifications"), Ressources::icon_carousel_notif},
        {QStringLiteral("tieraction"), Ressources::icon_carousel_tierAction},
        {QStringLiteral("indisposalaries"), Ressources::icon_carousel_userTime},
        {QStringLiteral("in"), Ressources::icon_loadTruck},
        {QStringLiteral("CHGT"), Ressources::icon_loadTruck},
        {QStringLiteral("out"), Ressources::icon_unloadTruck},
        {QStringLiteral("DECHGT"), Ressources::icon_unloadTruck},
        {QStringLiteral("DEB_TOUR"), Ressources::icon_startTruck},
        {QStringLiteral("FIN_TOUR"), Ressources::icon_stopTruck},
        {QStringLiteral("P_LIBRE"), Ressources::icon_flagStepTruck},
        {QStringLiteral("RELAIS1"), Ressources::icon_flagStepTruck},
        {QStringLiteral("RELAIS2"), Ressources::icon_flagStepTruck},
        {QStringLiteral("RELAIS3"), Ressources::icon_flagStepTruck},
        {QStringLiteral("RELAIS4"), Ressources::icon_flagStepTruck},
        {QStringLiteral("P_QUAI1"), Ressources::icon_flagStepTruck},
        {QStringLiteral("P_QUAI2"), Ressources::icon_flagStepTruck},
        {QStringLiteral("package"), Ressources::icon_package},
        {QStringLiteral("package_ok"), Ressources::icon_package_ok},
        {QStringLiteral("CC"), Ressources::icon_package_ok},
        {QStringLiteral("LC"), Ressources::icon_package_ok},
        {QStringLiteral("package_error"), Ressources::icon_package_error},
        {QStringLiteral("package_patch"), Ressources::icon_package_patch},
        {QStringLiteral("LR"), Ressources::icon_package_patch},
        {QStringLiteral("LD"), Ressources::icon_package_patch},
        {QStringLiteral("package_view"), Ressources::icon_package_view},
        {QStringLiteral("PAL"), Ressources::icon_palet},
        // Exact match only.
        {QStringLiteral("chgt"), Ressources::icon_unknown},
        {QStringLiteral("Tracking"), Ressources::icon_unknown},
        {QStringLiteral("RELAIS5"), Ressources::icon_unknown},
        {QStringLiteral(" PAL"), Ressources::icon_unknown},
        {QStringLiteral(""), Ressources::icon_unknown},
        {QString(), Ressources::icon_unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ressources::resolve(c.code).id(), c.picture.id()) << c.code.toStdString();
}

TEST(RessourcesTest, TilePicturesComeFromTheNameBeforeItsFirstDotInLowerCase)
{
    const struct
    {
        QString name;
        ui::Picture picture;
    } cases[] = {
        {QStringLiteral("Tracking.png"), Ressources::icon_carousel_tracking},
        {QStringLiteral("tieraction.jpg"), Ressources::icon_carousel_tierAction},
        {QStringLiteral("NOTIFICATIONS.v2.png"), Ressources::icon_carousel_notif},
        {QStringLiteral("IndispoSalaries"), Ressources::icon_carousel_userTime},
        {QStringLiteral("IN.gif"), Ressources::icon_loadTruck},
        {QStringLiteral("CHGT"), Ressources::icon_unknown},
        {QStringLiteral("PAL.png"), Ressources::icon_unknown},
        {QStringLiteral(".tracking"), Ressources::icon_unknown},
        {QStringLiteral(""), Ressources::icon_unknown},
        {QString(), Ressources::icon_unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ressources::carousel(c.name).id(), c.picture.id()) << c.name.toStdString();
}

TEST(RessourcesTest, EveryPictureIsItsOwnAndDrawsSomething)
{
    const QList<ui::Picture> all = Ressources::pictures();
    // The total appears again at the end of this test; adding or removing a picture means changing
    // both.
    EXPECT_EQ(all.size(), 82);
    QSet<QString> ids;
    for (const ui::Picture &p : all) {
        ids.insert(p.id());
        // An empty picture would give the loops below nothing to count, so it is caught here under
        // its own id.
        ASSERT_FALSE(p.size().isEmpty()) << p.id().toStdString();
        const QImage img = p.image();
        int painted = 0;
        // Reading every second pixel both ways looks at about a quarter of them: a 32 by 32
        // picture gives 16 x 16 = 256 samples. Each sample that is not fully transparent adds 1.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                painted += qAlpha(img.pixel(x, y)) > 0;
        // icon_nothing is the one picture meant to be blank, so it must have no painted sample.
        // The others need at least 11, which a few stray dots would not reach.
        if (p == Ressources::icon_nothing)
            EXPECT_EQ(painted, 0);
        else
            EXPECT_GT(painted, 10) << p.id().toStdString();
    }
    // The set holds each id once, so two pictures with the same id would bring it below 82.
    EXPECT_EQ(ids.size(), 82);
}

TEST(RessourcesTest, LoginBackgroundFollowsTheEdition)
{
    // The edition is fixed when the program is built, so one build exercises one side of the
    // choice. The comparison is exact: any text other than SaaS expects the V14 background.
    const bool saas = QLatin1String(TRELMO_EDITION) == QLatin1String("SaaS");
    EXPECT_EQ(Ressources::login_background,
              saas ? Ressources::login_backgroundSaaS : Ressources::login_backgroundV14);
}
