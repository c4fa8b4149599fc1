/*
 * Shows a date between two arrows and lets the user change it by a day or through a selector. The
 * text of the middle button is the field's value: the arrows and the selector write it, and events
 * read it back. m_bufferedValue moves only in setDonnee(), so isModified() compares the shown text
 * with the last one received.
 */
#include "platform/amf/Ptr.h"
#include "ZunoDate.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/DateText.h"
#include "services/utilities/Ressources.h"
#include "views/components/ZunoDateSelector.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace {

QToolButton *arrow(QWidget *parent, const ui::Picture &picture, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(picture.icon());
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(56, 56);
    b->setAutoRaise(true);
    return b;
}

} // namespace

ZunoDate::ZunoDate(IFicheView *form, QWidget *parent)
    : QWidget(parent), ZunoFieldState(form), m_previous(arrow(this, Ressources::iconLeft, "previousDay")),
      m_date(new QPushButton(this)), m_next(arrow(this, Ressources::iconRight, "nextDay"))
{
    setObjectName(QStringLiteral("zunoDate"));
    m_date->setObjectName(QStringLiteral("dateText"));
    m_date->setMinimumHeight(56);
    m_date->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_previous);
    row->addWidget(m_date, 1);
    row->addWidget(m_next);

    // These are the same public methods that other code may call, so a tap and a call take one
    // path.
    connect(m_previous, &QToolButton::clicked, this, &ZunoDate::previousDay);
    connect(m_next, &QToolButton::clicked, this, &ZunoDate::nextDay);
    connect(m_date, &QPushButton::clicked, this, &ZunoDate::openSelector);
}

QString ZunoDate::text() const
{
    return m_date->text();
}

void ZunoDate::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    applyCommon(this, properties);
}

// Writes the reference and the shown text together, which leaves the field unmodified. A null
// record empties both.
void ZunoDate::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    m_bufferedValue = donnee ? donnee->valeur : QString();
    m_date->setText(m_bufferedValue);
}

amf::Ptr<Client_Composant_Evenement> ZunoDate::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), text());
}

void ZunoDate::previousDay()
{
    step(-1);
}

void ZunoDate::nextDay()
{
    step(1);
}

// An empty text has no day to count from, so it is left as it is. Otherwise the new text is
// computed from the shown one, so repeated taps add up.
void ZunoDate::step(int days)
{
    if (!isEnabled() || text().isEmpty())
        return;
    m_date->setText(DateText::step(text(), days));
}

void ZunoDate::openSelector()
{
    if (!isEnabled())
        return;
    auto *selector = new ZunoDateSelector;
    // The field is the connection's context, so a choice made after the field is destroyed calls
    // nothing. The text must be set before getServerEvent(), which reads the value from the
    // button.
    connect(selector, &ZunoDateSelector::itemClick, this, [this](const QString &item) {
        m_date->setText(item);
        m_previous->setFocus();
        if (isServerBound())
            report(getServerEvent());
    });
    selector->show(popupParent(this), QStringLiteral("Choix date"), text());
}
