/*
 * Sends the hostile documents through the ways server XML enters the program: the bare check, text
 * decoded into a map, and an XML value copied into an encoded tree. All must agree on what is
 * taken and what is refused. Further tests look at the reason given and at the order of repeated
 * elements.
 */
#include "HostileXml.h"

#include "services/utilities/ServerXmlReader.h"
#include "services/utilities/XMLTools.h"

#include "platform/amf/Value.h"

#include <gtest/gtest.h>

#include <QDomDocument>

namespace {

TEST(ServerXml, EveryReaderRefusesOrConvertsWithoutCrashing)
{
    for (const hostile::XmlCase &c : hostile::cases()) {
        // The rows share the same checks, so the label is what tells which document failed.
        SCOPED_TRACE(c.label);
        const QString text = c.asText();

        QString error;
        EXPECT_EQ(ServerXmlReader::check(text, &error), c.converted) << error.toStdString();
        // The error text is part of the contract: empty when the document is taken, filled when it
        // is refused.
        EXPECT_EQ(error.isEmpty(), c.converted);

        // Text carried in a pair.
        error.clear();
        const QVariantMap decoded = XMLTools::StrXMLToObject(text, &error);
        EXPECT_EQ(!decoded.isEmpty(), c.converted) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), c.converted) << error.toStdString();

        // An XML value carried in an answer, copied into an encoded tree.
        const QDomDocument encoded = XMLTools::objectToXML(amf::Value::xml(text), QStringLiteral("root"));
        // This way has no error argument, so a refusal shows only as a null document.
        EXPECT_EQ(!encoded.isNull(), c.converted);
    }
}

TEST(ServerXml, RefusalsSayWhy)
{
    struct Case
    {
        QByteArray text;
        const char *reason;
    };
    // Each row trips a different limit, and the word looked for belongs to that limit's message. A
    // refusal for the wrong reason therefore fails too.
    const Case cases[] = {
        {hostile::nestedLevels(ServerXmlReader::kMaxDepth + 1), "niveaux"},
        {hostile::billionLaughs(), "type de document"},
        {"<r>" + QByteArray(ServerXmlReader::kMaxBytes, 'x') + "</r>", "octets"},
    };
    for (const Case &c : cases) {
        QString error;
        XMLTools::StrXMLToObject(QString::fromUtf8(c.text), &error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

TEST(ServerXml, RepeatedSiblingsKeepTheirOrder)
{
    QByteArray text = "<r>";
    // The n and m elements alternate, so the reader has to gather each name into its own list
    // across the other. once appears a single time and is read as a plain value, not as a list of
    // one.
    for (int i = 0; i < 40000; ++i)
        text += "<n>" + QByteArray::number(i + 1) + "</n><m>x</m>";
    text += "<once>1</once></r>";
    const QVariantMap r = XMLTools::StrXMLToObject(QString::fromUtf8(text)).value(QStringLiteral("r")).toMap();
    const QVariantList n = r.value(QStringLiteral("n")).toList();
    ASSERT_EQ(n.size(), 40000);
    for (int i = 0; i < n.size(); ++i)
        ASSERT_EQ(n.at(i).toLongLong(), i + 1) << i;
    EXPECT_EQ(r.value(QStringLiteral("m")).toList().size(), 40000);
    EXPECT_EQ(r.value(QStringLiteral("once")).toLongLong(), 1);
}

} // namespace
