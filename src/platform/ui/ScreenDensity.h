#pragma once

namespace ui {

// The screen densities the runtime reports: the one the application is laid
// out for and the device's. On a desktop Qt already scales by the device
// pixel ratio, so both default to 160 and the ratio is 1.
class ScreenDensity
{
public:
    static double applicationDpi();
    static double runtimeDpi();
    // applicationDpi / runtimeDpi; 1 when either is not a positive number.
    static double ratio();

    static void setDensities(double applicationDpi, double runtimeDpi);
};

} // namespace ui
