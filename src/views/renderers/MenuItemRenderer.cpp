/*
 * Lays out and paints menu rows in three forms: no entry, heading, and framed entry. geometry
 * decides the form from the model's roles and paint follows the rectangles it returns, so an empty
 * frame means no frame or badge and an empty title means nothing to draw. sizeHint reads the same
 * roles to choose the height, so both must agree on what counts as an entry or a heading.
 */
#include "MenuItemRenderer.h"

#include "platform/ui/FittedText.h"
#include "views/models/MenuModel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Margin = 6;
constexpr int IconSize = 40;

// An index can be valid while its entry is still missing; both cases count as empty.
bool hasEntry(const QModelIndex &index)
{
    return index.isValid() && index.data(MenuModel::EntryRole).isValid();
}

} // namespace

MenuItemRenderer::MenuItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void MenuItemRenderer::setColors(const QColor &frame, const QColor &accent, const QColor &text)
{
    m_frame = frame;
    m_accent = accent;
    m_text = text;
}

MenuItemRenderer::Geometry MenuItemRenderer::geometry(const QRect &rect, const QModelIndex &index)
{
    Geometry g;
    // The untouched Geometry has null rectangles, and its empty title makes paint return early.
    if (!hasEntry(index))
        return g;
    // A negative depth counts as 0. Depth 2 indents by 60, which puts the left edge of the content
    // at 66.
    g.indent = IndentStep * qMax(0, index.data(MenuModel::DepthRole).toInt());
    const bool heading = index.data(MenuModel::HeadingRole).toBool();
    const QRect inner = rect.adjusted(Margin + g.indent, Margin / 2, -Margin, -Margin / 2);
    if (heading) {
        // paint also reads this flag as the heading mark, for the font size and the text colour.
        g.bold = true;
        g.title = inner.adjusted(Margin, 0, 0, 0);
        return g;
    }
    g.frame = inner;
    g.icon = QRect(inner.left() + Margin, inner.center().y() - IconSize / 2 + 1, IconSize, IconSize);
    // right() is the icon's last pixel, hence the + 1. The width is reckoned so that the title
    // ends one Margin before the frame's right edge.
    g.title = QRect(g.icon.right() + 1 + 2 * Margin, inner.top(),
                    inner.right() - g.icon.right() - 3 * Margin, inner.height());
    return g;
}

QSize MenuItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = option.rect.width() > 0 ? option.rect.width() : 200;
    if (!hasEntry(index))
        return {width, EmptyHeight};
    return {width, index.data(MenuModel::HeadingRole).toBool() ? HeadingHeight : KindHeight};
}

void MenuItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const Geometry g = geometry(option.rect, index);
    if (g.title.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const bool pressed = option.state & QStyle::State_Selected;
    if (!g.frame.isEmpty()) {
        QPainterPath frame;
        // The half pixel inset centres the 1 wide outline on whole pixels; on the edge itself,
        // antialiasing would smear it over two.
        frame.addRoundedRect(QRectF(g.frame).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter->fillPath(frame, pressed ? m_accent.lighter(170) : QColor(Qt::white));
        painter->setPen(QPen(m_frame, 1));
        painter->drawPath(frame);

        // The kind picture: a forward chevron on the accent background.
        QPainterPath badge;
        badge.addRoundedRect(QRectF(g.icon), 8, 8);
        painter->fillPath(badge, m_accent);
        const QPointF c = QRectF(g.icon).center();
        QPen chevron(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(chevron);
        // Offsets from the badge's centre: the tip is 5 to the right, the two ends 4 to the left
        // and 9 above and below.
        const QPointF points[] = {c + QPointF(-4, -9), c + QPointF(5, 0), c + QPointF(-4, 9)};
        painter->drawPolyline(points, 3);
    }

    QFont font = option.font;
    font.setBold(g.bold);
    font.setPointSizeF(font.pointSizeF() * (g.bold ? 1.15 : 1.1));
    painter->setFont(font);
    painter->setPen(g.bold ? m_accent.darker(160) : m_text);
    painter->drawText(g.title, Qt::AlignVCenter | Qt::AlignLeft,
                      ui::FittedText::fit(index.data(Qt::DisplayRole).toString(), font, g.title.size()));
    painter->restore();
}
