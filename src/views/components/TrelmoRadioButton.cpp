/*
 * Keeps the button's colour and multiline text, derives its size from that text and leaves the
 * drawing to the skin.
 */
#include "TrelmoRadioButton.h"

#include "skins/TrelmoRadioButtonSkin.h"

#include <QPainter>

TrelmoRadioButton::TrelmoRadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TrelmoRadioButton::setBackgroungColorOnSelected(quint32 colour)
{
    // Masked before the comparison, so 0xFF8475AE and 0x8475AE count as the same colour and the
    // second one emits nothing.
    colour &= 0xFFFFFF;
    if (colour == m_selectedColour)
        return;
    m_selectedColour = colour;
    update();
    emit backgroungColorOnSelectedChanged(colour);
}

void TrelmoRadioButton::setMultilineDisplay(const QString &text)
{
    if (text == m_multiline)
        return;
    m_multiline = text;
    // sizeHint() depends on this text, so the layout has to ask for it again; update() alone would
    // only repaint.
    updateGeometry();
    update();
    emit multilineDisplayChanged(text);
}

QSize TrelmoRadioButton::minimumSizeHint() const
{
    return TrelmoRadioButtonSkin::MinimumSize;
}

QSize TrelmoRadioButton::sizeHint() const
{
    const QString text = m_multiline.isEmpty() ? this->text() : m_multiline;
    // The text wraps at 140 pixels. Bounds of 100 by 40 ask for 120 by 56, unless the skin's
    // minimum is larger.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, 140, 1000), Qt::AlignCenter | Qt::TextWordWrap, text);
    return QSize(qMax(TrelmoRadioButtonSkin::MinimumSize.width(), bounds.width() + 20),
                 qMax(TrelmoRadioButtonSkin::MinimumSize.height(), bounds.height() + 16));
}

bool TrelmoRadioButton::hitButton(const QPoint &pos) const
{
    // The whole rectangle takes the click, not just the indicator and label.
    return rect().contains(pos);
}

void TrelmoRadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    TrelmoRadioButtonSkin::paint(p, *this);
}
