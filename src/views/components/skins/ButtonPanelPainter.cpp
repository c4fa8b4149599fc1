/*
 * Paints a rounded panel in layers from back to front, inside a save and restore, so that the
 * caller's pen, brush and render hints survive.
 */
#include "ButtonPanelPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor white(qreal alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    return c;
}

} // namespace

void ButtonPanelPainter::paint(QPainter &painter) const
{
    const QRectF &r = rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath panel;
    panel.addRoundedRect(r, radius, radius);
    // The shadow is the panel moved down by 1.5 minus the panel itself, so it does not darken a
    // translucent fill.
    QPainterPath under;
    under.addRoundedRect(r.translated(0, 1.5), radius, radius);
    painter.setBrush(shadow);
    painter.drawPath(under.subtracted(panel));
    painter.setBrush(background);
    painter.drawRoundedRect(r, radius, radius);
    if (overlay.alpha() > 0) {
        painter.setBrush(overlay);
        painter.drawRoundedRect(r, radius, radius);
    }
    // The gradient reaches zero at the vertical centre, just where the highlight's rectangle ends,
    // so no edge shows there.
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.center().y()));
    g.setColorAt(0, white(highlightAlpha));
    g.setColorAt(1, white(0));
    painter.setBrush(g);
    painter.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border, 1));
    painter.drawRoundedRect(r, radius, radius);
    painter.restore();
}
