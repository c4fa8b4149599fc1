/*
 * Stacks layout items in one column and owns them through its list. Measuring and placing share
 * the same width and height rules, where a field's width is settled first and its height follows
 * from it. The measures are cached, and changing the gap or the alignment, inserting a widget or
 * taking an item drops them through invalidate(). setGeometry() places the items and records the
 * height they really used.
 */
#include "views/layout/FicheLayout.h"

#include "plenor/fiche/ZunoLabel.h"

#include <QWidget>
#include <QWidgetItem>

FicheLayout::FicheLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FicheLayout::~FicheLayout()
{
    // Deleting a widget's layout item does not delete the widget, which belongs to its parent.
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

void FicheLayout::setGap(int gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    invalidate();
}

void FicheLayout::setHorizontalAlign(HorizontalAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    invalidate();
}

void FicheLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

void FicheLayout::insertWidget(int index, QWidget *widget)
{
    const int current = indexOf(widget);
    // A widget already here keeps its item, which is taken out first, so the index counts
    // positions in the list without it: in A, B, C, moving A to 2 gives B, C, A.
    QLayoutItem *item = current >= 0 ? m_items.takeAt(current) : nullptr;
    if (!item) {
        addChildWidget(widget);
        item = new QWidgetItem(widget);
    }
    // An index out of range is clamped, so a negative one puts the widget first and a large one
    // last.
    m_items.insert(qBound(0, index, int(m_items.size())), item);
    invalidate();
}

QLayoutItem *FicheLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FicheLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    // The caller owns the item from here on; the destructor no longer sees it.
    return item;
}

int FicheLayout::indexOf(const QWidget *widget) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->widget() == widget)
            return i;
    }
    return -1;
}

int FicheLayout::elementHeight(QLayoutItem *item, int width)
{
    const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return qBound(item->minimumSize().height(), height, item->maximumSize().height());
}

int FicheLayout::elementWidth(QLayoutItem *item, int available, int alignWidth) const
{
    // Justified fields take the alignment width within their own limits. The others take their
    // preferred width, cut to the room there is.
    if (m_align == HorizontalAlign::Justify || m_align == HorizontalAlign::ContentJustify)
        return qBound(item->minimumSize().width(), alignWidth, item->maximumSize().width());
    return qMin(item->sizeHint().width(), available);
}

int FicheLayout::measureHeight(int width) const
{
    const QMargins pad = contentsMargins();
    const int available = qMax(0, width - pad.left() - pad.right());
    int total = 0;
    int rows = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        total += elementHeight(item, elementWidth(item, available, available));
        ++rows;
    }
    // Gaps stand only between shown fields: three of them 30 high with a gap of 6 make 90 + 12 =
    // 102, before the paddings.
    if (rows > 1)
        total += m_gap * (rows - 1);
    return total + pad.top() + pad.bottom();
}

void FicheLayout::invalidate()
{
    // An invalid size and a width of -1 mark the measures as absent, so the next query computes
    // them anew.
    m_hint = QSize();
    m_minimum = QSize();
    m_hfwWidth = -1;
    QLayout::invalidate();
}

QSize FicheLayout::sizeHint() const
{
    if (m_hint.isValid())
        return m_hint;
    const QMargins pad = contentsMargins();
    int width = 0;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            width = qMax(width, item->sizeHint().width());
    }
    width += pad.left() + pad.right();
    m_hint = QSize(width, measureHeight(width));
    return m_hint;
}

QSize FicheLayout::minimumSize() const
{
    if (m_minimum.isValid())
        return m_minimum;
    const QMargins pad = contentsMargins();
    int width = 0;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            width = qMax(width, item->minimumSize().width());
    }
    width += pad.left() + pad.right();
    m_minimum = QSize(width, measureHeight(width));
    return m_minimum;
}

int FicheLayout::heightForWidth(int width) const
{
    // Only the last width asked for is remembered; another width replaces it.
    if (width != m_hfwWidth) {
        m_hfwWidth = width;
        m_hfwHeight = measureHeight(width);
    }
    return m_hfwHeight;
}

void FicheLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QMargins pad = contentsMargins();
    const int available = qMax(0, rect.width() - pad.left() - pad.right());
    int alignWidth = available;
    // The widest preferred width counts here when it exceeds the room: with 200 available and a
    // field that prefers 260, the shown fields are aligned to 260.
    if (m_align == HorizontalAlign::ContentJustify) {
        for (QLayoutItem *item : m_items) {
            if (!item->isEmpty())
                alignWidth = qMax(alignWidth, item->sizeHint().width());
        }
    }
    int y = rect.top() + pad.top();
    int bottom = y;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const int width = elementWidth(item, available, alignWidth);
        const int height = elementHeight(item, width);
        int x = rect.left() + pad.left();
        // With 200 to align in and a field 120 wide, centring moves it by 40 and right alignment
        // by 80.
        if (m_align == HorizontalAlign::Center)
            x += qRound((alignWidth - width) * 0.5);
        else if (m_align == HorizontalAlign::Right)
            x += alignWidth - width;
        item->setGeometry(QRect(x, y, width, height));
        bottom = y + height;
        // With the default gap of 6, the field after a label that ends at 20 starts at 24; after
        // another kind of field it would start at 26.
        const bool caption = qobject_cast<ZunoLabel *>(item->widget()) != nullptr;
        y = bottom + (caption ? CAPTION_GAP : m_gap);
    }
    // Taken from the last field's lower edge, not from y, so no trailing gap is counted. With
    // nothing shown it is the two paddings alone.
    m_contentHeight = bottom - rect.top() + pad.bottom();
}
