/*
 * Paints a colour as a swatch and lets the user replace it through a picker. setDonnee() sets both
 * the colour and the reference; a pick changes only the colour, so isModified() holds until the
 * two agree again. getServerEvent() puts the current colour in the event.
 */
#include "platform/amf/Ptr.h"
#include "ZunoColorChooser.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/ColorValue.h"
#include "views/components/ZunoColorPicker.h"

#include <QMouseEvent>
#include <QPainter>

ZunoColorChooser::ZunoColorChooser(IFicheView *form, QWidget *parent) : QWidget(parent), ZunoFieldState(form)
{
    setObjectName(QStringLiteral("zunoColorChooser"));
    setMinimumHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ZunoColorChooser::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    applyCommon(this, properties, false);
}

void ZunoColorChooser::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    m_selectedColor = ColorValue::fromText(donnee ? donnee->valeur : QString());
    m_bufferedValue = m_selectedColor;
    update();
}

amf::Ptr<Client_Composant_Evenement> ZunoColorChooser::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), ColorValue::toText(m_selectedColor));
}

void ZunoColorChooser::openPicker()
{
    auto *picker = new ZunoColorPicker;
    connect(picker, &ZunoColorPicker::itemClick, this, [this](quint32 colour) {
        m_selectedColor = colour;
        update();
    });
    picker->show(popupParent(this), QStringLiteral("Choix couleur"), m_selectedColor);
}

void ZunoColorChooser::mouseReleaseEvent(QMouseEvent *event)
{
    // Sliding off the field before letting go gives up the tap: the release then falls outside
    // rect() and no picker opens.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openPicker();
}

void ZunoColorChooser::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel centres the 1-wide pen on a pixel row, which keeps the straight edges sharp
    // at a scale of 1: a field 200 wide has its swatch from 4.5 to 195.5.
    const QRectF swatch = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
    p.setPen(QPen(QColor(0x888888), 1));
    p.setBrush(ColorValue::toColor(m_selectedColor));
    p.drawRoundedRect(swatch, 6, 6);
}
