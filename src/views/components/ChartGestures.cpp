/*
 * Turns raw touch events of one widget into pan, zoom and two-finger tap signals. The event filter
 * passes the target's touch events to touch(), which compares each two-point event with the one
 * before it, so pan and zoom carry steps, not totals. The sequence state is reset at TouchBegin
 * and cleared at TouchEnd or TouchCancel.
 */
#include "ChartGestures.h"

#include <QEvent>
#include <QInputDevice>
#include <QLineF>
#include <QTouchEvent>
#include <QWidget>

ChartGestures::ChartGestures(QWidget *target)
    : QObject(target)
    , m_target(target)
{
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    target->installEventFilter(this);
}

namespace {

std::optional<bool> &supportedOverride()
{
    // A function-local static holds one override for the whole process, shared by all
    // ChartGestures objects.
    static std::optional<bool> value;
    return value;
}

} // namespace

void ChartGestures::setSupported(std::optional<bool> supported)
{
    supportedOverride() = supported;
}

bool ChartGestures::supported()
{
    if (supportedOverride())
        return *supportedOverride();
    for (const QInputDevice *device : QInputDevice::devices()) {
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    }
    return false;
}

bool ChartGestures::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return touch(static_cast<QTouchEvent *>(event));
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ChartGestures::touch(QTouchEvent *event)
{
    // Qt sends the updates and the end of a sequence only to a widget that accepted its
    // TouchBegin.
    event->accept();
    const QList<QEventPoint> &points = event->points();
    if (event->type() == QEvent::TouchBegin) {
        m_two = false;
        m_tapPossible = true;
        m_since.start();
    }
    if (event->type() == QEvent::TouchCancel) {
        m_two = false;
        m_tapPossible = false;
        return true;
    }

    // Fingers that stay down.
    QList<QPointF> down;
    for (const QEventPoint &p : points) {
        if (p.state() != QEventPoint::Released)
            down.append(p.position());
    }
    if (points.size() > 2)
        m_tapPossible = false;

    if (points.size() == 2) {
        const QPointF a = points.at(0).position();
        const QPointF b = points.at(1).position();
        const QPointF centre = (a + b) / 2;
        const qreal distance = QLineF(a, b).length();
        // The first event with two points only records where the fingers start; there is no
        // earlier centre or distance to compare with yet.
        if (!m_two) {
            m_two = true;
            m_startA = a;
            m_startB = b;
        } else if (down.size() == 2) {
            const QPointF offset = centre - m_lastCentre;
            if (!offset.isNull())
                emit pan(offset);
            // Zero distances are left out, as the factor is a quotient. Fingers going from 100 to
            // 110 pixels apart send a zoom of 1.1 on both axes.
            if (m_lastDistance > 0 && distance > 0 && !qFuzzyCompare(distance, m_lastDistance)) {
                const qreal factor = distance / m_lastDistance;
                emit zoom(factor, factor);
            }
        }
        if (QLineF(a, m_startA).length() > TapMaxMove || QLineF(b, m_startB).length() > TapMaxMove)
            m_tapPossible = false;
        m_lastCentre = centre;
        m_lastDistance = distance;
    }

    if (event->type() == QEvent::TouchEnd) {
        // The time runs from the first finger's touch, so a late second finger uses up part of the
        // 400 ms.
        if (m_two && m_tapPossible && m_since.elapsed() <= TapMaxMs)
            emit twoFingerTap();
        m_two = false;
        m_tapPossible = false;
    }
    return true;
}
