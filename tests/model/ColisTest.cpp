/*
 * Checks a parcel's trip to XML and back: Scan and PrepareSerialisation fill the fields that toXml
 * writes, while MissionRecord::decodeXml and readColisFromObject go the other way. The fixture
 * supplies the clock, the position and the configured events through callbacks that read its
 * members at the moment of the call, so a test changes the surroundings just by assigning those
 * members before it scans or reads.
 */
#include "MissionFixture.h"

#include "model/Colis.h"
#include "model/MissionRecord.h"

#include <QSignalSpy>

#include <cmath>

namespace {

class ColisTest : public MissionFixture
{};

QString colisXml(const QString &children)
{
    return "<Colis>" + children + "</Colis>";
}

TEST_F(ColisTest, SentXmlHoldsTheFieldsInOrder)
{
    // The constructor argument is the mission key: -2 comes out in CleMission, while CleColis
    // stays 0.
    Colis c(-2);
    c.setCodeColis("123456789012345678");
    c.Scan(ok, "R&D <urgent>");
    c.PrepareSerialisation();
    // In the comment text & and < are escaped but > stays as it is. The regroupment code was not
    // set and still gives an empty element, and the date is the fixture's clock written day first.
    EXPECT_EQ(c.toXml(),
              "<Colis>\n"
              "  <CleColis>0</CleColis>\n"
              "  <CleMission>-2</CleMission>\n"
              "  <CodeAnomalie>CC</CodeAnomalie>\n"
              "  <CodeColis>123456789012345678</CodeColis>\n"
              "  <CodeRegroupement/>\n"
              "  <Commentaire>R&amp;D &lt;urgent></Commentaire>\n"
              "  <DateFlashage>05/03/2026 10:00</DateFlashage>\n"
              "  <GPSLatitude>45.75</GPSLatitude>\n"
              "  <GPSLongitude>4.85</GPSLongitude>\n"
              "</Colis>");
}

TEST_F(ColisTest, SentXmlOfUnscannedAndPositionlessParcels)
{
    struct Case
    {
        const char *name;
        bool scan;
        AnomaliePtr event;
        QStringList present, absent;
    };
    latitude = longitude = 0;
    const auto emptyCode = std::make_shared<Anomalie>("", "Sans code");
    const QList<Case> cases{
        {"received, never scanned", false, nullptr,
         {"<CodeAnomalie/>", "<GPSLatitude>NaN</GPSLatitude>", "<GPSLongitude>NaN</GPSLongitude>"},
         {"<DateFlashage"}},
        {"scanned without position", true, ok,
         {"<GPSLatitude>0</GPSLatitude>", "<GPSLongitude>0</GPSLongitude>", "<CodeAnomalie>CC</CodeAnomalie>"},
         {"<Commentaire"}},
        {"an event without code", true, emptyCode, {"<CodeAnomalie/>", "<DateFlashage>"}, {}},
        {"unscanned on the device", false, nullptr, {"<GPSLatitude>0</GPSLatitude>"}, {"<Commentaire", "<DateFlashage"}},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case &k = cases.at(i);
        SCOPED_TRACE(k.name);
        Colis c(7);
        c.setCodeColis("P");
        if (k.scan)
            c.Scan(k.event);
        // Tied to the last row by its index, so a row inserted before it must move this number.
        // Scanning with a null event undoes the first scan: comment and date go, but the position
        // stays a number (0) instead of returning to the NaN of a parcel that was not scanned.
        if (i == 3) {
            c.Scan(ok, "x");
            c.Scan(nullptr, "y");
        }
        EXPECT_EQ(c.isScanned(), k.scan);
        c.PrepareSerialisation();
        const QString xml = c.toXml();
        for (const QString &s : k.present)
            EXPECT_TRUE(xml.contains(s)) << xml.toStdString();
        for (const QString &s : k.absent)
            EXPECT_FALSE(xml.contains(s)) << xml.toStdString();
    }
}

TEST_F(ColisTest, ReceivedParcelKeepsItsTextsAsSent)
{
    Colis c(12);
    // These texts would lose something if typed on the way: the leading zeros of the code, the
    // last 0 of "1.50", the date's own format.
    c.readColisFromObject(MissionRecord::decodeXml(
        colisXml("<CleColis>88</CleColis><CodeColis>003456789012345678</CodeColis>"
                 "<CodeRegroupement>1.50</CodeRegroupement><CodeAnomalie>CC</CodeAnomalie>"
                 "<Commentaire></Commentaire><GPSLatitude/><DateFlashage>2026-03-05 09:58</DateFlashage>"),
        "Colis"));
    EXPECT_EQ(c.CleColis, 88);
    EXPECT_EQ(c.CleMission, 12);
    EXPECT_EQ(c.CodeColis(), "003456789012345678");
    EXPECT_EQ(c.CodeRegroupement(), "1.50");
    EXPECT_EQ(c.AnomalieEvt(), ok);
    EXPECT_TRUE(c.Commentaire.isNull());
    EXPECT_EQ(c.GPSLatitude, 0) << "an empty number element reads 0";
    EXPECT_TRUE(std::isnan(c.GPSLongitude)) << "an absent one has no value";
    EXPECT_EQ(c.FormattedDateFlashage(), "2026-03-05 09:58");

    // Without leading zeros the code looks like a number, but a double would round it to
    // 123456789012345680.
    Colis eighteen(12);
    eighteen.readColisFromObject(
        MissionRecord::decodeXml(colisXml("<CodeColis>123456789012345678</CodeColis>"), "Colis"));
    EXPECT_EQ(eighteen.CodeColis(), "123456789012345678");
    EXPECT_FALSE(eighteen.isScanned());
    EXPECT_EQ(eighteen.CleColis, 0);
}

TEST_F(ColisTest, TheLastConfiguredEventOfTheCodeWins)
{
    const auto again = std::make_shared<Anomalie>("CC", "Conforme bis");
    // The parcel now sees three events, the first and the last sharing the code CC.
    events.append(again);
    Colis c;
    c.readColisFromObject(MissionRecord::decodeXml(colisXml("<CodeAnomalie>CC</CodeAnomalie>"), "Colis"));
    EXPECT_EQ(c.AnomalieEvt(), again);
}

TEST_F(ColisTest, DecodingRefusesWhatIsNoParcel)
{
    // In turn: empty text, another root element, a tag left unclosed, and no markup.
    for (const char *xml : {"", "<Mission><CodeColis>1</CodeColis></Mission>", "<Colis><CodeColis>1</Colis>",
                            "pas du xml"}) {
        SCOPED_TRACE(xml);
        EXPECT_TRUE(MissionRecord::decodeXml(xml, "Colis").isUndefined());
    }
}

TEST_F(ColisTest, CodesNotifyTheirChanges)
{
    Colis c;
    QSignalSpy codeSpy(&c, &Colis::CodeColisChanged);
    QSignalSpy anomalieSpy(&c, &Colis::CodeAnomalieChanged);
    c.setCodeColis("A");
    // Setting an equal code must not notify again, hence one signal for two calls.
    c.setCodeColis("A");
    c.Scan(ok);
    c.PrepareSerialisation();
    c.PrepareSerialisation();
    EXPECT_EQ(codeSpy.count(), 1);
    EXPECT_EQ(anomalieSpy.count(), 1);
}

} // namespace
