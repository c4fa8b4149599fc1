/*
 * Draws push buttons and supplies the application's palette on top of the Fusion style. stateOf()
 * reduces an option's flags to one of four states and paintsFor() turns that state into colours.
 * The panel in drawPrimitive() and the enabled label in drawControl() both go through this pair,
 * so the ink is chosen against the panel that is really painted. Panel and label are drawn in
 * separate calls, and each applies the disabled fade for itself. Elements without special handling
 * go on to QProxyStyle.
 */
#include "TrelmoButtonSkin.h"

#include "ButtonPanelPainter.h"
#include "platform/ui/Contrast.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// Looks a colour up in the style sheet; without a property it is the text colour. QColor::fromRgb
// ignores alpha bits, so the result is opaque and any fading is added by withAlpha().
QColor theme(const char *name, const char *property = "color")
{
    return QColor::fromRgb(Ressources::css()->colorOf(QLatin1String(name), QLatin1String(property)));
}

// The colour a panel shows: its overlay laid over its background.
QColor groundOf(const TrelmoButtonSkin::Paints &p)
{
    // Plain alpha blending for each channel: the down state's half-transparent white over 0x97D700
    // gives about 0xCBEB80. The highlight is left out of the reckoning.
    const qreal a = p.overlay.alphaF();
    return QColor::fromRgbF(p.background.redF() * (1 - a) + p.overlay.redF() * a,
                            p.background.greenF() * (1 - a) + p.overlay.greenF() * a,
                            p.background.blueF() * (1 - a) + p.overlay.blueF() * a);
}

} // namespace

// Naming the base style keeps the elements not handled here from following the platform's own
// style. QProxyStyle takes ownership of it.
TrelmoButtonSkin::TrelmoButtonSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("TrelmoButtonSkin"));
}

void TrelmoButtonSkin::setBackgroungColorDisabled(quint32 colour)
{
    // Only the red, green and blue bits count: 0xFF123456 after 0x123456 is no change and emits
    // nothing.
    colour &= 0xFFFFFF;
    if (colour == m_disabledColour)
        return;
    m_disabledColour = colour;
    emit backgroungColorDisabledChanged(colour);
}

TrelmoButtonSkin::Paints TrelmoButtonSkin::paintsFor(State state, const QColor &chrome) const
{
    // These are the up state's paints, and each case below overrides only what differs. Disabled
    // thus keeps the highlight and the border derived from the chrome.
    Paints p{chrome, Qt::transparent, 0.35, chrome.darker(125), 1.0};
    switch (state) {
    case State::Up:
        break;
    case State::Over:
        p.background = QColor::fromRgb(0xBBBDBD);
        p.overlay = QColor::fromRgb(0xBBBDBD);
        p.highlightAlpha = 0.22;
        p.border = QColor::fromRgb(0xBDBDBD);
        break;
    case State::Down:
        p.background = QColor::fromRgb(0x97D700);
        p.overlay = withAlpha(Qt::white, 0.5);
        p.highlightAlpha = 0.12;
        p.border = Qt::white;
        break;
    case State::Disabled:
        p.background = QColor::fromRgb(m_disabledColour);
        p.opacity = 0.5;
        break;
    }
    return p;
}

QPalette TrelmoButtonSkin::standardPalette() const
{
    QPalette p = QProxyStyle::standardPalette();
    // polish() is not const in QStyle, but this one writes only to the palette it is given, so the
    // cast leaves the style unchanged.
    const_cast<TrelmoButtonSkin *>(this)->polish(p);
    return p;
}

void TrelmoButtonSkin::polish(QPalette &p)
{
    const QColor screen = theme("screen", "backgroundColor");
    const QColor ink = theme("screen");
    const QColor card = theme("card", "backgroundColor");
    const QColor cardInk = theme("card");
    // Both groups get the same colours, so a window looks no different when it loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, screen);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Base, card);
        p.setColor(group, QPalette::AlternateBase, theme("innerColor"));
        p.setColor(group, QPalette::Text, cardInk);
        p.setColor(group, QPalette::Button, card);
        p.setColor(group, QPalette::ButtonText, cardInk);
        p.setColor(group, QPalette::Highlight, theme("actionBar", "backgroundColor"));
        p.setColor(group, QPalette::HighlightedText, theme("actionBar"));
        // Hints in inputs, search fields among them, still read at 4.5:1.
        p.setColor(group, QPalette::PlaceholderText, withAlpha(cardInk, 0.7));
    }
    // Disabled widgets keep the grounds of the enabled ones; only their inks are faded, to 0.45.
    // drawControl() undoes this for push button labels, which it fades in its own way.
    p.setColor(QPalette::Disabled, QPalette::Window, screen);
    p.setColor(QPalette::Disabled, QPalette::Base, card);
    p.setColor(QPalette::Disabled, QPalette::Button, card);
    p.setColor(QPalette::Disabled, QPalette::WindowText, withAlpha(ink, 0.45));
    p.setColor(QPalette::Disabled, QPalette::Text, withAlpha(cardInk, 0.45));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, withAlpha(cardInk, 0.45));
    p.setColor(QPalette::Disabled, QPalette::Highlight, theme("actionBar", "backgroundColor"));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, theme("actionBar"));
}

void TrelmoButtonSkin::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The Active group is named outright, so the chrome does not depend on the palette's current
    // group. The label code in drawControl() must read the same colour to judge the same ground.
    const Paints p = paintsFor(stateOf(option), option->palette.color(QPalette::Active, QPalette::Button));

    painter->save();
    // Multiplied rather than set, so that a fade already on the painter is kept: 0.8 there and 0.5
    // for a disabled button make 0.4.
    painter->setOpacity(painter->opacity() * p.opacity);
    // The inset leaves room for the outer half of the border and, at the bottom, for the shadow
    // that hangs 1.5 lower. An option of 100 by 60 gives a panel of 98 by 57.
    ButtonPanelPainter{QRectF(option->rect).adjusted(1, 1, -1, -2), 10, QColor(0, 0, 0, 34),
                       p.background, p.overlay, p.highlightAlpha, p.border}
        .paint(*painter);
    painter->restore();
}

void TrelmoButtonSkin::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // The bevel of a button that is not flat is the panel alone. Going through proxy() lets a
    // style wrapped around this one still replace the panel. Flat buttons fall through to the base
    // style.
    if (element == CE_PushButtonBevel) {
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && !(button->features & QStyleOptionButton::Flat)) {
            proxy()->drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
            return;
        }
    }
    if (element == CE_PushButtonLabel && (option->state & State_Enabled)) {
        auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (button && !(button->features & QStyleOptionButton::Flat)) {
            // A light label on a bar button would vanish on the grey of the
            // pointer or the green of a finger: the label takes the ink that
            // reads on the panel as drawn.
            const QColor ground =
                groundOf(paintsFor(stateOf(option), option->palette.color(QPalette::Active, QPalette::Button)));
            const QColor ink = option->palette.color(QPalette::ButtonText);
            const QColor dark = theme("card");
            // The substitute ink is the card's ink or white, whichever contrasts more with the
            // ground; a tie goes to the card's ink.
            const QColor other = ui::Contrast::ratio(ground, dark) >= ui::Contrast::ratio(ground, Qt::white)
                ? dark
                : QColor(Qt::white);
            const QColor readable = ui::Contrast::readableOn(ground, ink, other);
            if (readable != ink) {
                // The option is const, so the new ink goes into a copy. When the ink stays as it
                // is, the plain call at the end of the method draws the label.
                QStyleOptionButton label = *button;
                label.palette.setColor(QPalette::ButtonText, readable);
                QProxyStyle::drawControl(element, &label, painter, widget);
                return;
            }
        }
    }
    if (element == CE_PushButtonLabel && !(option->state & State_Enabled)) {
        // The whole disabled skin is at half opacity, its label with it; the
        // palette's own faded ink on top of that would leave it unreadable.
        QStyleOptionButton label;
        // The cast gives null for an option that is not a button's; then just the common part is
        // copied and the button fields keep their defaults.
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            label = *button;
        else
            label.QStyleOption::operator=(*option);
        label.palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                               option->palette.color(QPalette::Active, QPalette::ButtonText));
        painter->save();
        // The same factor as the opacity paintsFor() gives the disabled state; the two must agree
        // for label and panel to fade alike.
        painter->setOpacity(painter->opacity() * 0.5);
        QProxyStyle::drawControl(element, &label, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The order of the tests is the precedence: disabled beats pressed, and pressed or checked beats
// hovered, so a checked button stays in the down state under the pointer.
TrelmoButtonSkin::State TrelmoButtonSkin::stateOf(const QStyleOption *option)
{
    if (!(option->state & State_Enabled))
        return State::Disabled;
    if (option->state & (State_Sunken | State_On))
        return State::Down;
    if (option->state & State_MouseOver)
        return State::Over;
    return State::Up;
}

QSize TrelmoButtonSkin::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The minimum can only enlarge what the base style measured: 15 by 40 becomes 21 by 60, while
    // 120 by 70 stays.
    if (type == CT_PushButton)
        s = s.expandedTo(QSize(MinimumWidth, MinimumHeight));
    return s;
}

int TrelmoButtonSkin::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ButtonMargin:
        return 14;
    case PM_ButtonIconSize:
        return 24;
    // Check boxes and slider handles a finger can hit.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return TouchIndicator;
    case PM_CheckBoxLabelSpacing:
        return 12;
    case PM_SliderThickness:
        // The handle's 32 plus 12 of room across the slider, 44 in all.
        return TouchIndicator + 12;
    case PM_SliderControlThickness:
    case PM_SliderLength:
        return TouchIndicator;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
