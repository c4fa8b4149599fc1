#pragma once

#include <QLayout>
#include <QList>

// Stacks the fields of a record form top to bottom in element order: each
// `gap` below the one before, but only 4 below a label field, so that a
// caption stays close to the field it names. Hidden elements take neither
// room nor gap. The margins are the paddings.
class FicheLayout : public QLayout
{
    Q_OBJECT
public:
    static constexpr int CAPTION_GAP = 4;

    enum class HorizontalAlign { Left, Center, Right, Justify, ContentJustify };

    explicit FicheLayout(QWidget *parent = nullptr);
    ~FicheLayout() override;

    int gap() const { return m_gap; }
    void setGap(int gap);
    HorizontalAlign horizontalAlign() const { return m_align; }
    void setHorizontalAlign(HorizontalAlign align);

    // Where the last layout ended: the lowest edge plus the bottom padding.
    int contentHeight() const { return m_contentHeight; }

    void addItem(QLayoutItem *item) override;
    // Puts the widget at that position of the element order (moving it there
    // when it already stands in the layout).
    void insertWidget(int index, QWidget *widget);
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    int indexOf(const QWidget *widget) const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    // Every gap counts in full when measuring, below labels too.
    int measureHeight(int width) const;
    int elementWidth(QLayoutItem *item, int available, int alignWidth) const;
    static int elementHeight(QLayoutItem *item, int width);

    QList<QLayoutItem *> m_items;
    int m_gap = 6;
    HorizontalAlign m_align = HorizontalAlign::Left;
    int m_contentHeight = 0;
    // Measures, kept until the next invalidate.
    mutable QSize m_hint, m_minimum;
    mutable int m_hfwWidth = -1, m_hfwHeight = 0;
};
