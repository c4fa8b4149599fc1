#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QScreen>

namespace ui {

// Text sizes readable on a phone at arm's length, in device-independent
// pixels (Qt's device pixel ratio carries them to the device's density).
// The application font is given as a point size worked out from the screen's
// logical density, so that widgets that scale it (pointSizeF() * k) keep
// doing so: titles are the body scaled up.
class TextSize
{
public:
    static constexpr qreal Body = 15;

    // The logical dots per inch that fonts are laid out with.
    static qreal logicalDpi()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
        return dpi > 0 ? dpi : 96;
    }

    // base at pixels device-independent pixels, as a point size.
    static QFont sized(QFont base, qreal pixels)
    {
        base.setPointSizeF(pixels * 72 / logicalDpi());
        return base;
    }

    // Makes the application font the body size, before any screen is built.
    // Unhinted, as phones draw text on their dense screens; glyphs are also
    // made several times quicker so, and the first screen waits for them.
    static void applyToApplication()
    {
        QFont font = sized(QApplication::font(), Body);
        font.setHintingPreference(QFont::PreferNoHinting);
        QApplication::setFont(font);
    }
};

} // namespace ui
