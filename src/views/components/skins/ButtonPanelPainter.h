#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The rounded panel under the push and radio buttons: a shadow where the
// fill does not cover it, the fill, an overlay, a white highlight fading out
// over the upper half and the border.
struct ButtonPanelPainter
{
    QRectF rect;
    qreal radius;
    QColor shadow;
    QColor background;
    QColor overlay; // transparent for none
    qreal highlightAlpha; // of the white highlight at its top stop
    QColor border;

    void paint(QPainter &painter) const;
};
