/*
 * Pictures live as small value objects and become pixels on request. The image rendering method is
 * the common base: file pictures are decoded and scaled there, drawn ones run their painter
 * function on a transparent image. The pixmap method adds a QPixmapCache lookup in front of it,
 * while the icon engine calls it for whatever size and mode QIcon wants. Direct painting bypasses
 * it for drawn pictures only.
 */
#include "Picture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace ui {

namespace {

// Draws the picture at whatever size the icon is asked for.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(Picture picture) : m_picture(std::move(picture)) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The pixmap is made in device pixels but drawn into the logical rectangle: a 24x24 icon
        // at ratio 2 is rendered at 48x48 and lands on the same 24x24 area.
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QImage img = m_picture.image(size);
        if (mode == QIcon::Disabled) {
            QPainter p(&img);
            // DestinationIn keeps the colours and multiplies their alpha by 110/255, so an opaque
            // pixel ends at alpha 110 and a transparent one stays transparent.
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.fillRect(img.rect(), QColor(0, 0, 0, 110));
        }
        return QPixmap::fromImage(img);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new PictureIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("ui::Picture"); }

private:
    Picture m_picture;
};

} // namespace

Picture::Picture(QString id, QSize naturalSize, Painter painter)
    : m_id(std::move(id)), m_size(naturalSize), m_painter(painter)
{
}

Picture Picture::fromFile(const QString &path)
{
    Picture p;
    p.m_id = path;
    p.m_path = path;
    return p;
}

QSize Picture::size() const
{
    if (!m_size.isEmpty() || m_path.isEmpty())
        return m_size;
    // A file picture has no stored size, so each call asks the file again.
    return QImageReader(m_path).size();
}

QImage Picture::image(const QSize &size) const
{
    if (isNull() || size.isEmpty())
        return {};
    if (!m_path.isEmpty()) {
        QImage img(m_path);
        if (img.isNull() || img.size() == size)
            return img;
        // The result fills exactly the size asked for, even if that stretches the picture.
        return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (m_painter) {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return img;
}

void Picture::paint(QPainter &painter, const QRectF &rect) const
{
    if (isNull() || rect.isEmpty())
        return;
    if (!m_painter) {
        const QImage img = image(rect.size().toSize());
        if (!img.isNull())
            painter.drawImage(rect, img);
        return;
    }
    // save() and restore() keep the clip and the render hints from leaking into the caller's
    // painter.
    painter.save();
    // As in image(): nothing outside its own rectangle.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter(painter, rect);
    painter.restore();
}

QPixmap Picture::pixmap(const QSize &size, qreal devicePixelRatio) const
{
    if (isNull() || size.isEmpty())
        return {};
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Only the id stands for the content here, so two pictures sharing an id share cached pixels
    // too.
    const QString key = QStringLiteral("ui::Picture|%1|%2x%3|%4")
                            .arg(m_id)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    // For example 24x24 at ratio 1.5 is rendered as 36x36; setting the ratio on the pixmap makes
    // it lay out as 24x24 again.
    const QSize device(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio));
    pm = QPixmap::fromImage(image(device));
    pm.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

QIcon Picture::icon() const
{
    if (isNull())
        return {};
    // QIcon takes ownership of the engine.
    return QIcon(new PictureIconEngine(*this));
}

} // namespace ui
