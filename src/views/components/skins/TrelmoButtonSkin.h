#pragma once

#include <QColor>
#include <QProxyStyle>

// The application's button skin and palette, installed once for the whole
// application (QApplication::setStyle): push buttons get a rounded panel
// (shadow, fill, highlight, border), at least 60 high, that turns grey under
// the pointer and green while pressed; the palette takes the theme's
// colours. Icons keep their own colours; a label keeps its own unless it
// would not read on the panel of the state. Check box indicators and
// slider handles are touch-sized.
class TrelmoButtonSkin : public QProxyStyle
{
    Q_OBJECT
    Q_PROPERTY(uint backgroungColorDisabled READ backgroungColorDisabled WRITE setBackgroungColorDisabled NOTIFY backgroungColorDisabledChanged)
public:
    static constexpr int MinimumWidth = 21;
    static constexpr int MinimumHeight = 60;
    // The side of a check box's indicator and of a slider's handle.
    static constexpr int TouchIndicator = 32;

    TrelmoButtonSkin();

    quint32 backgroungColorDisabled() const { return m_disabledColour; }
    void setBackgroungColorDisabled(quint32 colour);

    enum class State { Up, Over, Down, Disabled };
    struct Paints
    {
        QColor background;
        QColor overlay;
        qreal highlightAlpha;
        QColor border;
        qreal opacity; // of the whole skin
    };
    // chrome: the palette's button colour, the base of the up state.
    Paints paintsFor(State state, const QColor &chrome) const;
    static State stateOf(const QStyleOption *option);

    QPalette standardPalette() const override;
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

signals:
    void backgroungColorDisabledChanged(quint32 colour);

private:
    quint32 m_disabledColour = 0xFFFFFF;
};
