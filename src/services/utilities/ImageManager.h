#pragma once

#include <QImage>

class QWidget;

// Stacks pictures one under the other into one picture (linked pictures
// and signatures before they are sent; a signer's name above a signature).
// The first picture becomes the stack as it is; each further one makes a
// new canvas, opaque white, as wide as the wider of the two. Inputs stay the
// caller's and are never changed.
class ImageManager
{
public:
    // The stacked picture; null before any input.
    QImage imgBitMap() const { return m_picture; }
    // How many inputs were taken (missing ones are not counted).
    int nbImage() const { return m_count; }

    // Adds a picture below the stack, or above it when atTop. A null or
    // empty picture changes nothing.
    void concatBitMap(const QImage &bitmap, bool atTop = false);
    // The same for a widget, drawn as it shows at its own size on white.
    void concatDisplayObject(QWidget *object, bool atTop = false);

private:
    void stack(const QImage &input, bool atTop);

    QImage m_picture;
    int m_count = 0;
};
