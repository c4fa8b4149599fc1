/*
 * Shows the held entry of a list of choices and opens a selector to change it. setProperties()
 * builds the list and setDonnee() brings the received value; they may come in either order, since
 * each tries to match the value with the list. Both, and choose(), go through hold(), which keeps
 * the entry and the label shown in step.
 */
#include "platform/amf/Ptr.h"
#include "ZunoComboBox.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/ChoiceList.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "views/components/ZunoComboBoxSelector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

ZunoComboBox::ZunoComboBox(IFicheView *form, QWidget *parent)
    : QWidget(parent), ZunoFieldState(form), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("zunoComboBox"));
    setMinimumHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->addWidget(m_label, 1);
}

// In upper case like the keys setProperties() stores, so a received "fr" finds the choice whose
// key came as "FR".
QString ZunoComboBox::receivedKey() const
{
    return m_donnee ? m_donnee->valeur.toUpper() : QString();
}

void ZunoComboBox::hold(const std::optional<ComboBoxEntry> &entry)
{
    // Unlike in the check box and the colour field, this is the current choice and not the
    // reference; isModified() compares it with m_donnee.
    m_bufferedValue = entry;
    m_label->setText(entry ? entry->label : QString());
}

void ZunoComboBox::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    const ChoiceList choices = ChoiceList::parse(properties->valeur);
    // When there are no choices, the entries and the held one stay as they are and only the common
    // properties are applied.
    if (choices.hasChoices()) {
        m_entries.clear();
        m_index.clear();
        for (const ChoiceList::Choice &c : choices.pairs()) {
            const QString key = c.key.toUpper();
            // The size before the append is the position the entry is about to take. When two
            // choices share a key, the index leads to the later one, though both stay in
            // m_entries.
            m_index.insert(key, m_entries.size());
            m_entries.append({c.label, key});
        }
        // The held key keeps its place under the new label; a held key the
        // new list drops leaves nothing held, and then the received value
        // may be taken up as for an empty box.
        if (m_bufferedValue && m_index.contains(m_bufferedValue->donnee))
            hold(m_entries.at(m_index.value(m_bufferedValue->donnee)));
        else
            hold(std::nullopt);
        // With "B" held, "a" received and a new list of A and C, B is dropped above and A is taken
        // up here.
        if (!m_bufferedValue && m_donnee && m_index.contains(receivedKey()))
            hold(m_entries.at(m_index.value(receivedKey())));
    }
    applyCommon(this, properties);
}

void ZunoComboBox::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    const QString key = receivedKey();
    // A value outside the list empties the box, yet m_donnee keeps it, so a later list that has it
    // can still show it.
    if (donnee && m_index.contains(key))
        hold(m_entries.at(m_index.value(key)));
    else
        hold(std::nullopt);
}

bool ZunoComboBox::isModified() const
{
    // An empty box never counts as modified, even when the received value matched nothing; a held
    // choice without a record always does.
    return m_bufferedValue && (!m_donnee || m_bufferedValue->donnee != receivedKey());
}

amf::Ptr<Client_Composant_Evenement> ZunoComboBox::getServerEvent()
{
    if (!m_bufferedValue)
        return nullptr;
    return makeEvent(QStringLiteral("VC"), m_bufferedValue->donnee);
}

QString ZunoComboBox::shownText() const
{
    return m_label->text();
}

void ZunoComboBox::openSelector()
{
    if (!isEnabled())
        return;
    auto *selector = new ZunoComboBoxSelector;
    connect(selector, &ZunoComboBoxSelector::itemClick, this, &ZunoComboBox::choose);
    selector->show(popupParent(this), QStringLiteral("Sélection"), m_entries,
                   m_bufferedValue ? std::optional<QString>(m_bufferedValue->donnee) : std::nullopt);
}

void ZunoComboBox::choose(const ComboBoxEntry &entry)
{
    hold(entry);
    // Even the same entry again: the server asked to hear every choice.
    if (isServerBound())
        report(getServerEvent());
}

void ZunoComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openSelector();
}

void ZunoComboBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    RessourcesCSS *css = Ressources::css();
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor::fromRgb(css->borderColor()), isEnabled() ? 2 : 1));
    p.setBrush(isEnabled() ? QColor(Qt::white) : QColor(0xEEEEEE));
    p.drawRoundedRect(box, 8, 8);
    // A small mark that the box opens a choice.
    const qreal x = box.right() - 18, y = box.center().y();
    QPolygonF mark;
    // A triangle pointing down, 12 wide and 7 high, centred 18 left of the box's right edge.
    mark << QPointF(x - 6, y - 3) << QPointF(x + 6, y - 3) << QPointF(x, y + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(css->borderColor()));
    p.drawPolygon(mark);
}
