/*
 * Shows a time on a button and lets the user replace it through a selector. setProperties() gives
 * the formatter its input format, so it has to run before setDonnee(), which formats the received
 * value. A chosen time is written to the button and, if the field is server bound, reported at
 * once.
 */
#include "platform/amf/Ptr.h"
#include "ZunoTime.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/TimeText.h"
#include "views/components/ZunoTimeSelector.h"

ZunoTime::ZunoTime(IFicheView *form, QWidget *parent) : QPushButton(parent), ZunoFieldState(form)
{
    setObjectName(QStringLiteral("zunoTime"));
    setMinimumHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &ZunoTime::openSelector);
}

void ZunoTime::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    m_formatter.setFormat(properties->format);
    applyCommon(this, properties);
}

QString ZunoTime::shown(const QString &text) const
{
    // With "HH:MM", "0705" becomes "07:05" and is shown that way. If the text with the added colon
    // does not read as a time, the received text is returned untouched.
    const QString filtered = m_formatter.filterText(text);
    // Only a colon that makes a time is worth sending in place of the
    // server's own text.
    if (filtered != text && !TimeText::read(filtered))
        return text;
    return filtered;
}

void ZunoTime::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    // The buffer takes the value as received, not as shown. Without a record both are empty, and
    // the field counts as unmodified.
    m_bufferedValue = donnee ? donnee->valeur : QString();
    setText(shown(m_bufferedValue));
}

amf::Ptr<Client_Composant_Evenement> ZunoTime::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), text());
}

void ZunoTime::openSelector()
{
    // This method is public, so it can be called without a click, which a disabled button would
    // have refused.
    if (!isEnabled())
        return;
    auto *selector = new ZunoTimeSelector;
    connect(selector, &ZunoTimeSelector::itemClick, this, [this](const QString &item) {
        setText(m_formatter.filterText(item));
        if (isServerBound())
            report(getServerEvent());
    });
    selector->show(popupParent(this), QStringLiteral("Choix Heure"), text());
}
