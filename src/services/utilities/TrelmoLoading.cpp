/*
 * Draws a five-petal busy indicator and steps it with a timer. The constructor builds one outline
 * and one grey entry per petal. Each timeout lights the petal at m_loop and asks for a repaint,
 * which reads both lists by the same index. Showing and hiding the widget only start and stop the
 * timer, so m_loop keeps its place.
 */
#include "TrelmoLoading.h"

#include <QPainter>

#include <cmath>

namespace services::utilities {

namespace {

// A petal from the heart of the flower outwards, pointing at `degrees`.
QPainterPath petal(double degrees)
{
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.cubicTo(QPointF(7, -11), QPointF(14, -9), QPointF(27, 0));
    shape.cubicTo(QPointF(14, 9), QPointF(7, 11), QPointF(0, 0));
    // The last call applies first: the outline moves 4 along x, turns, then lands at (40, 42). At
    // 90 degrees the tip (27, 0) goes to (31, 0), (0, 31), then (40, 73).
    QTransform t;
    t.translate(40, 42);
    t.rotate(degrees);
    t.translate(4, 0);
    return t.map(shape);
}

} // namespace

TrelmoLoading::TrelmoLoading(QWidget *parent) : QWidget(parent), m_tim(new QTimer(this))
{
    setObjectName(QStringLiteral("trelmoLoading"));
    setFixedSize(80, 80);
    setAttribute(Qt::WA_TranslucentBackground);
    // Top right, right, bottom, left, top left: clockwise from -54 degrees.
    for (int i = 0; i < 5; ++i) {
        m_pathFleurTable.append(petal(-54 + 72 * i));
        m_colorFleurTable.append(colorless);
    }
    m_tim->setInterval(StepMs);
    connect(m_tim, &QTimer::timeout, this, &TrelmoLoading::onTimerComplete);
    m_tim->start();
}

void TrelmoLoading::setPetalColor(int petal, quint32 colour)
{
    if (petal < 0 || petal >= m_colorFleurTable.size())
        return;
    // Lasts until the next timeout, which resets every petal.
    m_colorFleurTable[petal] = colour;
    update();
}

void TrelmoLoading::onTimerComplete()
{
    for (quint32 &c : m_colorFleurTable)
        c = colorless;
    m_colorFleurTable[m_loop] = colorful;
    m_loop = (m_loop + 1) % 5;
    update();
}

void TrelmoLoading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_tim->start();
}

void TrelmoLoading::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_tim->stop();
}

void TrelmoLoading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / 80.0, height() / 80.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < m_pathFleurTable.size(); ++i) {
        // fromRgb ignores the alpha byte, zero in both constants, so the petals are opaque.
        p.setBrush(QColor::fromRgb(m_colorFleurTable.at(i)));
        p.drawPath(m_pathFleurTable.at(i));
    }
}

} // namespace services::utilities
