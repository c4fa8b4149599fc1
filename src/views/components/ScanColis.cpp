/*
 * Takes scanned or typed codes, hands them to the view model and shows the result in a counter, a
 * coloured band and a filtered list. InitializeData() connects the view model once; until then
 * codes are ignored and the counter stays at 0 / 0. A code ends with Enter, Tab or a loss of
 * focus, and computeBarcode() processes it, then brings the display up to date. The selected event
 * and the erase mode are kept in the view model, where the buttons, the band and the filter read
 * them.
 */
#include "ScanColis.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/TrelmoTextInput.h"
#include "model/FlashageConfiguration.h"
#include "platform/ui/PopupLayer.h"
#include "views/components/GenericTitle.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/lists/ColisList.h"
#include "views/models/ColisListModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

ScanColis::ScanColis(QWidget *parent, const FlashageConfiguration *config)
    : QWidget(parent)
    , m_bcTierInfos(new QWidget(this))
    , m_tierVoyage(new QLabel(m_bcTierInfos))
    , m_tierNom(new QLabel(m_bcTierInfos))
    , m_tierAdresse(new QLabel(m_bcTierInfos))
    , m_counter(new QLabel(this))
    , m_grpBtnActions(new QWidget(this))
    , m_rows(new QVBoxLayout(m_grpBtnActions))
    , m_selectedRadioGroup(new QButtonGroup(this))
    , m_band(new GenericTitle(this))
    , m_tiBarcode(new TrelmoTextInput(this))
    , m_idNonScanne(new QCheckBox(QStringLiteral("Colis non flash\u00e9s uniquement"), this))
    , m_model(new ColisListModel(this))
    , m_list(new ColisList(m_model, this))
{
    setObjectName(QStringLiteral("scanColis"));
    m_bcTierInfos->setObjectName(QStringLiteral("bcTierInfos"));
    m_counter->setObjectName(QStringLiteral("counter"));
    m_grpBtnActions->setObjectName(QStringLiteral("grpBtnActions"));
    m_band->setObjectName(QStringLiteral("sgAnomalieCode"));
    m_tiBarcode->setObjectName(QStringLiteral("tiBarcode"));
    m_idNonScanne->setObjectName(QStringLiteral("idNonScanne"));
    m_list->setObjectName(QStringLiteral("listBarcode"));

    auto *tier = new QVBoxLayout(m_bcTierInfos);
    tier->setContentsMargins(8, 4, 8, 4);
    tier->setSpacing(2);
    QFont bold = m_tierNom->font();
    bold.setBold(true);
    m_tierNom->setFont(bold);
    for (QLabel *l : {m_tierVoyage, m_tierNom, m_tierAdresse}) {
        l->setTextFormat(Qt::PlainText);
        tier->addWidget(l);
    }
    m_counter->setTextFormat(Qt::PlainText);
    m_counter->setAlignment(Qt::AlignCenter);

    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
    m_selectedRadioGroup->setExclusive(true);
    m_tiBarcode->setPlaceholderText(QStringLiteral("Code barre"));
    // The box counts only in the recap view, so switchState() shows and hides it with that view.
    m_idNonScanne->hide();

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(6);
    box->addWidget(m_bcTierInfos);
    box->addWidget(m_counter);
    box->addWidget(m_grpBtnActions);
    box->addWidget(m_band);
    box->addWidget(m_tiBarcode);
    box->addWidget(m_idNonScanne);
    box->addWidget(m_list, 1);

    createRadioButtonsSet(config ? config : TrelmoMobiliteContext::instance()->FlashageConfig);

    // The filter depends on m_showRecap, the check box and the selected event, so a change to one
    // of them must be followed by a refresh of the model.
    m_model->setFilterFunction([this](const Colis &c) { return filterSelectedAnomalie(c); });
    m_tiBarcode->installEventFilter(this);
    // Codes end at the key's release, while eventFilter() holds back the press of Tab.
    connect(m_tiBarcode, &TrelmoTextInput::keyUp, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
            computeBarcode();
    });
    connect(m_tiBarcode, &TrelmoTextInput::focusOut, this, &ScanColis::computeBarcode);
    connect(m_idNonScanne, &QCheckBox::toggled, this, [this] { m_model->refresh(); });
    updateInfoText();
}

// The input is a child widget, deleted by the base destructor when this class's own members are
// already gone; a focusOut handled then would run computeBarcode() on them.
ScanColis::~ScanColis()
{
    // The input's focus loss while the component goes processes nothing.
    m_tiBarcode->disconnect(this);
}

void ScanColis::createRadioButtonsSet(const FlashageConfiguration *config)
{
    const QList<AnomaliePtr> events = config ? config->AnomalieList : QList<AnomaliePtr>();
    const int n = int(events.size());
    // Rounds the number of events up to whole lines: with four buttons per line, 5 events give (5
    // + 3) / 4 * 4 = 8 slots, the last three hidden. No events give no slots.
    const int slotCount = (n + MaxButtonsPerLine - 1) / MaxButtonsPerLine * MaxButtonsPerLine;
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < slotCount; ++i) {
        if (!row || row->count() == MaxButtonsPerLine) {
            auto *line = new QWidget(m_grpBtnActions);
            row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(10);
            m_rows->addWidget(line);
        }
        auto *b = new TrelmoRadioButton(row->parentWidget());
        b->setObjectName(QStringLiteral("eventButton%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        // Hidden slots keep their room, so every button is a quarter wide.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
        if (i < n) {
            const AnomaliePtr &e = events.at(i);
            b->setMultilineDisplay(e->libelle());
            b->setBackgroungColorOnSelected(e->Color);
            // The button carries its event. Hidden slots get no value, and that is how the erase
            // mode handler in InitializeData() knows to leave them disabled.
            b->setValue(QVariant::fromValue(e));
        } else {
            b->setEnabled(false);
            b->setVisible(false);
        }
        m_selectedRadioGroup->addButton(b, i);
        row->addWidget(b, 1);
        m_buttons.append(b);
        // setChecked() does not send clicked, so checking the first button below does not run
        // setSelectedRb().
        connect(b, &QAbstractButton::clicked, this, [this, b] { setSelectedRb(b); });
    }
    if (n > 0)
        m_buttons.first()->setChecked(true);
}

void ScanColis::InitializeData(const ScanColisViewModelPtr &viewModel)
{
    // Only the first view model is taken, so the signal connection below is made once; later calls
    // change nothing.
    if (m_vm || !viewModel)
        return;
    m_vm = viewModel;
    // The first button was checked before there was a view model, so its event is copied over now.
    // Without this no event would be selected until a click.
    if (QAbstractButton *checked = m_selectedRadioGroup->checkedButton())
        m_vm->SelectedAnomalie = static_cast<TrelmoRadioButton *>(checked)->value().value<AnomaliePtr>();
    m_model->setSource(m_vm->ColisList());
    readCounters();

    const MissionPtr m = m_vm->_CurrentMission();
    m_tierVoyage->setText(QStringLiteral("Voyage %1").arg(m->CleVoyage));
    m_tierNom->setText(m->NomTier);
    QStringList address;
    // Empty parts are left out, so the joined address has no double spaces.
    for (const QString &part : {m->Adresse1, m->Adresse2, m->CodePostal, m->Ville, m->Pays}) {
        if (!part.isEmpty())
            address.append(part);
    }
    m_tierAdresse->setText(address.join(QLatin1Char(' ')));
    updateInfoText();
    m_bcTierInfos->setVisible(m->CleMission >= 0);

    connect(m_vm.get(), &ScanColisViewModel::EraseModeChanged, this, [this](bool on) {
        for (TrelmoRadioButton *b : std::as_const(m_buttons)) {
            // Leaving erase mode enables only the buttons that carry an event.
            b->setEnabled(!on && b->value().isValid());
        }
        updateInfoText();
    });
}

// Each name is a toggle: a second "Display" closes the recap view, a second "Erase" leaves erase
// mode. Other names do nothing.
void ScanColis::switchState(const QString &name)
{
    if (name == QLatin1String("Display")) {
        m_showRecap = !m_showRecap;
        m_idNonScanne->setVisible(m_showRecap);
        m_model->refresh();
    } else if (name == QLatin1String("Erase")) {
        if (!m_vm)
            return;
        // The buttons and the band are not touched here; they follow through EraseModeChanged.
        m_vm->setEraseMode(!m_vm->EraseMode());
        setFocusScanner();
    }
}

void ScanColis::setFocusScanner()
{
    m_tiBarcode->setFocus(Qt::OtherFocusReason);
}

void ScanColis::Validate()
{
    if (m_vm)
        m_vm->SaveMission();
}

void ScanColis::ResetAll()
{
    if (!m_vm)
        return;
    m_vm->ResetAll();
    // The list is handed to the model again after the reset, then the counters are read from the
    // new state.
    refill();
    readCounters();
}

bool ScanColis::eventFilter(QObject *watched, QEvent *event)
{
    // Tab ends a code like Enter (at its release); the input keeps the focus.
    if (watched == m_tiBarcode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Taking the press here keeps Qt from moving the focus to the next widget.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScanColis::computeBarcode()
{
    if (m_computing || !m_vm)
        return;
    // A code needs a selected event to be recorded under, except in erase mode. The text stays in
    // the input when this returns.
    if (!m_vm->SelectedAnomalie && !m_vm->EraseMode())
        return;
    QString code = m_tiBarcode->text();
    // A scanner's line ending is no part of the code.
    while (code.endsWith(QLatin1Char('\n')) || code.endsWith(QLatin1Char('\r')))
        code.chop(1);
    // A lone line ending is emptied out of the input without reaching the view model.
    if (code.isEmpty()) {
        m_tiBarcode->clear();
        return;
    }
    // The guard keeps a focus loss during the processing from taking the
    // same code again; the code is in the draft before the input empties.
    m_computing = true;
    m_vm->ValidateBarCode(code);
    m_tiBarcode->clear();
    refocus();
    // With ScanLibre the list is fetched again from the view model; otherwise the same source is
    // only filtered again.
    if (m_vm->ScanLibre)
        refill();
    else
        m_model->refresh();
    // Erase mode lasts for one code: it is switched off here, which enables the buttons again, and
    // scan() is sent only in this case.
    if (m_vm->EraseMode()) {
        m_vm->setEraseMode(false);
        Q_EMIT scan();
    }
    readCounters();
    updateInfoText();
    m_computing = false;
}

void ScanColis::refocus()
{
    // A message box keeps its focus; the scanner's next code waits for it.
    if (ui::PopupLayer *layer = ui::PopupLayer::of(this)) {
        for (QWidget *popup : layer->popups()) {
            if (layer->isModal(popup) && popup->isVisible())
                return;
        }
    }
    setFocusScanner();
}

void ScanColis::refill()
{
    m_model->setSource(m_vm->ColisList());
}

void ScanColis::readCounters()
{
    const int scanned = m_vm ? m_vm->NbScannedColis() : 0;
    const int total = m_vm ? m_vm->NbColisTotal() : 0;
    // Compared before the members are overwritten, so countersChanged is sent only for a real
    // change, while the text is set each time.
    const bool changed = scanned != m_nbColisScan || total != m_nbColisTotal;
    m_nbColisScan = scanned;
    m_nbColisTotal = total;
    m_counter->setText(QStringLiteral("Colis flash\u00e9s : %1 / %2").arg(scanned).arg(total));
    if (changed)
        Q_EMIT countersChanged(scanned, total);
}

void ScanColis::updateInfoText()
{
    // Erase mode comes before the selected event, so the band shows the erase text even though an
    // event is still selected.
    if (m_vm && m_vm->EraseMode()) {
        m_bandText = ERASE_TEXT;
        m_bandBackground = BAND_ERASE;
    } else if (m_vm && m_vm->SelectedAnomalie) {
        m_bandText = m_vm->SelectedAnomalie->libelle();
        m_bandBackground = BAND_NORMAL;
    } else if (!m_vm && m_selectedRadioGroup->checkedButton()) {
        // Before InitializeData() the checked button itself names the event; only buttons with a
        // value are ever checked, so the pointer is there.
        m_bandText = static_cast<TrelmoRadioButton *>(m_selectedRadioGroup->checkedButton())->value().value<AnomaliePtr>()->libelle();
        m_bandBackground = BAND_NORMAL;
    } else {
        m_bandText = NO_EVENT_TEXT;
        m_bandBackground = BAND_NORMAL;
    }
    m_band->Foreground(BAND_FOREGROUND);
    m_band->Background(m_bandBackground);
    m_band->Label(m_bandText);
}

bool ScanColis::filterSelectedAnomalie(const Colis &colis) const
{
    const AnomaliePtr event = colis.AnomalieEvt();
    // The recap view lists everything, or with the box ticked only entries with no event or with
    // one whose code is empty.
    if (m_showRecap)
        return !m_idNonScanne->isChecked() || !event || event->Code.isEmpty();
    const AnomaliePtr selected = m_vm ? m_vm->SelectedAnomalie : nullptr;
    // Outside the recap view, a selected event with an empty code lists nothing.
    if (!selected || selected->Code.isEmpty())
        return false;
    // This compares pointers, not codes, so an entry must hold the same event object as the button
    // to be listed.
    return event == selected;
}

void ScanColis::setSelectedRb(TrelmoRadioButton *button)
{
    // A click is ignored in erase mode, so the selected event is still the same when that mode
    // ends.
    if (!m_vm || (m_vm->EraseMode()))
        return;
    // The event is stored first because both the band and the filter read it from the view model.
    m_vm->SelectedAnomalie = button->value().value<AnomaliePtr>();
    updateInfoText();
    m_model->refresh();
    setFocusScanner();
}
