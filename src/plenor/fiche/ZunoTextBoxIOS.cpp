/*
 * Runs a form's text input from the server's records: the properties set its look, rules and
 * actions, the data fills it, and leaving it can send the value back. type() reads m_composant and
 * the case rules read m_properties, so the component has to be in place before setProperties(),
 * and the properties before setDonnee(). Server text enters through setText(), which applies case
 * and formatter; typed text passes through onChanging() and onChanged() instead. m_bufferedValue
 * keeps the value last received, and isModified() compares the input with it.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "plenor/fiche/IFicheView.h"
#include "platform/ui/View.h"
#include "plenor/fiche/ZunoExtendedProperties.h"
#include "plenor/fiche/formatters/ZunoTextBoxTextFormatter.h"
#include "plenor/fiche/skins/TrelmoTextInputSkin.h"
#include "services/utilities/Ressources.h"
#include "views/components/TraitementEntry.h"
#include "views/components/TraitementList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QToolButton>

ZunoTextBoxIOS::ZunoTextBoxIOS(IFicheView *form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_obligatoirePath(new QFrame(this))
    , m_textInput(new TrelmoTextInput(this))
    , m_buttonAction(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    // The mandatory marker: a red bar outlined in dark red.
    m_obligatoirePath->setFixedSize(3, 30);
    m_obligatoirePath->setFrameShape(QFrame::Box);
    m_obligatoirePath->setLineWidth(1);
    QPalette marker = m_obligatoirePath->palette();
    marker.setColor(QPalette::Window, QColor(0xFF0000));
    marker.setColor(QPalette::WindowText, QColor(0x990000));
    m_obligatoirePath->setPalette(marker);
    // A child widget does not paint its own Window colour unless it fills its background, so the
    // red would not show without this.
    m_obligatoirePath->setAutoFillBackground(true);
    m_obligatoirePath->hide();

    TrelmoTextInputSkin::apply(m_textInput);
    // Focus given to the field as a whole lands in the input, so callers need not know about the
    // inner widget.
    setFocusProxy(m_textInput);

    m_buttonAction->setIcon(Ressources::icon_info.icon());
    m_buttonAction->setIconSize(QSize(32, 32));
    m_buttonAction->setAutoRaise(true);
    m_buttonAction->setToolTip(QStringLiteral("Actions"));
    m_buttonAction->hide();

    row->addWidget(m_obligatoirePath, 1, Qt::AlignVCenter);
    row->addWidget(m_textInput, 100, Qt::AlignVCenter);
    row->addWidget(m_buttonAction, 10, Qt::AlignVCenter);

    connect(m_textInput, &TrelmoTextInput::changing, this, &ZunoTextBoxIOS::onChanging);
    // textEdited fires for the user's edits and not for setText(), so texts written by the code
    // neither mark the field as edited nor call the formatter back in a loop.
    connect(m_textInput, &QLineEdit::textEdited, this, &ZunoTextBoxIOS::onChanged);
    connect(m_textInput, &TrelmoTextInput::focusOut, this, &ZunoTextBoxIOS::leaveInput);
    connect(m_buttonAction, &QToolButton::clicked, this, &ZunoTextBoxIOS::showActions);
}

// Defined here because the header only forward-declares the formatter's type, and the unique_ptr
// needs it complete to delete it.
ZunoTextBoxIOS::~ZunoTextBoxIOS() = default;

QString ZunoTextBoxIOS::type() const
{
    return m_composant ? m_composant->type : QString();
}

// Reads one item of the comma-separated extended properties. With "M,U", item 0 is "M" (upper
// case) and item 1 is "U" (mandatory and unique). The split list is kept for later queries, which
// is why m_positions is mutable.
QString ZunoTextBoxIOS::position(int index) const
{
    if (!m_positions) {
        if (!m_properties || m_properties->proprietesEtendues.isNull())
            return QStringLiteral("");
        m_positions = m_properties->proprietesEtendues.split(QLatin1Char(','));
    }
    return ZunoExtendedProperties::position(*m_positions, index);
}

void ZunoTextBoxIOS::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    // The cached split belongs to the previous properties; without the reset the rules below would
    // still answer from them.
    m_positions.reset();
    if (!properties)
        return;
    m_textInput->setEnabled(properties->actif);
    m_buttonAction->setEnabled(properties->actif);
    const QString label = properties->libelle.isNull() ? QStringLiteral("") : properties->libelle;
    const QString prompt = TrelmoMobiliteContext::instance()->dynamizeLabel(label);
    m_textInput->setPlaceholderText(prompt);
    static const QRegularExpression dynamic(QStringLiteral("[%.*]"));
    const bool emptyDynamicLabel = label.contains(dynamic) && prompt.isEmpty();
    setVisible(properties->visible && !emptyDynamicLabel);
    m_buttonAction->setVisible(!selection().isEmpty() || !selectionMultiple().isEmpty()
                               || !properties->shortcuts.isEmpty());
    // A disabled field shows no marker even when it is mandatory, since the user could not fill it
    // in.
    m_obligatoirePath->setVisible(properties->actif && !properties->proprietesEtendues.isNull()
                                  && isObligatoire());
    // An absent format is not "": a text field then gets a formatter without limit.
    if (properties->format.isNull() || !properties->format.isEmpty()) {
        if (type() == TYPE_TEXT)
            m_formatter = std::make_unique<ZunoTextBoxTextFormatter>(this);
        else if (type() == TYPE_NUMBER)
            m_textInput->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
}

// Shows the server's value under the case rules. The buffer keeps that value before any rule is
// applied, so "dupont" shown as "DUPONT" already counts as modified. A missing record or a null
// value is shown as an empty text.
void ZunoTextBoxIOS::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    // The "?" is emptied in the record itself, so whoever else holds the same record sees the
    // empty value too.
    if (donnee && type() == TYPE_NUMBER && donnee->valeur == QLatin1String("?"))
        donnee->valeur = QStringLiteral("");
    m_donnee = donnee;
    const QString value = donnee && !donnee->valeur.isNull() ? donnee->valeur : QStringLiteral("");
    if (majuscule()) {
        setText(value.toUpper());
    } else if (nomPropre() && !value.isEmpty()) {
        QString capital = value;
        capital[0] = capital.at(0).toUpper();
        setText(capital);
    } else {
        setText(value);
    }
    m_bufferedValue = value;
}

QString ZunoTextBoxIOS::text() const
{
    return m_textInput->text();
}

// Writes a text under the case rules, then through the formatter when there is one. The formatter
// calls this while the user types, so the caret has to survive the rewrite.
void ZunoTextBoxIOS::setText(const QString &value)
{
    QString text = value;
    if (nomPropre() && !text.isEmpty())
        text[0] = text.at(0).toUpper();
    if (majuscule())
        text = text.toUpper();
    if (!m_formatter) {
        m_textInput->setText(text);
        return;
    }
    // QLineEdit::setText() moves the caret to the end. The old place, or the start of a selection,
    // is noted first and put back, limited to the new length because the filter can shorten the
    // text.
    const int anchor = m_textInput->hasSelectedText() ? m_textInput->selectionStart() : m_textInput->cursorPosition();
    m_textInput->setText(m_formatter->filterText(text));
    m_textInput->setCursorPosition(qMin(anchor, int(m_textInput->text().size())));
}

// The buffer moves only in setDonnee(), so sending an event does not by itself make the field
// unmodified.
bool ZunoTextBoxIOS::isModified() const
{
    return m_textInput->text() != m_bufferedValue;
}

amf::Ptr<Client_Composant_Evenement> ZunoTextBoxIOS::getServerEvent()
{
    // Carries the text as it stands in the input, whether or not it differs from the buffer;
    // callers that care check isModified() first.
    auto event = RemoteObjectFactory::client_composant_evenement();
    event->champ = m_id;
    event->evenement = QStringLiteral("L");
    event->valeur = m_textInput->text();
    return event;
}

// Drops the form and the records but keeps the properties, so the case rules still answer. After
// this type() is empty, and leaveInput() and chooseAction() find no form to call.
void ZunoTextBoxIOS::release()
{
    m_donnee.reset();
    m_composant.reset();
    m_form = nullptr;
}

QString ZunoTextBoxIOS::cutToNumber(const QString &text)
{
    // Each part of the pattern is optional, so it matches at the start of whatever it is given:
    // "12.5kg" gives "12.5" and "1.2.3" gives "1.2".
    static const QRegularExpression number(QStringLiteral("^\\d*\\.?\\d*"));
    return number.match(text).captured(0);
}

void ZunoTextBoxIOS::onChanging(TrelmoTextInput::Change *change)
{
    if (m_formatter)
        m_formatter->onTextChanging(change);
}

void ZunoTextBoxIOS::onChanged()
{
    m_editedByUser = true;
    // The skin state follows the new text.
    m_textInput->update();
    if (m_formatter)
        m_formatter->onTextChanged();
}

// Order matters here: the number is cut first so that the comparison and the event see the cut
// text, and the launch flag is tested before anything is reported.
void ZunoTextBoxIOS::leaveInput()
{
    if (type() == TYPE_NUMBER) {
        const QString cut = cutToNumber(m_textInput->text());
        if (cut != m_textInput->text())
            m_textInput->setText(cut);
    }
    // The first leave after an action was chosen is swallowed without a report. The flag is
    // cleared here, so the next leave reports as usual.
    if (m_launchingF4orF5) {
        m_launchingF4orF5 = false;
        return;
    }
    if (m_composant && m_composant->serveur && isModified() && m_form)
        m_form->serverEvent(getServerEvent(), this);
    // Without a formatter, typing does not raise the first letter, so it is done here once the
    // user has finished.
    const QString current = m_textInput->text();
    if (nomPropre() && !current.isEmpty()) {
        QString capital = current;
        capital[0] = capital.at(0).toUpper();
        setText(capital);
    }
}

QList<TraitementEntry> ZunoTextBoxIOS::actionEntries() const
{
    QList<TraitementEntry> entries;
    auto add = [&entries](const QString &label, const QString &kind, const QVariant &value = {}) {
        TraitementEntry entry;
        entry.label = label;
        entry.icon = Ressources::icon_info;
        entry.type = kind;
        entry.value = value;
        entries << entry;
    };
    if (!selection().isEmpty())
        add(QStringLiteral("S\u00e9lection simple"), QStringLiteral("F4"));
    if (!selectionMultiple().isEmpty())
        add(QStringLiteral("S\u00e9lection multiple"), QStringLiteral("F5"));
    const QString shortcuts = m_properties ? m_properties->shortcuts : QString();
    if (!shortcuts.isEmpty()) {
        // Shortcuts come as value and label in turn: "10,Appeler,20,Imprimer" gives "Appeler" with
        // value "10", then "Imprimer" with "20". A last value without a label is left out by the i
        // + 1 test.
        const QStringList items = shortcuts.split(QLatin1Char(','));
        for (qsizetype i = 0; i + 1 < items.size(); i += 2)
            add(items.at(i + 1), QStringLiteral("SH"), items.at(i));
    }
    return entries;
}

void ZunoTextBoxIOS::showActions()
{
    auto *popup = new TraitementList;
    // The popup covers the form's view when there is one; after release(), or without a view, it
    // falls back to the field's top-level window.
    QWidget *parent = m_form && m_form->formView() ? static_cast<QWidget *>(m_form->formView()) : window();
    popup->show(parent, actionEntries(), QStringLiteral("Actions"));
    connect(popup, &TraitementList::itemClick, this,
            [this](const TraitementEntry &entry, int) { chooseAction(entry); });
}

// Passes the chosen entry to the form according to its type, the same "F4", "F5" and "SH" that
// actionEntries() writes; the two places have to change together.
void ZunoTextBoxIOS::chooseAction(const TraitementEntry &entry)
{
    // Raised before the form is called, so a focus loss caused by the list it opens already finds
    // the flag set.
    m_launchingF4orF5 = true;
    if (!m_form)
        return;
    if (entry.type == QLatin1String("F4")) {
        m_form->openSimpleSelectionList(this);
    } else if (entry.type == QLatin1String("F5")) {
        // The multiple picker receives a config instead of the field: the field's id, the picker's
        // parameters and the current text, even if that text has not been reported yet.
        auto config = RemoteObjectFactory::serveur_selection_multiple_config();
        config->fromChamp = m_id;
        config->parametres = selectionMultiple();
        config->valeur = m_textInput->text();
        m_form->openMultipleSelectionList(config);
    } else if (entry.type == QLatin1String("SH")) {
        m_form->onActionClick(entry, this);
    }
}
