#include "services/utilities/XMLTools.h"

#include <gtest/gtest.h>

#include <QMetaType>

namespace {

QString configuration(const QString &anomalies)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<Configuration>\n"
                          "  <ModuleColisage>\n"
                          "    <Actif>true</Actif>\n"
                          "    <Libelle>Flashage</Libelle>\n"
                          "    <DelayMinutesBeforeSending>12</DelayMinutesBeforeSending>\n"
                          "    <HideMissionAScanner>False</HideMissionAScanner>\n"
                          "    <Anomalies>%1</Anomalies>\n"
                          "  </ModuleColisage>\n"
                          "</Configuration>")
        .arg(anomalies);
}

QString anomalie(const char *code, const char *label, const char *color)
{
    return QStringLiteral("\n      <Anomalie><Code>%1</Code><Libelle>%2</Libelle><Color>%3</Color></Anomalie>")
        .arg(QString::fromUtf8(code), QString::fromUtf8(label), QString::fromUtf8(color));
}

QVariantMap moduleOf(const QVariantMap &decoded)
{
    return decoded.value(QStringLiteral("Configuration")).toMap().value(QStringLiteral("ModuleColisage")).toMap();
}

TEST(XMLToolsTest, ConfigurationWithTwoAnomaliesGivesAList)
{
    QString error;
    const QVariantMap decoded = XMLTools::StrXMLToObject(
        configuration(anomalie("OK", "Livré", "65280") + anomalie("KO", "Refusé", "0xFF0000")), &error);
    ASSERT_EQ(decoded.keys(), QStringList{QStringLiteral("Configuration")}) << error.toStdString();
    const QVariantMap module = moduleOf(decoded);
    EXPECT_EQ(module.value(QStringLiteral("Actif")), QVariant(true));
    EXPECT_EQ(module.value(QStringLiteral("Libelle")), QVariant(QStringLiteral("Flashage")));
    EXPECT_EQ(module.value(QStringLiteral("HideMissionAScanner")), QVariant(false));

    const QVariant anomalies = module.value(QStringLiteral("Anomalies")).toMap().value(QStringLiteral("Anomalie"));
    ASSERT_EQ(anomalies.typeId(), QMetaType::QVariantList);
    const QVariantList list = anomalies.toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toMap().value(QStringLiteral("Code")), QVariant(QStringLiteral("OK")));
    EXPECT_EQ(list.at(0).toMap().value(QStringLiteral("Libelle")), QVariant(QStringLiteral("Livré")));
    EXPECT_EQ(list.at(0).toMap().value(QStringLiteral("Color")).toLongLong(), 65280);
    EXPECT_EQ(list.at(1).toMap().value(QStringLiteral("Code")), QVariant(QStringLiteral("KO")));
    EXPECT_EQ(list.at(1).toMap().value(QStringLiteral("Color")), QVariant(QStringLiteral("0xFF0000")));
}

TEST(XMLToolsTest, ConfigurationWithOneAnomalieGivesTheMapAlone)
{
    const QVariantMap module = moduleOf(XMLTools::StrXMLToObject(configuration(anomalie("OK", "Livré", "255"))));
    const QVariant anomalies = module.value(QStringLiteral("Anomalies")).toMap().value(QStringLiteral("Anomalie"));
    ASSERT_EQ(anomalies.typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(anomalies.toMap().value(QStringLiteral("Code")), QVariant(QStringLiteral("OK")));

    const QVariantMap none = moduleOf(XMLTools::StrXMLToObject(configuration(QString())));
    EXPECT_TRUE(none.contains(QStringLiteral("Anomalies")));
    EXPECT_FALSE(none.value(QStringLiteral("Anomalies")).isValid()) << "an empty element gives none";
}

TEST(XMLToolsTest, LeafTextsAreTypedByTheRules)
{
    struct Case
    {
        const char *text;
        QVariant expected;
    };
    const Case cases[] = {
        {"true", QVariant(true)},
        {"false", QVariant(false)},
        {"TRUE", QVariant(true)},
        {"False", QVariant(false)},
        {"12", QVariant(qlonglong(12))},
        {"-12", QVariant(qlonglong(-12))},
        {"+7", QVariant(qlonglong(7))},
        {"1.5", QVariant(1.5)},
        {"2.5e3", QVariant(2500.0)},
        {".5", QVariant(0.5)},
        {"123456789012345678", QVariant(qlonglong(123456789012345678))},
        // Texts that must come back exactly as they came.
        {"000123456789012345", QVariant(QStringLiteral("000123456789012345"))},
        {"0", QVariant(QStringLiteral("0"))},
        {"0.5", QVariant(QStringLiteral("0.5"))},
        {"-0.5", QVariant(QStringLiteral("-0.5"))},
        {"0xFF0000", QVariant(QStringLiteral("0xFF0000"))},
        {"12E", QVariant(QStringLiteral("12E"))},
        {"12345678901234567890123", QVariant(QStringLiteral("12345678901234567890123"))},
        {"1e999", QVariant(QStringLiteral("1e999"))},
        {" 12", QVariant(QStringLiteral(" 12"))},
        {"#FF0000", QVariant(QStringLiteral("#FF0000"))},
        {"yes", QVariant(QStringLiteral("yes"))},
        {"Infinity", QVariant(QStringLiteral("Infinity"))},
        {"06/03/2025 00:30", QVariant(QStringLiteral("06/03/2025 00:30"))},
        {"a &amp; b", QVariant(QStringLiteral("a & b"))},
        {"<![CDATA[<b>]]>", QVariant(QStringLiteral("<b>"))},
    };
    for (const Case &c : cases) {
        const QVariantMap decoded = XMLTools::StrXMLToObject(QStringLiteral("<v>%1</v>").arg(QLatin1String(c.text)));
        const QVariant v = decoded.value(QStringLiteral("v"));
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST(XMLToolsTest, ReceivedParcelKeepsItsBarcode)
{
    const QVariantMap colis = XMLTools::StrXMLToObject(QStringLiteral(
                                                           "<Colis><CleColis>3</CleColis>"
                                                           "<CodeColis>000123456789012345</CodeColis>"
                                                           "<!-- comment --><CodeRegroupement/>"
                                                           "<GPSLatitude>45.75</GPSLatitude></Colis>"))
                                  .value(QStringLiteral("Colis"))
                                  .toMap();
    EXPECT_EQ(colis.value(QStringLiteral("CodeColis")).toString(), QStringLiteral("000123456789012345"));
    EXPECT_EQ(colis.value(QStringLiteral("CleColis")).toInt(), 3);
    EXPECT_EQ(colis.value(QStringLiteral("GPSLatitude")).toDouble(), 45.75);
    EXPECT_TRUE(colis.contains(QStringLiteral("CodeRegroupement")));
    EXPECT_FALSE(colis.value(QStringLiteral("CodeRegroupement")).isValid());
}

TEST(XMLToolsTest, RepeatedNamesKeepDocumentOrderAmongOthers)
{
    const QVariantMap root = XMLTools::StrXMLToObject(QStringLiteral("<r><a>1</a><b>x</b><a>2</a><a>3</a></r>"))
                                 .value(QStringLiteral("r"))
                                 .toMap();
    EXPECT_EQ(root.value(QStringLiteral("a")),
              QVariant(QVariantList{qlonglong(1), qlonglong(2), qlonglong(3)}));
    EXPECT_EQ(root.value(QStringLiteral("b")), QVariant(QStringLiteral("x")));
}

TEST(XMLToolsTest, BadTextGivesAnEmptyResultAndAReason)
{
    const QString deep = QString(QStringLiteral("<a>")).repeated(5000) + QString(QStringLiteral("</a>")).repeated(5000);
    for (const QString &text : {QStringLiteral(""), QStringLiteral("not xml"), QStringLiteral("<a><b></a>"),
                                QStringLiteral("<a>1</a><b/>"), QStringLiteral("<a>&undefined;</a>"), deep}) {
        QString error;
        EXPECT_TRUE(XMLTools::StrXMLToObject(text, &error).isEmpty()) << text.left(40).toStdString();
        EXPECT_FALSE(error.isEmpty()) << text.left(40).toStdString();
    }
}

} // namespace
