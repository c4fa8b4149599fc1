/*
 * Builds a row or column of radio buttons from a key/label list, selects the one matching the
 * received value and reports the user's choice. Keys and labels are mapped both ways at build
 * time: an incoming key is turned into a label to find its button, and the checked button's label
 * is turned back into a key for the event. The last known selection is shared by the loading and
 * clicking paths, so that only a real change is reported.
 */
#include "platform/amf/Ptr.h"
#include "ZunoRadioGroup.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/ChoiceList.h"
#include "views/components/TrelmoRadioButton.h"

#include <QBoxLayout>
#include <QButtonGroup>

#include <optional>

ZunoRadioGroup::ZunoRadioGroup(IFicheView *form, QWidget *parent)
    : QWidget(parent), ZunoFieldState(form), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("zunoRadioGroup"));
    m_group->setExclusive(true);
    // buttonClicked comes from the user only.
    connect(m_group, &QButtonGroup::buttonClicked, this, [this] { userSelected(); });
}

void ZunoRadioGroup::build(const Serveur_Propriete &properties)
{
    m_vertical = properties.proprietesEtendues == QLatin1String("V");
    // The layout also marks the group as built: setProperties() skips build() once it exists, even
    // when an odd list below leaves the group without buttons.
    m_container = m_vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                             : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    m_container->setContentsMargins(0, 0, 0, 0);
    m_container->setSpacing(6);
    const ChoiceList choices = ChoiceList::parse(properties.valeur);
    if (choices.isOdd())
        return;
    int columnHeight = 0;
    int buttonsHeight = 0;
    for (const ChoiceList::Choice &c : choices.pairs()) {
        m_keyToLabel.insert(c.key, c.label);
        m_labelToKey.insert(c.label, c.key);
        auto *button = new TrelmoRadioButton(this);
        button->setText(c.label);
        button->setToolTip(c.label);
        m_group->addButton(button);
        m_container->addWidget(button, m_vertical ? 0 : 1);
        m_buttons.append(button);
        // With three labels of font height 16 this sum is 3 x (16 + 40) = 168; buttons of 48 with
        // a spacing of 6 sum to 162, so the column is fixed at 168.
        columnHeight += button->fontMetrics().height() + 40;
        buttonsHeight += button->minimumSizeHint().height() + m_container->spacing();
    }
    // A column is as tall as its labels need, and never shorter than its
    // buttons (a finger's height each).
    if (m_vertical && !m_buttons.isEmpty())
        setFixedHeight(qMax(columnHeight, buttonsHeight));
}

void ZunoRadioGroup::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    // Later records still go through applyCommon(), but their choices and orientation are not
    // read.
    if (!m_container)
        build(*properties);
    applyCommon(this, properties);
}

QString ZunoRadioGroup::selectedLabel() const
{
    QAbstractButton *checked = m_group->checkedButton();
    return checked ? checked->text() : QString();
}

QString ZunoRadioGroup::selectedKey() const
{
    const QString label = selectedLabel();
    // Tests the button and not the label, so a checked button whose label is empty still yields
    // its key.
    return m_group->checkedButton() ? m_labelToKey.value(label) : QString();
}

void ZunoRadioGroup::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    if (!donnee || !m_keyToLabel.contains(donnee->valeur))
        return;
    const QString label = m_keyToLabel.value(donnee->valeur);
    for (TrelmoRadioButton *button : std::as_const(m_buttons)) {
        if (button->text() == label) {
            button->setChecked(true);
            break;
        }
    }
    // The received value becomes the reference for userSelected(), so clicking the button already
    // loaded reports nothing.
    m_lastSelected = selectedLabel();
}

bool ZunoRadioGroup::isModified() const
{
    using Label = std::optional<QString>;
    // The optional keeps "nothing checked" apart from "a button with an empty label checked".
    const Label now = m_group->checkedButton() ? Label(selectedLabel()) : std::nullopt;
    // Without a received record, any selection counts as a change.
    if (!m_donnee)
        return now.has_value();
    // A value that is no key has no label, as an empty selection has none.
    const Label received = m_keyToLabel.contains(m_donnee->valeur) ? Label(m_keyToLabel.value(m_donnee->valeur)) : std::nullopt;
    return now != received;
}

amf::Ptr<Client_Composant_Evenement> ZunoRadioGroup::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), selectedKey());
}

void ZunoRadioGroup::userSelected()
{
    const QString now = selectedLabel();
    // buttonClicked also fires when the checked button is clicked again; that click stops here.
    if (now == m_lastSelected)
        return;
    m_lastSelected = now;
    if (isServerBound())
        report(getServerEvent());
}
