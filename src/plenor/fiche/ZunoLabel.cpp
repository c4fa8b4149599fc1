/*
 * Shows read-only text taken from the properties, then replaced by a data record if one comes.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoLabel.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"

#include <QLayout>

ZunoLabel::ZunoLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// This text goes through dynamizeLabel(); a value from setDonnee() is shown as received.
void ZunoLabel::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    setText(TrelmoMobiliteContext::instance()->dynamizeLabel(properties->valeur));
    setIsVisible(properties->visible);
}

// A null record keeps the present text.
void ZunoLabel::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    if (donnee)
        setText(donnee->valeur);
}

// The flag starts true, so a first call with true changes no layout and emits nothing, while a
// first hide does both.
void ZunoLabel::setIsVisible(bool visible)
{
    setVisible(visible);
    if (visible == m_includeInLayout)
        return;
    m_includeInLayout = visible;
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
    emit includeInLayoutChanged();
}
