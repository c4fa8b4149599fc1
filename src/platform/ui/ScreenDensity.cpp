/*
 * Holds two process-wide densities and divides them on request; the setter stores any value
 * unchecked, leaving validation to the reader.
 */
#include "ScreenDensity.h"

#include <cmath>

namespace ui {

namespace {
double s_applicationDpi = 160;
double s_runtimeDpi = 160;
} // namespace

double ScreenDensity::applicationDpi()
{
    return s_applicationDpi;
}

double ScreenDensity::runtimeDpi()
{
    return s_runtimeDpi;
}

double ScreenDensity::ratio()
{
    // Negated comparisons also catch NaN. With 240 and 160 the ratio is 1.5.
    if (!(s_applicationDpi > 0) || !(s_runtimeDpi > 0) || !std::isfinite(s_applicationDpi)
        || !std::isfinite(s_runtimeDpi))
        return 1.0;
    return s_applicationDpi / s_runtimeDpi;
}

void ScreenDensity::setDensities(double applicationDpi, double runtimeDpi)
{
    s_applicationDpi = applicationDpi;
    s_runtimeDpi = runtimeDpi;
}

} // namespace ui
