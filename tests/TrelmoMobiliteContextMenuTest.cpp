#include "frontal/MenuEntry.h"

#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

MenuEntry::Item item(int id, int parent, const QString &title, const QString &button = QString())
{
    MenuEntry::Item i;
    i.menuId = id;
    i.menParent = parent;
    i.menTitre = title;
    i.menType = QStringLiteral("LST");
    i.menProg = QStringLiteral("p%1.w").arg(id);
    i.menButton = button;
    return i;
}

QList<QPair<QString, int>> titlesAndDepths(const QList<MenuEntry> &menu)
{
    QList<QPair<QString, int>> out;
    for (const MenuEntry &e : menu)
        out.append({e.mentitre, e.niv});
    return out;
}

} // namespace

TEST(MenuWalk, HiddenSubtreesAndUntitledItems)
{
    const QList<MenuEntry> menu = MenuEntry::buildMenu({
        item(1, 0, "T1"),
        item(2, 1, "T2"),
        item(3, 0, QString()),
        item(4, 3, "T4"),
        item(5, 1, "T5", "4"),
        item(6, 5, "under hidden"),
    });
    const QList<QPair<QString, int>> expected{{"T1", 0}, {"T2", 1}, {"T4", 1}};
    EXPECT_EQ(titlesAndDepths(menu), expected);
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0].id, "menuGeneral1");
    EXPECT_EQ(menu[0].stype, "Progress");
    EXPECT_EQ(menu[0].menprog, "p1.w");
}

TEST(MenuWalk, PreOrderKeepsServerOrderAcrossLevels)
{
    const QList<MenuEntry> menu = MenuEntry::buildMenu({
        item(10, 0, "A"),
        item(20, 0, "B"),
        item(11, 10, "A1"),
        item(12, 11, "A1a"),
        item(21, 20, "B1"),
        item(13, 10, "A2"),
    });
    const QList<QPair<QString, int>> expected{{"A", 0}, {"A1", 1}, {"A1a", 2}, {"A2", 1}, {"B", 0}, {"B1", 1}};
    EXPECT_EQ(titlesAndDepths(menu), expected);
}

TEST(MenuWalk, OrphansAndDetachedCyclesAreNeverWritten)
{
    const QList<MenuEntry> menu = MenuEntry::buildMenu({
        item(1, 0, "root"),
        item(2, 99, "orphan"),
        item(3, 4, "loop a"),
        item(4, 3, "loop b"),
    });
    const QList<QPair<QString, int>> expected{{"root", 0}};
    EXPECT_EQ(titlesAndDepths(menu), expected);
}

TEST(MenuWalk, CyclesReachableFromTheTopWriteEachItemOnce)
{
    // "self" is its own parent under the top level; "two" shares its id with
    // its parent "one", so it is its own ancestor; "back" points again at the
    // id of an ancestor.
    const QList<MenuEntry> menu = MenuEntry::buildMenu({
        item(0, 0, "self"),
        item(1, 0, "one"),
        item(1, 1, "two"),
        item(7, 0, "seven"),
        item(8, 7, "eight"),
        item(7, 8, "back"),
    });
    const QList<QPair<QString, int>> expected{{"self", 0},  {"one", 0},   {"two", 1},
                                              {"seven", 0}, {"eight", 1}, {"back", 2}};
    EXPECT_EQ(titlesAndDepths(menu), expected);
}

TEST(MenuWalk, RepeatedIdsGiveEachItemOnce)
{
    // Forty items over four ids, each id's items under the previous id: a
    // walk that followed every item of an id from every item of its parent id
    // would visit an exponential number of paths.
    QList<MenuEntry::Item> items;
    for (int i = 0; i < 40; ++i) {
        const int id = i % 4 + 1;
        items.append(item(id, id - 1, QStringLiteral("t%1").arg(i)));
    }
    items.append(item(2, 2, "self-parented"));
    const QList<MenuEntry> menu = MenuEntry::buildMenu(items);
    ASSERT_EQ(menu.size(), 41);
    QSet<QString> titles;
    for (const MenuEntry &e : menu)
        titles.insert(e.mentitre);
    EXPECT_EQ(titles.size(), 41);
    // The first item of an id takes every child of that id; the later items
    // of the id come after, without children.
    const QList<QPair<QString, int>> head{{"t0", 0}, {"t1", 1}, {"t2", 2}, {"t3", 3}, {"t7", 3}};
    EXPECT_EQ(titlesAndDepths(menu.mid(0, 5)), head);
    EXPECT_EQ(titlesAndDepths(menu.mid(40)), (QList<QPair<QString, int>>{{"t36", 0}}));
}

TEST(MenuWalk, ADeepChainIsWalkedWithoutRecursion)
{
    constexpr int kLength = 60000;
    QList<MenuEntry::Item> items;
    items.reserve(kLength);
    // Listed deepest first, so that each item's parent comes after it.
    for (int id = kLength; id >= 1; --id)
        items.append(item(id, id - 1, QStringLiteral("c%1").arg(id)));
    const QList<MenuEntry> menu = MenuEntry::buildMenu(items);
    ASSERT_EQ(menu.size(), kLength);
    for (int i = 0; i < kLength; ++i)
        ASSERT_EQ(menu.at(i).niv, i);
    EXPECT_EQ(menu.first().id, "menuGeneral1");
    EXPECT_EQ(menu.last().id, "menuGeneral60000");
}

TEST(MenuWalk, AbsentKindAndProgramReadNull)
{
    MenuEntry::Item heading = item(1, 0, "Heading");
    heading.menType = QString();
    heading.menProg = QString();
    MenuEntry::Item emptyKind = item(2, 0, "Empty");
    emptyKind.menType = QStringLiteral("");
    const QList<MenuEntry> menu = MenuEntry::buildMenu({heading, emptyKind});
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0].mentype, "null");
    EXPECT_EQ(menu[0].menprog, "null");
    EXPECT_EQ(menu[1].mentype, "");
}

TEST(MenuEntryXml, AttributesInOrderAndTitlesReadBackUnchanged)
{
    MenuEntry e;
    e.id = "menuGeneral7";
    e.mentitre = "Ordres & \"devis\" <2025>";
    e.mentype = "LST";
    e.menprog = "otv_n.w";
    e.niv = 2;
    QXmlStreamReader r(e.toXml());
    ASSERT_TRUE(r.readNextStartElement());
    EXPECT_EQ(r.name(), QLatin1String("menuitem"));
    QStringList names;
    for (const QXmlStreamAttribute &a : r.attributes())
        names << a.name().toString();
    EXPECT_EQ(names, (QStringList{"id", "stype", "mentitre", "mentype", "menprog", "niv"}));
    EXPECT_EQ(r.attributes().value("mentitre").toString(), e.mentitre);
    EXPECT_EQ(r.attributes().value("niv").toString(), "2");
    EXPECT_FALSE(r.hasError());
}
