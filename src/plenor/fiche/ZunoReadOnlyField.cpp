/*
 * Shows a label and a value as one disabled line of text, rebuilt whenever either record is
 * replaced. Either record may be null, and its part is then left out.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoReadOnlyField.h"

#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"

ZunoReadOnlyField::ZunoReadOnlyField(const QString &kindName, QWidget *parent)
    : QLabel(parent)
    , m_kindName(kindName)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMinimumHeight(30);
    setEnabled(false);
}

void ZunoReadOnlyField::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    // A null record leaves the visibility as it was.
    if (properties)
        setVisible(properties->visible);
    showText();
}

void ZunoReadOnlyField::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    showText();
}

void ZunoReadOnlyField::release()
{
    // Only the records are dropped; the text on screen stays, since showText() is not called.
    m_properties.reset();
    m_composant.reset();
    m_donnee.reset();
}

void ZunoReadOnlyField::showText()
{
    // Label "Etat" with value "OK" shows "Etat : OK"; the separator appears only when both are
    // present.
    const QString label = m_properties ? m_properties->libelle : QString();
    const QString value = m_donnee ? m_donnee->valeur : QString();
    if (label.isEmpty())
        setText(value);
    else if (value.isEmpty())
        setText(label);
    else
        setText(label + QStringLiteral(" : ") + value);
}
