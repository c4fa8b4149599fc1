/*
 * Paints a candidate row and reports a left release anywhere on it as a row number. The tick shown
 * comes from the model's check state at each paint; a tap changes nothing here, so the receiver of
 * rowClicked has to update the model for the box to turn. The box itself is drawn by RowCheckBox,
 * using this class's colours.
 */
#include "SelectionMultipleItemRenderer.h"

#include "RowCheckBox.h"
#include "platform/ui/FittedText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int BoxSize = 36;

} // namespace

SelectionMultipleItemRenderer::SelectionMultipleItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{}

SelectionMultipleItemRenderer::Geometry SelectionMultipleItemRenderer::geometry(const QRect &rect)
{
    Geometry g;
    // In a row 400 wide a fifth is 80: the box starts at 22, centred in that column, and the text
    // runs from 80 for 314, leaving 6 at the right.
    const int fifth = rect.width() / 5;
    g.check = QRect(rect.left() + (fifth - BoxSize) / 2, rect.center().y() - BoxSize / 2 + 1, BoxSize, BoxSize);
    g.text = QRect(rect.left() + fifth, rect.top(), rect.width() - fifth - 6, rect.height());
    return g;
}

QSize SelectionMultipleItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 200, RowHeight};
}

void SelectionMultipleItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const Geometry g = geometry(option.rect);
    // A model that returns nothing for this role yields Unchecked, the enum's zero value.
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, checked ? m_accent.lighter(185) : QColor(Qt::white));
    painter->setPen(QPen(m_frame, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    RowCheckBox::paint(*painter, g.check, checked, m_accent, m_frame);

    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 1.1);
    painter->setFont(font);
    // Needed after RowCheckBox::paint, which leaves its own pen on the painter.
    painter->setPen(m_text);
    painter->drawText(g.text, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data(Qt::DisplayRole).toString(), font, g.text.size()));
    painter->restore();
}

bool SelectionMultipleItemRenderer::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                                const QModelIndex &index)
{
    // This override does not call the base class, whose own handling would toggle a checkable item
    // in the model as well. Returning false marks the event as not handled.
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    emit rowClicked(index.row());
    return true;
}
