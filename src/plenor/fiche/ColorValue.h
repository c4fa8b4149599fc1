#pragma once

#include <QColor>
#include <QString>

// A colour field's value: red x 65536 + green x 256 + blue, held as an
// unsigned 32-bit number and sent as its decimal text.
class ColorValue
{
public:
    // Decimal, or hexadecimal after "0x"; a number outside 32 bits wraps as
    // an unsigned 32-bit number does, and a text that is no number (or "")
    // gives 0, black.
    static quint32 fromText(const QString &text);
    static QString toText(quint32 colour) { return QString::number(colour); }

    static quint32 compose(int red, int green, int blue) { return quint32(red) * 65536u + quint32(green) * 256u + quint32(blue); }
    // The whole parts of the colour over 65536 and 256, and its lowest byte;
    // bits above the 24 of a colour make red larger than 255.
    static quint32 red(quint32 colour) { return colour / 65536u; }
    static quint32 green(quint32 colour) { return (colour / 256u) % 256u; }
    static quint32 blue(quint32 colour) { return colour % 256u; }

    // The colour on screen, from its lower 24 bits.
    static QColor toColor(quint32 colour) { return QColor::fromRgb(colour & 0xFFFFFFu); }
};
