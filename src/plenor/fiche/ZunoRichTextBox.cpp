/*
 * Edits a multi-line text and tells whether it differs from the value received. Loading a record
 * fills the editor and keeps a reference copy, against which the current text is later compared;
 * the event carries the whole text.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoRichTextBox.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/ZunoExtendedProperties.h"

ZunoRichTextBox::ZunoRichTextBox(IFicheView *form, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_form(form)
{
    setMinimumHeight(90);
    setMaximumHeight(120);
    // Tab moves to the next field instead of being typed into the text.
    setTabChangesFocus(true);
}

bool ZunoRichTextBox::isObligatoire() const
{
    // The first answer is cached, even a false given while there are no properties, so
    // setProperties() has to come before the first query.
    if (!m_obligatoire)
        m_obligatoire = m_properties && ZunoExtendedProperties::isMandatoryByLaterO(m_properties->proprietesEtendues);
    return *m_obligatoire;
}

void ZunoRichTextBox::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    setEnabled(properties->actif);
    setPlaceholderText(properties->libelle);
    setVisible(properties->visible);
}

void ZunoRichTextBox::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    const QString value = donnee ? donnee->valeur : QString();
    setPlainText(value);
    // Read back from the editor because it normalises line ends: "a\r\nb" comes back as "a\nb",
    // and comparing with the raw value would show a change nobody made.
    m_bufferedValue = toPlainText();
}

amf::Ptr<Client_Composant_Evenement> ZunoRichTextBox::getServerEvent()
{
    auto event = RemoteObjectFactory::client_composant_evenement();
    event->champ = m_id;
    event->evenement = QStringLiteral("L");
    event->valeur = toPlainText();
    return event;
}

void ZunoRichTextBox::release()
{
    m_donnee.reset();
    m_composant.reset();
    m_form = nullptr;
}
