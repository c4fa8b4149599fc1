#pragma once

#include <QIcon>
#include <QMetaType>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace ui {

// A picture built into the application, handed around as an identity (the
// icon of a box, of a list entry...) and turned into pixels where shown.
// Either drawn by a painter function at whatever size is asked, so that it
// stays sharp on dense screens, or read from an image file or resource.
// A default-made Picture is "none".
class Picture
{
public:
    using Painter = void (*)(QPainter &painter, const QRectF &rect);

    Picture() = default;
    Picture(QString id, QSize naturalSize, Painter painter);
    static Picture fromFile(const QString &path);

    bool isNull() const { return m_id.isEmpty(); }
    QString id() const { return m_id; }
    // The size the picture is shown at when nothing else is asked.
    QSize size() const;

    // Transparent where nothing is drawn; null for a null picture or an
    // unreadable file.
    QImage image(const QSize &size) const;
    QImage image() const { return image(size()); }
    // Draws the picture over `rect`, a drawn one straight onto `painter`
    // (no image in between: a full-screen one costs its pixels only once).
    void paint(QPainter &painter, const QRectF &rect) const;
    // Cached; sized in device-independent pixels at the given pixel ratio
    // (the application's when 0).
    QPixmap pixmap(const QSize &size, qreal devicePixelRatio = 0) const;
    QPixmap pixmap() const { return pixmap(size()); }
    QIcon icon() const;

    friend bool operator==(const Picture &a, const Picture &b) { return a.m_id == b.m_id; }
    friend bool operator!=(const Picture &a, const Picture &b) { return !(a == b); }

private:
    QString m_id;
    QSize m_size;
    Painter m_painter = nullptr;
    QString m_path;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::Picture)
