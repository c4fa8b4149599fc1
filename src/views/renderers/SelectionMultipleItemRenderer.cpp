#include "SelectionMultipleItemRenderer.h"

#include "platform/ui/FittedText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int BoxSize = 36;

} // namespace

SelectionMultipleItemRenderer::SelectionMultipleItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{}

SelectionMultipleItemRenderer::Geometry SelectionMultipleItemRenderer::geometry(const QRect &rect)
{
    Geometry g;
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
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, checked ? m_accent.lighter(185) : QColor(Qt::white));
    painter->setPen(QPen(m_frame, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    QPainterPath box;
    box.addRoundedRect(QRectF(g.check).adjusted(1, 1, -1, -1), 5, 5);
    painter->fillPath(box, checked ? m_accent : QColor(Qt::white));
    painter->setPen(QPen(checked ? m_accent.darker(130) : m_frame.darker(130), 2));
    painter->drawPath(box);
    if (checked) {
        painter->setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF r(g.check);
        const QPointF points[] = {r.topLeft() + QPointF(r.width() * 0.24, r.height() * 0.52),
                                  r.topLeft() + QPointF(r.width() * 0.43, r.height() * 0.72),
                                  r.topLeft() + QPointF(r.width() * 0.78, r.height() * 0.30)};
        painter->drawPolyline(points, 3);
    }

    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 1.1);
    painter->setFont(font);
    painter->setPen(m_text);
    painter->drawText(g.text, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data(Qt::DisplayRole).toString(), font, g.text.size()));
    painter->restore();
}

bool SelectionMultipleItemRenderer::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                                const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    emit rowClicked(index.row());
    return true;
}
