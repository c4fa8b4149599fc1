/*
 * A repeating timer steps through five pictures and asks for a repaint, and paintEvent draws the
 * one that is current. Only onTick changes the two counters, so m_loop stays one picture ahead of
 * m_shown.
 */
#include "TrelmoLoading.h"

#include "services/utilities/RessourcesArtwork.h"

#include <QPainter>

namespace {

// Turns the frame number into a template argument, which gives each picture a plain function with
// no state to capture.
template<int N>
void frame(QPainter &p, const QRectF &r)
{
    artwork::waitFrame(p, r, N);
}

} // namespace

TrelmoLoading::TrelmoLoading(QWidget *parent)
    : QWidget(parent),
      src0(QStringLiteral("TrelmoLoading/src0"), {80, 80}, frame<0>),
      src1(QStringLiteral("TrelmoLoading/src1"), {80, 80}, frame<1>),
      src2(QStringLiteral("TrelmoLoading/src2"), {80, 80}, frame<2>),
      src3(QStringLiteral("TrelmoLoading/src3"), {80, 80}, frame<3>),
      src4(QStringLiteral("TrelmoLoading/src4"), {80, 80}, frame<4>),
      m_tim(new QTimer(this))
{
    setFixedSize(80, 80);
    setAttribute(Qt::WA_TranslucentBackground);
    m_tim->setInterval(StepMs);
    connect(m_tim, &QTimer::timeout, this, &TrelmoLoading::onTick);
    m_tim->start();
}

ui::Picture TrelmoLoading::picture(int n) const
{
    switch (n) {
    case 1:
        return src1;
    case 2:
        return src2;
    case 3:
        return src3;
    case 4:
        return src4;
    // Covers 0 and any number outside 1 to 4.
    default:
        return src0;
    }
}

void TrelmoLoading::onTick()
{
    m_shown = m_loop;
    // After picture 4 this gives 0, and the movie starts over.
    m_loop = (m_loop + 1) % 5;
    update();
}

void TrelmoLoading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(rect(), picture(m_shown).pixmap(size()));
}
