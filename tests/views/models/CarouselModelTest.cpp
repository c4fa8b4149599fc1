/*
 * Fills a CarouselModel, reads its tiles back by id, row and role, then empties and refills it,
 * while a QAbstractItemModelTester watches the model and aborts on a broken rule.
 */
#include "views/models/CarouselModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

CarouselEntry tile(const QString &label, const QString &type)
{
    CarouselEntry e;
    e.label = label;
    e.type = type;
    return e;
}

} // namespace

TEST(CarouselModel, KeepsTilesUnderTheirIds)
{
    CarouselModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.append(QStringLiteral("groupeMenuItem0"), tile("A", "suivi"));
    model.append(QStringLiteral("groupeMenuItem2"), tile("B", "suivi"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowOf(QStringLiteral("groupeMenuItem2")), 1);
    // An id that was not appended gives -1, even when it lies between two known ones.
    EXPECT_EQ(model.rowOf(QStringLiteral("groupeMenuItem1")), -1);
    const QModelIndex second = model.index(1);
    EXPECT_EQ(second.data().toString(), "B");
    EXPECT_EQ(second.data(CarouselModel::IdRole).toString(), "groupeMenuItem2");
    EXPECT_EQ(second.data(CarouselModel::EntryRole).value<CarouselEntry>(), tile("B", "suivi"));
    EXPECT_TRUE(second.data(CarouselModel::PictureRole).value<ui::Picture>().isNull());

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    // Clearing an empty model must do no harm, and the old id can then be used again at row 0.
    model.clear();
    model.append(QStringLiteral("groupeMenuItem0"), tile("C", "menu"));
    EXPECT_EQ(model.idAt(0), "groupeMenuItem0");
}
