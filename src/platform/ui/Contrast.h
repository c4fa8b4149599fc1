#pragma once

#include <QColor>

namespace ui {

// How well a text colour reads on a background, by the relative luminance of
// both (the usual 1:1 to 21:1 ratio; 4.5:1 is what body text needs).
class Contrast
{
public:
    static constexpr qreal BodyText = 4.5;

    static qreal luminance(const QColor &colour);
    static qreal ratio(const QColor &a, const QColor &b);
    // preferred when it reads on background, else the one of preferred and
    // alternative that reads better.
    static QColor readableOn(const QColor &background, const QColor &preferred, const QColor &alternative);
};

} // namespace ui
