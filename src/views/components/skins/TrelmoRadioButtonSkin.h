#pragma once

#include <QColor>
#include <QSize>

class QPainter;
class TrelmoRadioButton;

// The look of TrelmoRadioButton: a rounded panel (shadow, fill, highlight,
// border) with the multi-line label. While selected it is filled with the
// button's own selected colour, also under the pointer or a finger.
class TrelmoRadioButtonSkin
{
public:
    static constexpr QSize MinimumSize{21, 70};

    enum class State { Up, Over, Down, Disabled, UpAndSelected, OverAndSelected, DownAndSelected, DisabledAndSelected };

    struct Paints
    {
        QColor background;
        QColor overlay;       // transparent for none
        qreal highlightAlpha; // of the white highlight at its top stop
        QColor border;
        qreal labelAlpha;
    };

    static State stateOf(const TrelmoRadioButton &button);
    static Paints paintsFor(State state, quint32 selectedColour);
    static void paint(QPainter &painter, const TrelmoRadioButton &button);
};
