/*
 * Draws a box and its tick straight onto the caller's painter, without save or restore, so the
 * caller sets antialiasing beforehand and its own pen afterwards.
 */
#include "RowCheckBox.h"

#include <QPainter>
#include <QPainterPath>

void RowCheckBox::paint(QPainter &painter, const QRect &box, bool checked, const QColor &accent,
                        const QColor &frame)
{
    QPainterPath shape;
    // Half of the 2 wide outline falls outside the path; the inset of 1 keeps it within the box.
    shape.addRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
    painter.fillPath(shape, checked ? accent : QColor(Qt::white));
    painter.setPen(QPen(checked ? accent.darker(130) : frame.darker(130), 2));
    painter.drawPath(shape);
    if (checked) {
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF r(box);
        // Fractions of the box let the tick grow with it: at 36 wide its lowest point is about
        // (15.5, 25.9).
        const QPointF points[] = {r.topLeft() + QPointF(r.width() * 0.24, r.height() * 0.52),
                                  r.topLeft() + QPointF(r.width() * 0.43, r.height() * 0.72),
                                  r.topLeft() + QPointF(r.width() * 0.78, r.height() * 0.30)};
        painter.drawPolyline(points, 3);
    }
}
