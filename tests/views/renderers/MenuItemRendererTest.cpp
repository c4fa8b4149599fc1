/*
 * Checks the height, indent, picture and bold title that MenuItemRenderer works out for a menu
 * entry, without painting. Each case puts one entry in a MenuModel and asks the renderer about row
 * 0.
 */
#include "views/models/MenuModel.h"
#include "views/renderers/MenuItemRenderer.h"

#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace {

MenuEntry entry(const QString &kind, int niv)
{
    MenuEntry e;
    e.mentitre = QStringLiteral("Title");
    e.mentype = kind;
    e.niv = niv;
    return e;
}

} // namespace

TEST(MenuItemRenderer, KindAndHeadingRows)
{
    struct Case
    {
        QString kind;
        int niv;
        int height;
        int indent;
        bool picture;
        bool bold;
    };
    // The indent is 30 pixels per level of niv, so 3 gives 90 and 2 gives 60. An empty kind makes
    // a bold heading 45 high without a picture; the other kinds here are 65 high.
    const Case cases[] = {
        {QStringLiteral("LST"), 0, 65, 0, true, false},
        {QStringLiteral("TRT|A"), 3, 65, 90, true, false},
        {QStringLiteral(""), 0, 45, 0, false, true},
        {QStringLiteral(""), 2, 45, 60, false, true},
    };
    MenuItemRenderer renderer;
    MenuModel model;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 480, 65);
    for (const Case &c : cases) {
        model.setEntries({entry(c.kind, c.niv)});
        // Fetched after setEntries, as an index taken before the entries changed may no longer
        // hold.
        const QModelIndex index = model.index(0);
        EXPECT_EQ(renderer.sizeHint(option, index).height(), c.height) << c.kind.toStdString();
        const auto g = MenuItemRenderer::geometry(option.rect, index);
        EXPECT_EQ(g.indent, c.indent);
        EXPECT_EQ(!g.icon.isEmpty(), c.picture);
        EXPECT_EQ(!g.frame.isEmpty(), c.picture);
        EXPECT_EQ(g.bold, c.bold);
        EXPECT_GE(g.title.left(), c.indent);
    }
    // A row without entry keeps the empty height.
    EXPECT_EQ(renderer.sizeHint(option, QModelIndex()).height(), 50);
}
