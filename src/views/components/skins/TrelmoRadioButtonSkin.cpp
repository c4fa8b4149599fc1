#include "TrelmoRadioButtonSkin.h"

#include "ButtonPanelPainter.h"
#include "views/components/TrelmoRadioButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// The label's font: the button's, made just small enough for its widest word
// to fit the width, so that no word is cut in a narrow button.
QFont fittedFont(QFont font, const QString &text, qreal width)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    qreal widest = 0;
    const QFontMetricsF metrics(font);
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (widest > width && width > 0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * std::max(0.7, width / widest));
    return font;
}

// The paints of the up state, which the other states change in part.
const TrelmoRadioButtonSkin::Paints base{QColor(0xF7, 0xF7, 0xF9), Qt::transparent, 0.35, QColor(0xC9, 0xC6, 0xD9), 1.0};

} // namespace

TrelmoRadioButtonSkin::State TrelmoRadioButtonSkin::stateOf(const TrelmoRadioButton &b)
{
    const bool selected = b.isChecked();
    if (!b.isEnabled())
        return selected ? State::DisabledAndSelected : State::Disabled;
    if (b.isDown())
        return selected ? State::DownAndSelected : State::Down;
    if (b.underMouse())
        return selected ? State::OverAndSelected : State::Over;
    return selected ? State::UpAndSelected : State::Up;
}

TrelmoRadioButtonSkin::Paints TrelmoRadioButtonSkin::paintsFor(State state, quint32 selectedColour)
{
    Paints p = base;
    const QColor selected = QColor::fromRgb(selectedColour);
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
        p.background = QColor::fromRgb(0xEEEEEE);
        p.overlay = withAlpha(Qt::white, 0.5);
        p.highlightAlpha = 0.12;
        p.border = Qt::white;
        break;
    case State::Disabled:
        p.background = withAlpha(QColor::fromRgb(0xDDDDDD), 0.5);
        p.border = withAlpha(p.border, 0.25);
        p.labelAlpha = 0.5;
        break;
    case State::UpAndSelected:
        p.background = selected;
        break;
    // The pointer or a finger on a selected button never hides its colour;
    // only the highlight and the border tell of it.
    case State::OverAndSelected:
        p.background = selected;
        p.highlightAlpha = 0.22;
        p.border = QColor::fromRgb(0xBDBDBD);
        break;
    case State::DownAndSelected:
        p.background = selected;
        p.highlightAlpha = 0.12;
        p.border = Qt::white;
        break;
    case State::DisabledAndSelected:
        p.background = withAlpha(selected, 0.25);
        p.border = withAlpha(p.border, 0.25);
        p.labelAlpha = 0.5;
        break;
    }
    return p;
}

void TrelmoRadioButtonSkin::paint(QPainter &painter, const TrelmoRadioButton &button)
{
    const Paints p = paintsFor(stateOf(button), button.backgroungColorOnSelected());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(button.rect()).adjusted(1, 1, -1, -2);
    ButtonPanelPainter{r, 8, QColor(0, 0, 0, qRound(38 * p.border.alphaF())), p.background, p.overlay,
                       p.highlightAlpha, p.border}
        .paint(painter);

    // label
    const QString text = button.multilineDisplay().isEmpty() ? button.text() : button.multilineDisplay();
    // The skin fades the label itself; the palette's disabled ink is faded already.
    QColor ink = button.palette().color(QPalette::Active, QPalette::ButtonText);
    ink.setAlphaF(ink.alphaF() * p.labelAlpha);
    painter.setPen(ink);
    const QRectF room = r.adjusted(6, 4, -6, -4);
    painter.setFont(fittedFont(button.font(), text, room.width()));
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}
