/*
 * Feeds MenuModel a heading and an indented list entry, reads both back through the model's roles,
 * then empties it.
 */
#include "views/models/MenuModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

TEST(MenuModel, ShowsTheEntriesInOrder)
{
    MenuModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    MenuEntry heading;
    heading.mentitre = QStringLiteral("Suivis");
    // An empty mentype makes the row a heading; LST below does not, though both have a title.
    heading.mentype = QStringLiteral("");
    MenuEntry list;
    list.mentitre = QStringLiteral("Clients");
    list.mentype = QStringLiteral("LST");
    list.menprog = QStringLiteral("clt_sv.w");
    list.niv = 1;
    model.setEntries({heading, list});

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.index(0).data(MenuModel::HeadingRole).toBool());
    EXPECT_FALSE(model.index(1).data(MenuModel::HeadingRole).toBool());
    EXPECT_EQ(model.index(1).data().toString(), "Clients");
    EXPECT_EQ(model.index(1).data(MenuModel::DepthRole).toInt(), 1);
    EXPECT_EQ(model.index(1).data(MenuModel::EntryRole).value<MenuEntry>(), list);

    // An empty list replaces the former entries instead of adding to them.
    model.setEntries({});
    EXPECT_EQ(model.rowCount(), 0);
}
