/*
 * Records pointer strokes as line segments, paints them on a rounded pad and renders them to an
 * image. Mouse events feed press(), moveTo() and release(), which append through segmentTo() and
 * widen the box. drawSurface() uses that box to shift the strokes and size the picture.
 */
#include "lib/ExternalComponents/SignatureCapture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

SignatureCapture::SignatureCapture(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(150);
    // The rounded corners leave pixels unpainted, so Qt must still fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SignatureCapture::clear()
{
    // A stroke under way stays open: the next move draws on from the last point.
    m_segments.clear();
    maxSigWidth = maxSigHeight = minSigHeight = minSigWidth = 0;
    m_hasPoint = false;
    update();
}

void SignatureCapture::press(const QPointF &point)
{
    m_last = point;
    m_following = true;
}

void SignatureCapture::moveTo(const QPointF &point)
{
    if (m_following)
        segmentTo(point);
}

void SignatureCapture::release(const QPointF &point)
{
    if (!m_following)
        return;
    // Even a press and release without a move adds a segment, of zero length, and so enters the
    // box.
    segmentTo(point);
    m_following = false;
}

void SignatureCapture::segmentTo(const QPointF &point)
{
    m_segments.append(QLineF(m_last, point));
    // The flag is needed because 0 is a valid coordinate: starting from a zero box, a first point
    // at (50, 30) would leave the minimum at 0.
    if (!m_hasPoint) {
        // The first point sets the whole box, wherever it lies.
        maxSigWidth = minSigWidth = point.x();
        maxSigHeight = minSigHeight = point.y();
        m_hasPoint = true;
    } else {
        maxSigHeight = qMax(maxSigHeight, point.y());
        maxSigWidth = qMax(maxSigWidth, point.x());
        minSigHeight = qMin(minSigHeight, point.y());
        minSigWidth = qMin(minSigWidth, point.x());
    }
    m_last = point;
    update();
}

QImage SignatureCapture::drawSurface()
{
    // For a box from (50, 30) to (200, 120) the shift is 40 and 20, giving a far corner of (160,
    // 100) and an image of 160 x 100. A second read finds a shift of 0.
    const qreal dx = minSigWidth - 10;
    const qreal dy = minSigHeight - 10;
    if (dx != 0 || dy != 0) {
        for (QLineF &segment : m_segments)
            segment.translate(-dx, -dy);
        // Moved along with the segments, so a stroke still being drawn continues from its shifted
        // end.
        m_last -= QPointF(dx, dy);
        minSigWidth = 10;
        minSigHeight = 10;
        maxSigWidth -= dx;
        maxSigHeight -= dy;
        update();
    }
    const QSize size(qMax(1, qCeil(maxSigWidth)), qMax(1, qCeil(maxSigHeight)));
    QImage layer(size, QImage::Format_RGB32);
    layer.fill(Qt::white);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // QColor ignores the alpha bits of a QRgb, so these colours without alpha are drawn opaque.
    p.setPen(QPen(QColor(strokeColor), strokeSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLines(m_segments);
    return layer;
}

void SignatureCapture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path; insetting by half its width, 1 here, keeps the whole border
    // inside the widget.
    const QRectF outline = QRectF(rect()).adjusted(borderSize / 2.0, borderSize / 2.0, -borderSize / 2.0, -borderSize / 2.0);
    QPainterPath pad;
    pad.addRoundedRect(outline, cornerRadius / 2.0, cornerRadius / 2.0);
    p.setPen(QPen(QColor(borderColor), borderSize));
    p.setBrush(QColor(backgroundColor));
    p.drawPath(pad);
    // Strokes outside the outline are hidden on the pad, not in the picture.
    p.setClipPath(pad);
    p.setPen(QPen(QColor(strokeColor), strokeSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLines(m_segments);
}

void SignatureCapture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(event->position());
}

void SignatureCapture::mouseMoveEvent(QMouseEvent *event)
{
    // The pad grabs the pointer from the press: moves off the pad count.
    moveTo(event->position());
}

void SignatureCapture::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves the stroke open.
    if (event->button() == Qt::LeftButton)
        release(event->position());
}
