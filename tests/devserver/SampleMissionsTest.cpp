/*
 * Drives SampleMissions through answer(), whose arguments are a user slot, a list of pairs and a
 * word saying whether rows are received or missions sent. Small helpers build the pairs and boil
 * the response down to "type:key" texts. The object keeps state between calls, namely the pending
 * delay, the fault still to give and the confirmed keys, so the order of calls within a test
 * matters.
 */
#include "SampleMissions.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <gtest/gtest.h>

namespace {

// A receiver pair has the fixed key RECID and its row in valeur, while other types repeat the
// value as key: ("Colisage-Receiver", "12") gives RECID/12 and ("Colisage-Sender", "5") gives 5/5.
amf::Value pairs(const QList<QPair<QString, QString>> &items)
{
    auto list = amf::makeList();
    for (const auto &[type, valeur] : items) {
        auto p = RemoteObjectFactory::pair();
        p->type = type;
        p->cle = type == "Colisage-Receiver" ? "RECID" : valeur;
        p->valeur = valeur;
        list->dense.append(amf::Value(p));
    }
    return amf::Value(list);
}

// Gives an empty list when the result is no response or has no pairs, so a comparison fails with a
// readable difference instead of a crash.
QStringList typesAndKeys(const amf::Value &result)
{
    QStringList out;
    const auto r = result.as<Serveur_Reponse>();
    if (r && r->pairs) {
        for (const amf::Value &v : r->pairs->dense) {
            const auto p = RemoteObjectFactory::pair(v);
            out << p->type + ":" + p->cle;
        }
    }
    return out;
}

TEST(SampleMissionsTest, RowsGetAMissionWithParcelsAndSentMissionsAConfirmation)
{
    SampleMissions missions;
    amf::Value result;
    QString fault;
    ASSERT_TRUE(missions.answer({amf::Value(), pairs({{"Colisage-Receiver", "12"}}), amf::Value("RECEPTION")},
                                &result, &fault));
    // One row gives one mission followed by its three parcels, each under the row's key.
    EXPECT_EQ(typesAndKeys(result),
              (QStringList{"Mission:12", "MissionColis:12", "MissionColis:12", "MissionColis:12"}));
    // The code ends with the row's key and the parcel's number on four digits: 12, then 0002.
    EXPECT_TRUE(SampleMissions::parcelXml("12", 2).contains("<CodeColis>003500000000120002</CodeColis>"));

    ASSERT_TRUE(missions.answer({amf::Value(), pairs({{"Colisage-Sender", "-1"}, {"Colisage-Sender", "-1"},
                                                      {"Colisage-Sender", "12"}}),
                                 amf::Value("ENVOI")},
                                &result, &fault));
    // Key -1 was sent twice and is confirmed once.
    EXPECT_EQ(typesAndKeys(result), (QStringList{"MissionCallback:-1", "MissionCallback:12"}));
    EXPECT_EQ(missions.takeReplyDelayMs(), 0);
}

TEST(SampleMissionsTest, FirstSendingFaultAndDelayWhenAsked)
{
    SampleMissions missions;
    missions.setOptions({250, true});
    amf::Value result;
    QString fault;
    const QList<amf::Value> send{amf::Value(), pairs({{"Colisage-Sender", "5"}}), amf::Value("ENVOI")};
    // The very same arguments fail here and succeed below, so the refusal comes from the option
    // and not from the request.
    EXPECT_FALSE(missions.answer(send, &result, &fault));
    EXPECT_FALSE(fault.isEmpty());
    // Taking the delay also clears it, hence 250 and then 0.
    EXPECT_EQ(missions.takeReplyDelayMs(), 250);
    EXPECT_EQ(missions.takeReplyDelayMs(), 0);
    EXPECT_TRUE(missions.answer(send, &result, &fault));
    EXPECT_EQ(missions.confirmedKeys(), QStringList{"5"});
    EXPECT_FALSE(missions.answer({amf::Value()}, &result, &fault)) << "no pair list";
}

} // namespace
