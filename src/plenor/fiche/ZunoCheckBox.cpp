/*
 * Ties a check box to a server value through the shared field state. setDonnee() sets the tick and
 * the reference that isModified() compares with; a user's click is passed to report() when
 * isServerBound() holds.
 */
#include "platform/amf/Ptr.h"
#include "ZunoCheckBox.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"

ZunoCheckBox::ZunoCheckBox(IFicheView *form, QWidget *parent) : QCheckBox(parent), ZunoFieldState(form)
{
    setObjectName(QStringLiteral("zunoCheckBox"));
    setMinimumHeight(48);
    setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; }"));
    // clicked comes from the user only, never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (isServerBound())
            report(getServerEvent());
    });
}

void ZunoCheckBox::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    setText(properties->libelle);
    applyCommon(this, properties);
}

void ZunoCheckBox::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    setChecked(donnee && donnee->valeur == QLatin1String("true"));
    // Read back from the box, so a null record or a text other than "true" makes unticked the
    // reference.
    m_bufferedValue = isChecked();
}

amf::Ptr<Client_Composant_Evenement> ZunoCheckBox::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
}

QSize ZunoCheckBox::sizeHint() const
{
    // The width of 0 leaves the box's own width alone; only the height is raised, to at least 48.
    return QCheckBox::sizeHint().expandedTo(QSize(0, 48));
}
