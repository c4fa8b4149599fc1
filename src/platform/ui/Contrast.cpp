/*
 * Computes the contrast of two colours from their linearised sRGB channels and picks the more
 * readable text colour.
 */
#include "Contrast.h"

#include <cmath>

namespace ui {

namespace {
qreal linear(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

qreal Contrast::luminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

qreal Contrast::ratio(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter: white and black give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Contrast::readableOn(const QColor &background, const QColor &preferred, const QColor &alternative)
{
    const qreal mine = ratio(background, preferred);
    if (mine >= BodyText)
        return preferred;
    // On a tie the preferred colour stays.
    return ratio(background, alternative) > mine ? alternative : preferred;
}

} // namespace ui
