/*
 * Checks the reader that turns the server's statistics XML into a list of items, each giving its
 * attributes by name. Reading yields either a list, possibly empty, or no value at all when the
 * document is refused. Callers can thus tell "no statistics" from "no answer".
 */
#include "services/pods/StatDataItem.h"

#include "services/pods/StatDefinitions.h"
#include "services/utilities/HostileXml.h"

#include <gtest/gtest.h>

namespace {

TEST(StatDataItemTest, ReadsTheItemsOfTheRootInOrder)
{
    // Only "item" elements directly under the root count: "other" and the nested item are left
    // out, which makes four.
    const auto items = StatDataItem::read("<?xml version='1.0'?><items>"
                                          "<item mdata='A' value='3' ca=''/>"
                                          "<other mdata='skipped'/>"
                                          "<item mdata='B'><item mdata='nested'/></item>"
                                          "<item date='1772668800000' mdata='C'/>"
                                          "<item date='hier'/>"
                                          "</items>");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 4);
    EXPECT_EQ(items->at(0).value(u"mdata"), "A");
    EXPECT_EQ(items->at(0).value(u"value"), "3");
    // An empty attribute is present with an empty value; a missing one gives a null value.
    EXPECT_TRUE(items->at(0).has(u"ca"));
    EXPECT_TRUE(items->at(0).value(u"ca").isEmpty());
    EXPECT_FALSE(items->at(0).has(u"type"));
    EXPECT_TRUE(items->at(0).value(u"type").isNull());
    EXPECT_EQ(items->at(1).value(u"mdata"), "B");
    // The date is in milliseconds since 1970 in UTC: 1772668800000 is 20517 whole days, hence
    // midnight on 5 March 2026. The raw text stays readable beside it.
    EXPECT_EQ(items->at(2).date(), QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(items->at(2).value(u"date"), "1772668800000");
    // "hier" is kept as an attribute; only its conversion to a date fails.
    EXPECT_TRUE(items->at(3).has(u"date"));
    EXPECT_FALSE(items->at(3).date().isValid());
}

TEST(StatDataItemTest, NotWellFormedIsNoAnswer)
{
    // Empty input, an unclosed element, a wrong closing tag, plain text and two roots.
    for (const char *xml : {"", "<items><item value='1'>", "<items></item>", "404 Not Found", "<a/><b/>"})
        EXPECT_FALSE(StatDataItem::read(xml)) << xml;
    const auto none = StatDataItem::read("<items/>");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

// Both statistics readers, the data and the definitions, take the limits of
// every reader of server XML and refuse a hostile document, with a reason.
TEST(StatDataItemTest, BothReadersRefuseHostileDocuments)
{
    for (const hostile::XmlCase &c : hostile::cases()) {
        SCOPED_TRACE(c.label);
        QString dataReason, definitionsReason;
        const auto items = StatDataItem::read(c.text, &dataReason);
        const auto definitions = StatDefinitions::parse(c.text, &definitionsReason);
        // The reason is printed on failure, which tells why a document that should pass was
        // refused.
        EXPECT_EQ(items.has_value(), c.converted) << dataReason.toStdString();
        EXPECT_EQ(definitions.has_value(), c.converted) << definitionsReason.toStdString();
        if (!c.converted) {
            EXPECT_FALSE(dataReason.isEmpty());
            EXPECT_FALSE(definitionsReason.isEmpty());
        }
    }
}

} // namespace
