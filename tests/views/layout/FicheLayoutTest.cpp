/*
 * Checks where the layout stacks its elements and what height it reports, using widgets of fixed
 * height so that each position follows from the gaps alone. Tests fill a Column, call place() to
 * run the layout directly without showing a window, then read the positions. contentHeight()
 * follows the last placement, while sizeHint() is a separate measure that can be larger.
 */
#include "views/layout/FicheLayout.h"

#include "plenor/fiche/ZunoLabel.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

QWidget *element(QWidget *owner, int height)
{
    auto *w = new QWidget(owner);
    w->setFixedHeight(height);
    return w;
}

// A caption is a ZunoLabel; the element that follows one stands closer than it would after a plain
// widget.
QWidget *caption(QWidget *owner, int height)
{
    auto *label = new ZunoLabel(owner);
    label->setFixedHeight(height);
    return label;
}

struct Column
{
    QWidget owner;
    // The owner must be declared first, because the layout is installed on it during construction.
    // Qt then deletes the layout with the owner.
    FicheLayout *layout = new FicheLayout(&owner);

    void add(QWidget *w) { layout->addWidget(w); }
    void place() { layout->setGeometry(QRect(0, 0, 300, 1000)); }
};

// A caption stands 4 below, the other elements `gap` below; measuring counts
// every gap in full.
TEST(FicheLayout, CaptionGapInLayoutFullGapsInMeasure)
{
    Column c;
    QWidget *a = element(&c.owner, 20);
    QWidget *label = caption(&c.owner, 15);
    QWidget *b = element(&c.owner, 30);
    QWidget *last = element(&c.owner, 10);
    for (QWidget *w : {a, label, b, last})
        c.add(w);
    c.place();
    EXPECT_EQ(a->y(), 0);
    // With the default gap of 6: 20 + 6 = 26, then 26 + 15 + 4 = 45 after the caption, then 45 +
    // 30 + 6 = 81. The content ends at 91, while the measure takes 75 of heights and three gaps of
    // 6, making 93.
    EXPECT_EQ(label->y(), 26);
    EXPECT_EQ(b->y(), 45);
    EXPECT_EQ(last->y(), 81);
    EXPECT_EQ(c.layout->contentHeight(), 91);
    EXPECT_EQ(c.layout->sizeHint().height(), 93);
}

TEST(FicheLayout, HiddenElementsTakeNeitherRoomNorGap)
{
    Column c;
    QWidget *a = element(&c.owner, 20);
    QWidget *label = caption(&c.owner, 15);
    QWidget *b = element(&c.owner, 30);
    QWidget *tail = caption(&c.owner, 10);
    for (QWidget *w : {a, label, b, tail})
        c.add(w);
    label->hide();
    c.place();
    EXPECT_EQ(b->y(), 26); // the gap of a, not the caption gap
    // 26 + 30 + 6 = 62: the shorter gap applies below a caption, not above it.
    EXPECT_EQ(tail->y(), 62);
    // Nothing below the last element, caption or not.
    EXPECT_EQ(c.layout->contentHeight(), 72);
    EXPECT_EQ(c.layout->sizeHint().height(), 20 + 30 + 10 + 2 * 6);
}

TEST(FicheLayout, SmallGapKeepsTheCaptionGap)
{
    Column c;
    c.layout->setGap(2);
    QWidget *label = caption(&c.owner, 15);
    QWidget *a = element(&c.owner, 20);
    QWidget *b = element(&c.owner, 20);
    for (QWidget *w : {label, a, b})
        c.add(w);
    c.place();
    // 15 + 4 = 19, then 19 + 20 + 2 = 41: the caption gap stays at 4 even when the ordinary gap is
    // smaller.
    EXPECT_EQ(a->y(), 19);
    EXPECT_EQ(b->y(), 41);
}

TEST(FicheLayout, EmptyOwnerMeasuresItsPaddings)
{
    Column c;
    c.layout->setContentsMargins(3, 5, 7, 11);
    // The paddings add up to 3 + 7 = 10 across and 5 + 11 = 16 down, with no gap counted.
    EXPECT_EQ(c.layout->sizeHint(), QSize(10, 16));
    c.place();
    EXPECT_EQ(c.layout->contentHeight(), 16);
}

TEST(FicheLayout, JustifyGivesEveryElementTheWidthAndMovingKeepsOneItem)
{
    Column c;
    c.layout->setHorizontalAlign(FicheLayout::HorizontalAlign::Justify);
    c.layout->setContentsMargins(8, 0, 8, 0);
    QWidget *a = element(&c.owner, 20);
    QWidget *label = caption(&c.owner, 15);
    c.add(a);
    c.add(label);
    // Inserting a widget the layout already holds moves it to the new place, so the count stays at
    // 2.
    c.layout->insertWidget(0, label);
    ASSERT_EQ(c.layout->count(), 2);
    c.place();
    // The width is 300 less 8 on each side, 284. The element below starts at 15 + 4 = 19.
    EXPECT_EQ(label->geometry(), QRect(8, 0, 284, 15));
    EXPECT_EQ(a->geometry(), QRect(8, 19, 284, 20));
}

} // namespace
