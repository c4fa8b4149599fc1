/*
 * Checks the XML text made from AMF values, from whole records down to single numbers. Two small
 * record classes stand in for real data and most tests go through xmlOf, which encodes a value
 * under a root name and prints the tree. The expected texts fix the order of the fields, what is
 * left out, how items are named and how numbers and dates are written. The last test checks number
 * texts alone, including that they read back to the same double.
 */
#include "platform/amf/Object.h"
#include "platform/amf/Record.h"
#include "services/utilities/TrelmoSimpleXMLEncoder.h"
#include "services/utilities/XMLTools.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>

namespace {

// Marks a coordinate that was never measured. It is written as NaN, not left out as a null string
// is.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A parcel as the scanning module sends it; the fields are declared out of
// name order on purpose.
class Colis : public amf::RecordOf<Colis>
{
public:
    QString CodeColis = QStringLiteral("");
    std::int32_t CleColis = 0;
    double CleMission = -1;
    QString CodeRegroupement = QStringLiteral("");
    QString CodeAnomalie = QStringLiteral("");
    QString Commentaire = QStringLiteral("");
    QString DateFlashage;
    double GPSLongitude = kNoValue;
    double GPSLatitude = kNoValue;
    static const amf::FieldTable &table()
    {
        // Built once, at the first call, and shared by all instances. A member missing from this
        // table would be unknown to whatever works from the table.
        static const amf::FieldTable t{
            amf::field("CodeColis", &Colis::CodeColis),       amf::field("CleColis", &Colis::CleColis),
            amf::field("CleMission", &Colis::CleMission),     amf::field("CodeRegroupement", &Colis::CodeRegroupement),
            amf::field("CodeAnomalie", &Colis::CodeAnomalie), amf::field("Commentaire", &Colis::Commentaire),
            amf::field("DateFlashage", &Colis::DateFlashage), amf::field("GPSLongitude", &Colis::GPSLongitude),
            amf::field("GPSLatitude", &Colis::GPSLatitude),
        };
        return t;
    }
};

// NomTier starts null and is declared first in the table, so one record shows both that null
// fields are skipped and that fields are sorted.
class Tournee : public amf::RecordOf<Tournee>
{
public:
    std::int32_t CleMission = 0;
    amf::ArrayPtr ColisArray;
    QString NomTier;
    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{amf::field("NomTier", &Tournee::NomTier),
                                       amf::field("ColisArray", &Tournee::ColisArray),
                                       amf::field("CleMission", &Tournee::CleMission)};
        return t;
    }
};

// Fills every field but CodeRegroupement, which stays empty, not null, and so still gives an
// element. Commentaire holds markup characters to test their escaping.
amf::Ptr<Colis> scannedParcel(const QString &code)
{
    auto c = amf::make<Colis>();
    c->CleColis = 12;
    c->CleMission = 4711;
    c->CodeColis = code;
    c->CodeAnomalie = QStringLiteral("OK");
    c->Commentaire = QStringLiteral("porte <B> & quai");
    c->DateFlashage = QStringLiteral("06/03/2025 00:30");
    c->GPSLatitude = 45.75;
    c->GPSLongitude = 4.8333;
    return c;
}

// When the value cannot be encoded the document is null and the text comes out empty.
QString xmlOf(const amf::Value &v, const QString &root = QStringLiteral("root"))
{
    return XMLTools::toXMLString(XMLTools::objectToXML(v, root));
}

// Members are passed as a list, so that a test can give them out of order and watch the encoder
// sort them.
amf::Value plainObject(QList<QPair<QString, amf::Value>> members)
{
    auto o = amf::make<amf::GenericObject>();
    o->setExtraMemberList(std::move(members));
    return amf::Value(o);
}

TEST(TrelmoSimpleXMLEncoderTest, ParcelGivesOneChildPerFieldInNameOrder)
{
    // The code keeps its leading zeros because it is text, and 4711 has no decimals although the
    // field is a double. In the comment < and & are escaped, while > stays as it is.
    EXPECT_EQ(xmlOf(amf::Value(scannedParcel(QStringLiteral("000123456789012345"))), QStringLiteral("Colis")),
              QStringLiteral("<Colis>\n"
                             "  <CleColis>12</CleColis>\n"
                             "  <CleMission>4711</CleMission>\n"
                             "  <CodeAnomalie>OK</CodeAnomalie>\n"
                             "  <CodeColis>000123456789012345</CodeColis>\n"
                             "  <CodeRegroupement/>\n"
                             "  <Commentaire>porte &lt;B> &amp; quai</Commentaire>\n"
                             "  <DateFlashage>06/03/2025 00:30</DateFlashage>\n"
                             "  <GPSLatitude>45.75</GPSLatitude>\n"
                             "  <GPSLongitude>4.8333</GPSLongitude>\n"
                             "</Colis>"));
}

TEST(TrelmoSimpleXMLEncoderTest, UnscannedParcelFromTheServer)
{
    auto c = amf::make<Colis>();
    // With DateFlashage, which is null by default, three of the nine fields are null, so six
    // elements remain.
    c->CodeColis = QString(); // none
    c->Commentaire = QString();
    EXPECT_EQ(xmlOf(amf::Value(c), QStringLiteral("Colis")),
              QStringLiteral("<Colis>\n"
                             "  <CleColis>0</CleColis>\n"
                             "  <CleMission>-1</CleMission>\n"
                             "  <CodeAnomalie/>\n"
                             "  <CodeRegroupement/>\n"
                             "  <GPSLatitude>NaN</GPSLatitude>\n"
                             "  <GPSLongitude>NaN</GPSLongitude>\n"
                             "</Colis>"));
}

TEST(TrelmoSimpleXMLEncoderTest, RecordHoldingTwoParcelsGivesTheirElements)
{
    auto t = amf::make<Tournee>();
    t->CleMission = 7;
    t->ColisArray = amf::makeArray({amf::Value(scannedParcel(QStringLiteral("A1"))),
                                    amf::Value(scannedParcel(QStringLiteral("B2")))});
    const QDomDocument doc = XMLTools::objectToXML(amf::Value(t), QStringLiteral("Mission"));
    const QDomElement root = doc.documentElement();
    ASSERT_EQ(root.tagName(), QStringLiteral("Mission"));
    QStringList children;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    EXPECT_EQ(children, (QStringList{QStringLiteral("CleMission"), QStringLiteral("ColisArray")})) << "NomTier is none";
    const QDomElement array = root.firstChildElement(QStringLiteral("ColisArray"));
    const QDomNodeList items = array.childNodes();
    ASSERT_EQ(items.size(), 2);
    QStringList codes;
    for (int i = 0; i < items.size(); ++i) {
        // Items take the name of their record class, not that of the field holding them, which is
        // ColisArray.
        EXPECT_EQ(items.at(i).toElement().tagName(), QStringLiteral("Colis"));
        // One child for each of the nine fields of Colis; the empty CodeRegroupement counts too.
        EXPECT_EQ(items.at(i).childNodes().size(), 9);
        codes << items.at(i).firstChildElement(QStringLiteral("CodeColis")).text();
    }
    EXPECT_EQ(codes, (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
}

TEST(TrelmoSimpleXMLEncoderTest, ScalarTexts)
{
    struct Case
    {
        amf::Value value;
        const char *xml;
    };
    // Infinities are written INF and -INF here, unlike the Infinity of numberToString, and minus
    // zero loses its sign. Bytes become Base64: 01 02 gives AQI=. An XML document brings its own
    // root element, so the name v is not used for it.
    const Case cases[] = {
        {amf::Value(12), "<v>12</v>"},
        {amf::Value(-0.0), "<v>0</v>"},
        {amf::Value(1e-7), "<v>1e-7</v>"},
        {amf::Value(0.1), "<v>0.1</v>"},
        {amf::Value(123456789012.0), "<v>123456789012</v>"},
        {amf::Value(1e21), "<v>1e+21</v>"},
        {amf::Value(kNoValue), "<v>NaN</v>"},
        {amf::Value(std::numeric_limits<double>::infinity()), "<v>INF</v>"},
        {amf::Value(-std::numeric_limits<double>::infinity()), "<v>-INF</v>"},
        {amf::Value(true), "<v>true</v>"},
        {amf::Value(false), "<v>false</v>"},
        {amf::Value(""), "<v/>"},
        {amf::Value("  keep  spaces "), "<v>  keep  spaces </v>"},
        {amf::Value(QByteArray("\x01\x02")), "<v>AQI=</v>"},
        {amf::Value(amf::makeArray()), "<v/>"},
        {amf::Value::xmlDocument(QStringLiteral("<Colis><CleColis>1</CleColis></Colis>")),
         "<Colis>\n  <CleColis>1</CleColis>\n</Colis>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xmlOf(c.value, QStringLiteral("v")), QString::fromUtf8(c.xml)) << c.xml;
}

TEST(TrelmoSimpleXMLEncoderTest, DatesAreUtcWhateverTheZone)
{
    // The zone belongs to the whole process, so it is saved here and put back before the result is
    // compared. tzset makes the C library read TZ again after each change.
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Pacific/Auckland");
    tzset();
    // 5 March 2025 14:07:09.045 UTC
    const QString xml = xmlOf(amf::Value::date(1741183629045.0), QStringLiteral("d"));
    // A null result means that TZ was not set at all, so it is removed again rather than set to an
    // empty value.
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
    EXPECT_EQ(xml, QStringLiteral("<d>2025-03-05T14:07:09.045Z</d>"));
}

TEST(TrelmoSimpleXMLEncoderTest, MissingValueGivesAnEmptyResult)
{
    // An undefined value and a null one are treated alike: neither gives even an empty root
    // element.
    for (const amf::Value &v : {amf::Value(), amf::Value::null()}) {
        EXPECT_TRUE(XMLTools::objectToXML(v, QStringLiteral("Colis")).isNull());
        EXPECT_EQ(xmlOf(v), QString());
    }
}

TEST(TrelmoSimpleXMLEncoderTest, ItemsAreNamedAfterTheFirstItem)
{
    struct Case
    {
        QList<amf::Value> items;
        const char *xml;
    };
    // The first item's type names all the elements, but each item keeps its own text: after 3, the
    // number 2.5 is written inside int, while alone it is inside Number. The null between two
    // booleans leaves no element.
    const Case cases[] = {
        {{amf::Value("a"), amf::Value(1)}, "<l>\n  <String>a</String>\n  <String>1</String>\n</l>"},
        {{amf::Value(3), amf::Value(2.5)}, "<l>\n  <int>3</int>\n  <int>2.5</int>\n</l>"},
        {{amf::Value(2.5)}, "<l>\n  <Number>2.5</Number>\n</l>"},
        {{plainObject({{QStringLiteral("k"), amf::Value("v")}})}, "<l>\n  <Object>\n    <k>v</k>\n  </Object>\n</l>"},
        {{amf::Value(true), amf::Value::null(), amf::Value(false)},
         "<l>\n  <Boolean>true</Boolean>\n  <Boolean>false</Boolean>\n</l>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xmlOf(amf::Value(amf::makeArray(c.items)), QStringLiteral("l")), QString::fromUtf8(c.xml)) << c.xml;
}

TEST(TrelmoSimpleXMLEncoderTest, PlainObjectMembersSortedWithoutRegardToCase)
{
    // Sorting that minded case would put Delta before beta, as capitals come first. gamma is null
    // and is left out.
    const amf::Value o = plainObject({{QStringLiteral("beta"), amf::Value(2)},
                                      {QStringLiteral("Alpha"), amf::Value(1)},
                                      {QStringLiteral("gamma"), amf::Value::null()},
                                      {QStringLiteral("Delta"), amf::Value(4)}});
    EXPECT_EQ(xmlOf(o, QStringLiteral("o")),
              QStringLiteral("<o>\n  <Alpha>1</Alpha>\n  <beta>2</beta>\n  <Delta>4</Delta>\n</o>"));
}

TEST(TrelmoSimpleXMLEncoderTest, HostileNamesAndCyclesMakeNoBadXml)
{
    auto cyclic = amf::makeArray({amf::Value("x")});
    // The array now contains itself. The encoder has to notice this and drop the inner copy, or it
    // would go down without end.
    cyclic->dense.append(amf::Value(cyclic));
    // The first three names are not valid XML names: one has a space, one has markup and one
    // starts with a digit. Their members are left out whole, not renamed.
    const amf::Value o = plainObject({{QStringLiteral("a b"), amf::Value(1)},
                                      {QStringLiteral("x><evil/><y"), amf::Value(2)},
                                      {QStringLiteral("1st"), amf::Value(3)},
                                      {QStringLiteral("ok"), amf::Value(cyclic)}});
    const QString xml = xmlOf(o, QStringLiteral("o"));
    // Breaks the loop the array holds on itself; done only after the text has been made, which
    // needs the loop in place.
    cyclic->dense.clear();
    EXPECT_EQ(xml, QStringLiteral("<o>\n  <ok>\n    <String>x</String>\n  </ok>\n</o>")) << xml.toStdString();
    // A bad root name leaves nowhere to put the value, so the whole result is null. A namespace
    // prefix is no such fault: it is cut off and Colis is kept.
    EXPECT_TRUE(XMLTools::objectToXML(amf::Value(1), QStringLiteral("bad name")).isNull());
    EXPECT_EQ(xmlOf(amf::Value(1), QStringLiteral("ns:Colis")), QStringLiteral("<Colis>1</Colis>"));
}

TEST(TrelmoSimpleXMLEncoderTest, EncodesUnderTheGivenParent)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("pairs"));
    doc.appendChild(root);
    TrelmoSimpleXMLEncoder encoder(doc);
    // The new element is attached to the given parent by the encoder itself, so the caller must
    // not append it again.
    const QDomNode node = encoder.encodeValue(amf::Value("v"), QStringLiteral("valeur"), root);
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(node.parentNode(), root);
    EXPECT_TRUE(encoder.encodeValue(amf::Value(), QStringLiteral("none"), root).isNull());
    // The missing value added nothing, so the parent still has the one child from the first call.
    EXPECT_EQ(root.childNodes().size(), 1);
}

TEST(XMLToolsNumberTest, ShortestRoundTripText)
{
    // Powers of ten show where the notation changes: 0.000001 and 1e20 are written out, 1e-7 and
    // 1e21 get an exponent. 0.1 + 0.2 needs all its 17 digits to read back as the same double. The
    // ends of the range, 5e-324 and 1.7976931348623157e308, are included.
    const QPair<double, const char *> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-12, "-12"},
        {15.3, "15.3"},
        {4.8333, "4.8333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {123e-20, "1.23e-18"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {2.5e25, "2.5e+25"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {kNoValue, "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(XMLTools::numberToString(value), QString::fromLatin1(text)) << text;

    // The fixed seed gives the same numbers at each run, so a failure can be repeated.
    std::mt19937_64 random(42);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t bits = random();
        double d;
        // Random bits, not random values, spread the doubles over all exponents, very small and
        // very large ones included. memcpy is the defined way to read the same bits as another
        // type.
        std::memcpy(&d, &bits, sizeof d);
        // Patterns that make a NaN or an infinity are skipped: a NaN never equals itself, so the
        // comparison below could not hold.
        if (!std::isfinite(d))
            continue;
        const QString text = XMLTools::numberToString(d);
        bool ok = false;
        EXPECT_EQ(text.toDouble(&ok), d) << text.toStdString();
        EXPECT_TRUE(ok);
    }
}

} // namespace
