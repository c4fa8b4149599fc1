/*
 * Holds the behaviour the value fields share: dropping their records, building and sending events,
 * applying common properties and finding a parent for popups.
 */
#include "platform/amf/Ptr.h"
#include "ZunoFieldState.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "platform/ui/View.h"
#include "plenor/fiche/IFicheView.h"

#include <QWidget>

// Afterwards isServerBound() is false, report() does nothing and popupParent() falls back to the
// field's window. The id is kept.
void ZunoFieldState::release()
{
    m_form = nullptr;
    m_properties.reset();
    m_composant.reset();
    m_donnee.reset();
}

bool ZunoFieldState::isServerBound() const
{
    return m_composant && m_composant->serveur;
}

// Gives null when the factory makes no event; report() accepts that null, so callers can pass the
// result straight on.
amf::Ptr<Client_Composant_Evenement> ZunoFieldState::makeEvent(const QString &code, const QString &value) const
{
    auto event = RemoteObjectFactory::client_composant_evenement();
    if (!event)
        return nullptr;
    event->champ = m_id;
    event->evenement = code;
    event->valeur = value;
    return event;
}

void ZunoFieldState::report(const amf::Ptr<Client_Composant_Evenement> &event)
{
    if (m_form && event)
        m_form->serverEvent(event, this);
}

// A null record leaves the control as it is. With applyActif false only the visibility follows the
// record.
void ZunoFieldState::applyCommon(QWidget *control, const amf::Ptr<Serveur_Propriete> &properties, bool applyActif)
{
    if (!properties)
        return;
    if (applyActif)
        control->setEnabled(properties->actif);
    control->setVisible(properties->visible);
}

QWidget *ZunoFieldState::popupParent(QWidget *field) const
{
    if (m_form) {
        if (ui::View *view = m_form->formView())
            return view;
    }
    return field->window();
}
