/*
 * Shows a server button and routes its click into the form. setProperties() stores the record,
 * from which role() later reads the text that decides in onClick() between validating, cancelling
 * and sending an event. After release() a click does nothing.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoButton.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IFicheView.h"

ZunoButton::ZunoButton(IFicheView *form, QWidget *parent)
    : QPushButton(parent)
    , m_form(form)
{
    setMinimumHeight(60);
    connect(this, &QPushButton::clicked, this, &ZunoButton::onClick);
}

QString ZunoButton::role() const
{
    return m_properties ? m_properties->proprietesEtendues : QString();
}

void ZunoButton::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    QString caption = properties->libelle;
    // Only one leading "&" goes, and not when it is the whole caption: "&Valider" becomes
    // "Valider", while "A & B" keeps its "&", doubled below for Qt.
    if (caption.size() > 1 && caption.startsWith(QLatin1Char('&')))
        caption.remove(0, 1);
    // The button shows every "&" as it is, none as a shortcut marker.
    setText(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
    // `actif` is not applied: only the form disables its OK button.
    setVisible(properties->visible);
}

amf::Ptr<Client_Composant_Evenement> ZunoButton::getServerEvent()
{
    auto event = RemoteObjectFactory::client_composant_evenement();
    event->champ = m_id;
    event->evenement = QStringLiteral("C");
    return event;
}

void ZunoButton::release()
{
    m_properties.reset();
    m_form = nullptr;
}

void ZunoButton::onClick()
{
    if (!m_form)
        return;
    // OK and CANCEL both return early, so onClick() sends no event of the button's own for them.
    if (isButtonOk()) {
        m_form->timedValidate(true);
        return;
    }
    if (isButtonCancel()) {
        m_form->cancel();
        return;
    }
    if (isButtonClose())
        m_form->close(true);
    m_form->serverEvent(getServerEvent(), this);
}
