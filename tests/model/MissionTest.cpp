/*
 * Exercises Mission and its Colis parcels directly, without a pool: scanning and unscanning, state
 * changes, the stored form and the merging of server data. Scans take their time, place and known
 * events from the fixture, so a test changes those values before the call that should pick them
 * up. The sign of the mission's key runs through the cases: a row's mission keeps a fixed list of
 * parcels, while a free scan with a negative key gains and loses them as codes are scanned.
 */
#include "MissionFixture.h"

#include "model/Colis.h"
#include "model/Mission.h"
#include "model/MissionRecord.h"
#include "platform/amf/Object.h"

#include <QSignalSpy>

#include <cmath>

namespace {

// Builds an unscanned parcel. The group defaults to an empty string, which stands for a parcel on
// its own, and the key 7 matches the mission of rowMission().
ColisPtr parcel(const QString &code, const QString &group = QStringLiteral(""), int key = 7)
{
    auto c = std::make_shared<Colis>(key);
    c->setCodeColis(code);
    c->setCodeRegroupement(group);
    return c;
}

// A row's mission: two parcels of group G, one on its own.
MissionPtr rowMission()
{
    // The order of insertion is relied on: several tests read B1 as ColisList().at(2), and the
    // expected code lists follow it.
    auto m = std::make_shared<Mission>(7);
    m->UpdateColis(parcel("A1", "G"));
    m->UpdateColis(parcel("A2", "G"));
    m->UpdateColis(parcel("B1"));
    return m;
}

// Writes each parcel as its barcode followed by + when scanned and - when not, so A1+ A2+ B1-
// means that group G is scanned and B1 is not. One comparison then covers both the content and the
// order of the list.
QStringList scannedCodes(const Mission &m)
{
    QStringList out;
    for (const ColisPtr &c : m.ColisList())
        out << (c->CodeColis() + (c->isScanned() ? "+" : "-"));
    return out;
}

class MissionTest : public MissionFixture
{};

TEST_F(MissionTest, PoserAnomalieDesignatesByGroupOrBarcode)
{
    struct Case
    {
        const char *name;
        int key;
        QStringList before; // codes scanned first with the OK event
        QString code;
        bool withEvent;
        bool result;
        QStringList after;
    };
    // A code may name a group or a single barcode. The result tells whether the code was found or
    // added, so unscanning a known parcel gives true. With a negative key an unknown code is added
    // if it comes with an event, and unscanning removes the parcel.
    const QList<Case> cases{
        {"a group code scans the whole group", 7, {}, "G", true, true, {"A1+", "A2+", "B1-"}},
        {"a barcode scans its parcel", 7, {}, "B1", true, true, {"A1-", "A2-", "B1+"}},
        {"an unknown code changes nothing in a row", 7, {"B1"}, "ZZ", true, false, {"A1-", "A2-", "B1+"}},
        {"nor without an event", 7, {"B1"}, "ZZ", false, false, {"A1-", "A2-", "B1+"}},
        {"a row's parcel unscanned stays", 7, {"B1"}, "B1", false, true, {"A1-", "A2-", "B1-"}},
        {"a free scan adds a new code", -1, {}, "N1", true, true, {"A1-", "A2-", "B1-", "N1+"}},
        {"a free scan removes an unscanned barcode", -1, {"B1"}, "B1", false, true, {"A1-", "A2-"}},
        {"a free scan ignores an unknown code without event", -1, {}, "ZZ", false, false, {"A1-", "A2-", "B1-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MissionPtr m = rowMission();
        // The same three parcels serve both kinds of mission; only the key decides whether the
        // list may grow or shrink.
        m->setCleMission(c.key);
        for (const QString &code : c.before)
            m->PoserAnomalie(code, ok, "vu");
        EXPECT_EQ(m->PoserAnomalie(c.code, c.withEvent ? damaged : nullptr, "note"), c.result);
        EXPECT_EQ(scannedCodes(*m), c.after);
    }
}

TEST_F(MissionTest, ScanRecordsTimeCommentAndPlaceAndUnscanClearsThem)
{
    const MissionPtr m = rowMission();
    ASSERT_TRUE(m->PoserAnomalie("B1", ok, "au quai"));
    const ColisPtr b1 = m->ColisList().at(2);
    EXPECT_EQ(b1->AnomalieEvt(), ok);
    EXPECT_EQ(b1->DateFlashage, "05/03/2026 10:00");
    EXPECT_EQ(b1->Commentaire, "au quai");
    EXPECT_EQ(b1->GPSLatitude, 45.75);
    EXPECT_EQ(m->GPSLat, 45.75);
    EXPECT_EQ(m->GPSLon, 4.85);
    EXPECT_EQ(m->NbScannedColis(), 1);

    // A null event undoes the scan and the comment passed with it is dropped. Date and comment
    // become null strings, not merely empty ones, and the mission's own place returns to 0 with
    // the parcel's.
    ASSERT_TRUE(m->PoserAnomalie("B1", nullptr, "ignored"));
    EXPECT_FALSE(b1->isScanned());
    EXPECT_TRUE(b1->DateFlashage.isNull());
    EXPECT_TRUE(b1->Commentaire.isNull());
    EXPECT_EQ(b1->GPSLatitude, 0);
    EXPECT_EQ(m->GPSLat, 0);
    EXPECT_EQ(m->GPSLon, 0);
    EXPECT_EQ(b1->FormattedDateFlashage(), "");
}

TEST_F(MissionTest, FreeScanRescanUpdatesTheParcelInsteadOfAddingOne)
{
    Mission m;
    ASSERT_TRUE(m.PoserAnomalie("X", ok, "un"));
    // The clock and the latitude move between the scans, so the values read below can only come
    // from the second one: 10:00 plus 120 s gives 10:02.
    now = now.addSecs(120);
    latitude = 46;
    ASSERT_TRUE(m.PoserAnomalie("X", damaged, "deux"));
    ASSERT_EQ(m.ColisList().size(), 1);
    const ColisPtr x = m.ColisList().first();
    EXPECT_EQ(x->AnomalieEvt(), damaged);
    EXPECT_EQ(x->Commentaire, "deux");
    EXPECT_EQ(x->DateFlashage, "05/03/2026 10:02");
    EXPECT_EQ(x->GPSLatitude, 46);
    EXPECT_EQ(x->CleMission, -1);
}

TEST_F(MissionTest, ManageStateKeywordsAndDerivation)
{
    struct Case
    {
        QString keyword;
        QString state;
        int attempts;
    };
    // Keywords are case sensitive: "ok" and "" fall through to the derivation, which gives
    // UNTREATED because IsProcessed is false. PENDING starts the attempts again at 0 while RESEND
    // keeps the 3, and only OK sets DoneDate.
    const QList<Case> cases{
        {"OK", Mission::STATE_DONE, 3},
        {"PENDING", Mission::STATE_PENDING, 0},
        {"RESEND", Mission::STATE_PENDING, 3},
        {"SENT", Mission::STATE_SENT, 3},
        {"ERROR", Mission::STATE_ERROR, 3},
        {"ok", Mission::STATE_UNTREATED, 3},
        {"", Mission::STATE_UNTREATED, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyword.toStdString());
        Mission m(5);
        m.IsSent = true;
        m.Tentatives = 3;
        m.ManageState(c.keyword);
        EXPECT_EQ(m.State, c.state);
        EXPECT_EQ(m.Tentatives, c.attempts);
        EXPECT_TRUE(m.IsSent);
        EXPECT_FALSE(m.IsProcessed);
        EXPECT_EQ(m.DoneDate.isValid(), c.keyword == "OK");
    }

    struct Derived
    {
        bool processed, sent;
        QString before, after;
    };
    // Without IsProcessed the result is UNTREATED, even from DONE. Otherwise DONE and ERROR are
    // kept, and for the two other states IsSent alone chooses between SENT and PENDING.
    const QList<Derived> derived{
        {false, true, Mission::STATE_DONE, Mission::STATE_UNTREATED},
        {true, true, Mission::STATE_DONE, Mission::STATE_DONE},
        {true, false, Mission::STATE_ERROR, Mission::STATE_ERROR},
        {true, true, Mission::STATE_PENDING, Mission::STATE_SENT},
        {true, false, Mission::STATE_SENT, Mission::STATE_PENDING},
    };
    for (const Derived &d : derived) {
        Mission m;
        m.IsProcessed = d.processed;
        m.IsSent = d.sent;
        m.State = d.before;
        m.ManageState();
        EXPECT_EQ(m.State, d.after);
    }
    Mission m;
    m.State = Mission::STATE_ERROR;
    EXPECT_EQ(m.LabelState(), "Reçu par le TMS. Note!");
    m.State = "autre";
    EXPECT_EQ(m.LabelState(), "");
}

TEST_F(MissionTest, StoredFormComesBackWhole)
{
    const MissionPtr m = rowMission();
    m->CleVoyage = 12;
    m->NomTier = "Dupont & Fils";
    m->Ville = "Lyon";
    m->TypeMission = "CHGT";
    m->PoserAnomalie("G", damaged, "abîmé");
    m->IsProcessed = true;
    m->IsSent = true;
    // These values do not fit in 32 bits but are exact in a double, so the stored form has to keep
    // them as doubles for the equality checks to hold.
    m->DateMissionProcessedTime = 1.7e12;
    m->DateMissionSentTime = 1.7e12 + 5;
    m->DateSent = "05/03/2026 10:00";
    m->Tentatives = 2;
    m->ManageState("OK");
    m->prepareSerialisation();

    Mission back;
    back.ReadMissionFromObject(m->toStored());
    EXPECT_EQ(back.CleMission, 7);
    EXPECT_EQ(back.CleVoyage, 12);
    EXPECT_EQ(back.NomTier, "Dupont & Fils");
    EXPECT_EQ(back.Ville, "Lyon");
    EXPECT_EQ(back.Adresse1, "");
    EXPECT_EQ(back.TypeMission, "CHGT");
    EXPECT_TRUE(back.IsProcessed);
    EXPECT_TRUE(back.IsSent);
    EXPECT_EQ(back.State, Mission::STATE_DONE);
    EXPECT_EQ(back.DoneDate, now);
    EXPECT_EQ(back.Tentatives, 2);
    EXPECT_EQ(back.DateMissionProcessedTime, 1.7e12);
    EXPECT_EQ(back.DateMissionSentTime, 1.7e12 + 5);
    EXPECT_EQ(back.DateSent, "05/03/2026 10:00");
    EXPECT_EQ(back.GPSLat, 45.75);
    EXPECT_EQ(scannedCodes(back), (QStringList{"A1+", "A2+", "B1-"}));
    const ColisPtr a1 = back.ColisList().first();
    EXPECT_EQ(a1->AnomalieEvt(), damaged);
    EXPECT_EQ(a1->Commentaire, "abîmé");
    EXPECT_EQ(a1->CodeRegroupement(), "G");
    EXPECT_EQ(a1->CleMission, 7);
    // A parcel that was not scanned comes back with NaN as its latitude, unlike the 0 left by
    // undoing a scan. NaN differs from itself, so isnan is needed instead of a comparison.
    EXPECT_TRUE(std::isnan(back.ColisList().at(2)->GPSLatitude));
}

TEST_F(MissionTest, SentOnlyStoredMissionCountsAsValidated)
{
    Mission m(3);
    m.IsSent = true;
    m.prepareSerialisation();
    Mission back;
    back.ReadMissionFromObject(m.toStored());
    // Reading the stored form repairs the pair of flags: sent without validated becomes both. In
    // memory the same flags would derive to UNTREATED, and the mission would look as if it had not
    // been sent.
    EXPECT_TRUE(back.IsProcessed);
    EXPECT_EQ(back.State, Mission::STATE_SENT);
    EXPECT_FALSE(back.DoneDate.isValid());
}

TEST_F(MissionTest, ParcelOfAnEventNoLongerConfiguredKeepsItsCode)
{
    const MissionPtr m = rowMission();
    m->PoserAnomalie("B1", damaged);
    m->prepareSerialisation();
    const amf::Value stored = m->toStored();

    // The list has to change before the mission is read, since reading is when the code is matched
    // to an event. With no match, an event is still made from the code, and its label is the code
    // itself.
    events = {ok}; // the configuration dropped "LD"
    Mission back;
    back.ReadMissionFromObject(stored);
    const ColisPtr b1 = back.ColisList().at(2);
    ASSERT_TRUE(b1->isScanned());
    EXPECT_EQ(b1->AnomalieEvt()->Code, "LD");
    EXPECT_EQ(b1->AnomalieEvt()->libelle(), "LD");
    back.prepareSerialisation();
    EXPECT_EQ(b1->CodeAnomalie(), "LD");
    EXPECT_TRUE(b1->toXml().contains("<CodeAnomalie>LD</CodeAnomalie>"));
}

TEST_F(MissionTest, UpdateColisKeepsTheLocalParcelOfAKnownBarcode)
{
    const MissionPtr m = rowMission();
    m->PoserAnomalie("B1", ok, "local");
    auto again = parcel("B1", "H");
    again->Commentaire = "serveur";
    // The barcode alone decides. The incoming parcel is ignored as a whole, including its group H,
    // so server data cannot overwrite a scan made on the device.
    m->UpdateColis(again);
    ASSERT_EQ(m->ColisList().size(), 3);
    EXPECT_EQ(m->ColisList().at(2)->Commentaire, "local");
    EXPECT_EQ(m->ColisList().at(2)->CodeRegroupement(), "");
}

TEST_F(MissionTest, MissionXmlFromTheServer)
{
    Mission m(42);
    // DoneDate is set beforehand to show that the update clears it. The postal code must stay text
    // to keep its leading zero, a field absent from the XML reads as empty, and the unknown
    // element Autre is ignored.
    m.DoneDate = now;
    m.UpdateMissionFromObject(MissionRecord::decodeXml(
        "<Mission><CleVoyage>9</CleVoyage><NomTier>Martin</NomTier><CodePostal>01000</CodePostal>"
        "<TypeMission>DECHGT</TypeMission><Autre>x</Autre></Mission>",
        "Mission"));
    EXPECT_EQ(m.CleVoyage, 9);
    EXPECT_EQ(m.NomTier, "Martin");
    EXPECT_EQ(m.CodePostal, "01000");
    EXPECT_EQ(m.Ville, "");
    EXPECT_EQ(m.TypeMission, "DECHGT");
    EXPECT_FALSE(m.DoneDate.isValid());
    EXPECT_EQ(m.State, Mission::STATE_UNTREATED);
}

TEST_F(MissionTest, ChangesThroughOperationsMoveTheRevision)
{
    const MissionPtr m = rowMission();
    m->setCleMission(-4);
    // The revision is read after the key has been set, so only the later operations are measured.
    // It has to rise for a removed parcel as well as for a scan, while preparing and deriving the
    // state again leave it alone.
    quint64 r = m->revision();
    m->prepareSerialisation();
    m->ManageState();
    EXPECT_EQ(m->revision(), r) << "a state derived again without change is no change";
    m->PoserAnomalie("B1", ok);
    EXPECT_GT(m->revision(), r);
    r = m->revision();
    m->PoserAnomalie("B1", nullptr); // a free scan's parcel goes away
    EXPECT_GT(m->revision(), r);
}

} // namespace
