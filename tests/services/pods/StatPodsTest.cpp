/*
 * Checks the loading of the statistics lists and the change signals of their items. Loading is
 * asynchronous: getData starts it, and either result or failed follows from the event loop, so the
 * tests attach signal spies first and then wait. The parser is also called directly with small
 * texts, and the lists it hands out are deleted by the tests.
 */
#include "services/pods/StatPods.h"

#include "valueObjects/ChartItem.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<ChartItem *> load(const QString &path)
{
    // This object is destroyed when the function returns while the items are still used
    // afterwards, so they must not depend on it. The caller deletes them.
    StatPods pods(path);
    QSignalSpy result(&pods, &StatPods::result);
    QSignalSpy failed(&pods, &StatPods::failed);
    pods.getData();
    EXPECT_TRUE(result.isEmpty()) << "answered at once";
    // Waiting for either signal lets a failed load end the wait at once instead of using up the
    // two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result.isEmpty() || !failed.isEmpty(); }, 2000));
    if (result.isEmpty())
        return {};
    return result.first().first().value<QList<ChartItem *>>();
}

TEST(StatPodsTest, PackagedListsHoldTheirStatisticsInOrder)
{
    const QList<ChartItem *> saas = load(StatPods::PODS);
    // The size is asserted because the at() calls below need these indexes to exist.
    ASSERT_EQ(saas.size(), 7);
    EXPECT_EQ(saas.at(1)->mdata(), QStringLiteral("Syst\u00e8me d'exploitation"));
    EXPECT_EQ(saas.at(1)->value(), "os");
    EXPECT_EQ(saas.at(1)->chart(), "piechart");
    EXPECT_EQ(saas.at(3)->value(), "plagehoraire");
    EXPECT_EQ(saas.at(3)->chart(), "chart");
    EXPECT_TRUE(saas.at(3)->type().isNull());

    const QList<ChartItem *> client = load(StatPods::PODS_CLIENT);
    ASSERT_EQ(client.size(), 11);
    EXPECT_EQ(client.at(5)->value(), "palmares");
    EXPECT_EQ(client.at(5)->chart(), "piechart");
    EXPECT_EQ(client.at(9)->mdata(), QStringLiteral("Ordres non planifi\u00e9s"));
    EXPECT_EQ(client.at(9)->type(), "encours");
    for (const QList<ChartItem *> &list : {saas, client}) {
        for (ChartItem *item : list) {
            // Joined with commas into the chart request.
            EXPECT_FALSE(item->mdata().contains(QLatin1Char(',')) || item->value().contains(QLatin1Char(',')));
        }
    }
    qDeleteAll(saas);
    qDeleteAll(client);
}

TEST(StatPodsTest, AMissingOrBrokenListFails)
{
    StatPods pods(QStringLiteral("/assets/none.xml"));
    QSignalSpy failed(&pods, &StatPods::failed);
    pods.getData();
    // The wait counts signals that arrive after it begins, so a failure emitted inside getData
    // itself would not satisfy it.
    EXPECT_TRUE(failed.wait(2000));
    EXPECT_FALSE(StatPods::parse("<items><item mdata='a'>", {QStringLiteral("item")}, nullptr));
    // The names form a path below the root. Item x sits under g and is taken; item y hangs
    // directly from the root and is left out.
    const auto nested = StatPods::parse("<r><g><item value='x'/></g><item value='y'/></r>",
                                        {QStringLiteral("g"), QStringLiteral("item")}, nullptr);
    ASSERT_TRUE(nested);
    ASSERT_EQ(nested->size(), 1);
    EXPECT_EQ(nested->first()->value(), "x");
    qDeleteAll(*nested);
}

TEST(ChartItemTest, AnnouncesEachChangedField)
{
    ChartItem item;
    QSignalSpy changes(&item, &ChartItem::propertyChange);
    // Setting the same text twice announces one change, so the five calls give three signals.
    item.setMdata(QStringLiteral("A"));
    item.setMdata(QStringLiteral("A"));
    item.setType(QStringLiteral(""));
    item.setType(QStringLiteral(""));
    item.setValue(QStringLiteral("os"));
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0).first(), "mdata");
    EXPECT_EQ(changes.at(1).first(), "type"); // absent to empty is a change
    EXPECT_EQ(changes.at(2).first(), "value");
}

} // namespace
