/*
 * Checks that ChartItemModel shows the label of each ChartItem, reports a label change made on the
 * item itself, and deletes its items when a new list arrives.
 */
#include "views/models/ChartItemModel.h"

#include "valueObjects/ChartItem.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

ChartItem *item(const char *label)
{
    auto *i = new ChartItem;
    i->setMdata(QString::fromUtf8(label));
    return i;
}

TEST(ChartItemModelTest, ShowsLabelsAndFollowsTheirChanges)
{
    ChartItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The QPointer turns null once the item is deleted, which is how the test sees the former list
    // go.
    QPointer<ChartItem> first = item("Actifs");
    model.setItems({first, item("Palmar\u00e8s")});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("Palmar\u00e8s"));
    EXPECT_EQ(model.index(0).data(ChartItemModel::ItemRole).value<ChartItem *>(), first.data());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.itemAt(1)->setMdata(QStringLiteral("Classement"));
    // One setter call gives one dataChanged, for the row of that item.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().first().toModelIndex().row(), 1);
    EXPECT_EQ(model.index(1).data().toString(), "Classement");

    // A new list takes the place of the former, whose items go.
    model.setItems({item("Seul")});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(first.isNull());
    // A row past the end gives null.
    EXPECT_EQ(model.itemAt(5), nullptr);
}

} // namespace
