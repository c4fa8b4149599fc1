/*
 * Paints a sort row and maps a left release to the part under it. geometry is the shared base:
 * paint draws into its rectangles and partAt tests the same ones, so moving a part there moves its
 * touch area too. editorEvent turns the part into checkClicked or arrowClicked and leaves the
 * model alone; the new state shows once the model returns it at a later paint.
 */
#include "SortViewItemRenderer.h"

#include "RowCheckBox.h"
#include "platform/ui/FittedText.h"
#include "services/utilities/Ressources.h"
#include "views/models/SortModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Margin = 6;
constexpr int BoxSize = 32;
constexpr int ArrowSize = 48;

} // namespace

SortViewItemRenderer::SortViewItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{}

SortViewItemRenderer::Geometry SortViewItemRenderer::geometry(const QRect &rect)
{
    Geometry g;
    const QRect inner = rect.adjusted(Margin, Margin / 2, -Margin, -Margin / 2);
    const int cy = inner.center().y();
    // center() rounds down for an even height, and the + 1 evens that out: in a row 64 high the
    // box covers 16 to 47.
    g.check = QRect(inner.left() + Margin, cy - BoxSize / 2 + 1, BoxSize, BoxSize);
    g.arrowDown = QRect(inner.right() - ArrowSize + 1, cy - ArrowSize / 2 + 1, ArrowSize, ArrowSize);
    // The up arrow is placed from the down arrow, one Margin to its left. In a row 400 wide they
    // start at 292 and 346.
    g.arrowUp = g.arrowDown.translated(-ArrowSize - Margin, 0);
    // The caption gets what lies between box and arrows, 56 to 286 in a row 400 wide. When the row
    // is too narrow for that, the width stops at 0.
    g.label = QRect(g.check.right() + 1 + 2 * Margin, inner.top(),
                    qMax(0, g.arrowUp.left() - g.check.right() - 3 * Margin), inner.height());
    return g;
}

SortViewItemRenderer::Part SortViewItemRenderer::partAt(const QRect &rect, const QPoint &pos)
{
    const Geometry g = geometry(rect);
    // The arrows are tested first, so they win where a narrow row makes them overlap the box's
    // band.
    if (g.arrowUp.contains(pos))
        return Part::ArrowUp;
    if (g.arrowDown.contains(pos))
        return Part::ArrowDown;
    // The box is small: the band left of the caption counts as the box.
    if (pos.x() <= g.check.right() + Margin && rect.contains(pos))
        return Part::Check;
    // The rest of the row counts as caption, including the gap between the arrows and the strips
    // above and below them.
    if (rect.contains(pos))
        return Part::Label;
    return Part::None;
}

QSize SortViewItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 200, RowHeight};
}

void SortViewItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const Geometry g = geometry(option.rect);
    const bool checked = index.data(SortModel::CheckedRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath frame;
    // The same insets as in geometry; change both together or the frame no longer surrounds its
    // parts.
    frame.addRoundedRect(QRectF(option.rect.adjusted(Margin, Margin / 2, -Margin, -Margin / 2)).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->fillPath(frame, Qt::white);
    painter->setPen(QPen(m_frame, 1));
    painter->drawPath(frame);

    RowCheckBox::paint(*painter, g.check, checked, m_accent, m_frame);

    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 1.1);
    // Bold is set before the caption is fitted, because bold text is wider.
    font.setBold(checked);
    painter->setFont(font);
    painter->setPen(m_text);
    painter->drawText(g.label, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data(Qt::DisplayRole).toString(), font, g.label.size()));

    painter->drawPixmap(g.arrowUp, Ressources::icon_arrow_up.pixmap(g.arrowUp.size()));
    painter->drawPixmap(g.arrowDown, Ressources::icon_arrow_down.pixmap(g.arrowDown.size()));
    painter->restore();
}

bool SortViewItemRenderer::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    switch (partAt(option.rect, mouse->position().toPoint())) {
    case Part::Check:
    case Part::Label:
        emit checkClicked(index.row());
        return true;
    case Part::ArrowUp:
        // The step is the direction: row 3 sends (3, -1) for up and (3, +1) for down.
        emit arrowClicked(index.row(), -1);
        return true;
    case Part::ArrowDown:
        emit arrowClicked(index.row(), +1);
        return true;
    case Part::None:
        break;
    }
    return false;
}
