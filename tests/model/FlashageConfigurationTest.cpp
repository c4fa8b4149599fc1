/*
 * Loads setting maps into a FlashageConfiguration and checks which fields move. The Actif entry
 * decides: true takes the settings, false empties the event list and leaves the rest, and a
 * missing one leaves the earlier state in force. The helpers build a full map from which the tests
 * remove or replace entries. Several tests load the same object twice or more, so the order of
 * their loads is part of what they check.
 */
#include "model/FlashageConfiguration.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// An invalid QVariant leaves its key out of the map, which lets a test tell a missing element from
// an empty one.
QVariantMap anomalie(const QVariant &code, const QVariant &libelle, const QVariant &color)
{
    QVariantMap a;
    if (code.isValid())
        a.insert("Code", code);
    if (libelle.isValid())
        a.insert("Libelle", libelle);
    if (color.isValid())
        a.insert("Color", color);
    return a;
}

// The module as a server switches it on, in the decoder's typing.
QVariantMap activeModule()
{
    // The two events carry the same colour in two forms: 16711680 is 0xFF0000 as a number, the
    // other is hexadecimal text.
    return QVariantMap{
        {"Actif", true},
        {"Libelle", "Flashage colis"},
        {"SendMode", "SEND"},
        {"ReceiveMode", "RECV"},
        {"ConditionVisibiliteCode", 12},
        {"AttachedSuivi", "otv_n.w"},
        {"DelayMinutesBeforeSending", 30},
        {"HideMissionAScanner", true},
        {"DelayDistanceBeforeSending", 500},
        {"Anomalies",
         QVariantMap{{"Anomalie", QVariantList{anomalie("OK", "Conforme", 16711680),
                                               anomalie("AV", "Avarié", "0xFF0000")}}}},
    };
}

} // namespace

TEST(FlashageConfiguration, DefaultsOfANewConfiguration)
{
    // Later tests lean on these values to show that a setting was left alone, for instance the
    // delay of 15 and the label "Flashage Libre".
    FlashageConfiguration c;
    EXPECT_FALSE(c.Actif);
    EXPECT_EQ(c.libelle(), "Flashage Libre");
    EXPECT_EQ(c.DelayBeforeSending, 15);
    EXPECT_EQ(c.DelayDistanceBeforeSending, 200);
    EXPECT_EQ(c.ConditionVisibiliteCode, 0);
    EXPECT_FALSE(c.HideMissionAScanner);
    EXPECT_TRUE(c.SendMode.isNull());
    EXPECT_TRUE(c.ReceiveMode.isNull());
    EXPECT_TRUE(c.AttachedSuivi.isNull());
    EXPECT_TRUE(c.AnomalieList.isEmpty());
}

TEST(FlashageConfiguration, ActiveModuleTakesEverySetting)
{
    FlashageConfiguration c;
    QSignalSpy libelleChanged(&c, &FlashageConfiguration::LibelleChanged);
    c.LoadObjectConfiguration(activeModule());

    EXPECT_TRUE(c.Actif);
    EXPECT_EQ(c.libelle(), "Flashage colis");
    EXPECT_EQ(libelleChanged.count(), 1);
    EXPECT_EQ(c.SendMode, "SEND");
    EXPECT_EQ(c.ReceiveMode, "RECV");
    EXPECT_EQ(c.AttachedSuivi, "otv_n.w");
    EXPECT_EQ(c.ConditionVisibiliteCode, 12);
    // The map's DelayMinutesBeforeSending lands in the field DelayBeforeSending.
    EXPECT_EQ(c.DelayBeforeSending, 30);
    EXPECT_TRUE(c.HideMissionAScanner);
    EXPECT_EQ(c.DelayDistanceBeforeSending, 500);
    ASSERT_EQ(c.AnomalieList.size(), 2);
    EXPECT_EQ(c.AnomalieList[0]->Code, "OK");
    EXPECT_EQ(c.AnomalieList[0]->libelle(), "Conforme");
    EXPECT_EQ(c.AnomalieList[0]->Color, 0xFF0000u);
    EXPECT_EQ(c.AnomalieList[1]->Code, "AV");
    EXPECT_EQ(c.AnomalieList[1]->Color, 0xFF0000u);
}

TEST(FlashageConfiguration, SingleAnomalieGivesOneEvent)
{
    QVariantMap m = activeModule();
    // A lone event arrives as a map directly, not as a list of one, and must still give one entry.
    // Its colour is decimal text here.
    m["Anomalies"] = QVariantMap{{"Anomalie", anomalie("OK", "Conforme", "255")}};
    FlashageConfiguration c;
    c.LoadObjectConfiguration(m);
    ASSERT_EQ(c.AnomalieList.size(), 1);
    EXPECT_EQ(c.AnomalieList[0]->Code, "OK");
    EXPECT_EQ(c.AnomalieList[0]->Color, 255u);
}

TEST(FlashageConfiguration, BadColoursAndMissingEventsGiveBlackOrNothing)
{
    QVariantMap m = activeModule();
    // A colour with # is not read as hexadecimal, and a missing one gives the same 0. Neither
    // drops the event from the list.
    m["Anomalies"] = QVariantMap{{"Anomalie", QVariantList{anomalie("A", "a", "#FF0000"),
                                                           anomalie("B", QVariant(), QVariant())}}};
    FlashageConfiguration c;
    c.LoadObjectConfiguration(m);
    ASSERT_EQ(c.AnomalieList.size(), 2);
    EXPECT_EQ(c.AnomalieList[0]->Color, 0u);
    EXPECT_EQ(c.AnomalieList[1]->Color, 0u);
    EXPECT_TRUE(c.AnomalieList[1]->libelle().isEmpty());

    // The object still holds two events from the load above, so an empty list here proves that
    // loading without events clears the old ones.
    m.remove("Anomalies");
    c.LoadObjectConfiguration(m);
    EXPECT_TRUE(c.AnomalieList.isEmpty());
    m["Anomalies"] = QString(""); // an empty element
    c.LoadObjectConfiguration(m);
    EXPECT_TRUE(c.AnomalieList.isEmpty());
}

TEST(FlashageConfiguration, SwitchedOffEmptiesEventsAndKeepsTheRest)
{
    FlashageConfiguration c;
    // Switched on first, so that there are events to empty and settings to keep. The second map's
    // label "Autre" and delay 1 must then be ignored.
    c.LoadObjectConfiguration(activeModule());

    // "false" in any letter case, as a text the decoder did not type.
    c.LoadObjectConfiguration(QVariantMap{{"Actif", "FALSE"}, {"Libelle", "Autre"},
                                          {"DelayMinutesBeforeSending", 1}});
    EXPECT_FALSE(c.Actif);
    EXPECT_TRUE(c.AnomalieList.isEmpty());
    EXPECT_EQ(c.libelle(), "Flashage colis");
    EXPECT_EQ(c.DelayBeforeSending, 30);
    EXPECT_EQ(c.AttachedSuivi, "otv_n.w");
}

TEST(FlashageConfiguration, WithoutActifTheEarlierStateHolds)
{
    FlashageConfiguration off;
    // A full map lacking just Actif: a new configuration keeps its defaults, and one already
    // switched on stays on with its two events.
    QVariantMap m = activeModule();
    m.remove("Actif");
    off.LoadObjectConfiguration(m);
    EXPECT_FALSE(off.Actif);
    EXPECT_EQ(off.libelle(), "Flashage Libre");
    EXPECT_TRUE(off.AnomalieList.isEmpty());

    FlashageConfiguration on;
    on.LoadObjectConfiguration(activeModule());
    on.LoadObjectConfiguration(m);
    EXPECT_TRUE(on.Actif);
    EXPECT_EQ(on.AnomalieList.size(), 2);
}

TEST(FlashageConfiguration, MissingOptionalElementsKeepTheirValues)
{
    FlashageConfiguration c;
    // Texts that need converting: "True" counts as true, an empty delay keeps the default 15, and
    // "12.9" is cut to 12, where rounding would give 13.
    c.LoadObjectConfiguration(QVariantMap{{"Actif", "True"},
                                          {"ConditionVisibiliteCode", "abc"},
                                          {"DelayMinutesBeforeSending", ""},
                                          {"DelayDistanceBeforeSending", "12.9"}});
    EXPECT_TRUE(c.Actif);
    EXPECT_TRUE(c.libelle().isEmpty()); // no label element: no label
    EXPECT_TRUE(c.SendMode.isNull());
    EXPECT_EQ(c.ConditionVisibiliteCode, 0);
    EXPECT_EQ(c.DelayBeforeSending, 15);
    EXPECT_EQ(c.DelayDistanceBeforeSending, 12);
    EXPECT_FALSE(c.HideMissionAScanner);
}

TEST(FlashageConfiguration, ZeroDelayIsTaken)
{
    // A real 0 replaces the default 15, unlike the empty text, which leaves it.
    FlashageConfiguration c;
    c.LoadObjectConfiguration(QVariantMap{{"Actif", true}, {"DelayMinutesBeforeSending", 0}});
    EXPECT_EQ(c.DelayBeforeSending, 0);
}
