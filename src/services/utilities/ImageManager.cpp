/*
 * Builds one tall picture from images and drawn widgets. Both entry points drop empty input, then
 * pass an image to stack(), which alone changes the picture and the count.
 */
#include "ImageManager.h"

#include <QPainter>
#include <QWidget>

void ImageManager::concatBitMap(const QImage &bitmap, bool atTop)
{
    if (bitmap.isNull())
        return;
    stack(bitmap, atTop);
}

void ImageManager::concatDisplayObject(QWidget *object, bool atTop)
{
    if (!object || object->size().isEmpty())
        return;
    QImage drawn(object->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the widget's own background is not drawn with these
    // flags.
    drawn.fill(Qt::white);
    object->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    stack(drawn, atTop);
}

void ImageManager::stack(const QImage &input, bool atTop)
{
    ++m_count;
    if (m_picture.isNull()) {
        m_picture = input;
        return;
    }
    // A 200x50 stack and a 120x80 input give 200x130: the input starts at y 50 and leaves 80 white
    // columns on its right.
    QImage canvas(qMax(m_picture.width(), input.width()), m_picture.height() + input.height(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is assigned.
        QPainter p(&canvas);
        const QImage &first = atTop ? input : m_picture;
        const QImage &second = atTop ? m_picture : input;
        p.drawImage(QPoint(0, 0), first);
        p.drawImage(QPoint(0, first.height()), second);
    }
    m_picture = canvas;
}
