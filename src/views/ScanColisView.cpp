/*
 * Wires the scan component to its buttons, its menu and the Back key, and decides when the screen
 * may be left. The first activation picks the view model from the pushed data, and the handlers
 * for reset, OK, Cancel and Back do nothing until it exists. Questions do not block: each handler
 * returns at once and the work goes on in the answer's callback, while m_question stops a second
 * question from opening over the first. Answers that keep the screen open give the focus back to
 * the scanner input.
 */
#include "ScanColisView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "model/FlashageConfiguration.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/MessageManager.h"
#include "services/utilities/Ressources.h"
#include "views/components/ScanColis.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *actionButton(const QString &name, const ui::Picture &picture, const QString &tip)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(picture.icon());
    b->setIconSize(QSize(32, 32));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    // Without focus, a tap on the button leaves the scanner input focused, so the next code still
    // lands there.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

ScanColisView::ScanColisView(QWidget *parent)
    : ui::View(parent)
    , m_scanColis(new ScanColis(this))
    , m_menuErase(actionButton(QStringLiteral("menuErase"), Ressources::icon_erase_48, QStringLiteral("Effacer")))
    , m_menuInfo(actionButton(QStringLiteral("menuInfo"), Ressources::icon_info_48, QStringLiteral("R\u00e9capitulatif")))
    , m_menuDeleteAll(actionButton(QStringLiteral("menuDeleteAll"), Ressources::icon_garbage,
                                   QStringLiteral("R\u00e9initialiser")))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("Annuler"), this))
    , m_iconErase(Ressources::icon_erase_48)
{
    setObjectName(QStringLiteral("ScanColisView"));
    setTitle(QStringLiteral("Scan"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {m_ok, m_cancel}) {
        b->setMinimumHeight(48);
        // Same rule as for the action buttons; onOk relies on it to find a typed code still in the
        // input.
        b->setFocusPolicy(Qt::NoFocus);
    }
    setActionContent({m_menuErase, m_menuInfo, m_menuDeleteAll});

    auto *erase = new QAction(QStringLiteral("Effacer"), this);
    auto *recap = new QAction(QStringLiteral("R\u00e9capitulatif"), this);
    auto *recapAll = new QAction(QStringLiteral("Tous les colis"), this);
    setViewMenuItems({erase, recap, recapAll});

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_ok, 1);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_scanColis, 1);
    box->addLayout(buttons);

    const auto switchErase = [this] { m_scanColis->switchState(QStringLiteral("Erase")); };
    const auto switchRecap = [this] { m_scanColis->switchState(QStringLiteral("Display")); };
    connect(m_menuErase, &QToolButton::clicked, this, switchErase);
    connect(erase, &QAction::triggered, this, switchErase);
    connect(m_menuInfo, &QToolButton::clicked, this, switchRecap);
    connect(recap, &QAction::triggered, this, switchRecap);
    connect(recapAll, &QAction::triggered, this, switchRecap);
    connect(m_menuDeleteAll, &QToolButton::clicked, this, &ScanColisView::onReset);
    connect(m_ok, &QPushButton::clicked, this, &ScanColisView::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &ScanColisView::onCancel);
    // A scan puts the plain picture back, whatever picture the button showed before.
    connect(m_scanColis, &ScanColis::scan, this, [this] { setEraseIcon(Ressources::icon_erase_48); });
    connect(this, &ui::View::activated, this, &ScanColisView::onActivated);
}

ScanColisView::~ScanColisView() = default;

// Runs at each activation, so also when the user comes back to this screen. The view model and the
// key connection are set up once; the title and the focus are renewed each time.
void ScanColisView::onActivated()
{
    setDestructionPolicy(ui::DestructionPolicy::Auto);
    if (!m_vm) {
        // A non-null view model is taken as it is, and a map with recid 42 makes a model for
        // mission 42. Anything else, a null model pointer included, makes one with -1, the free
        // scan.
        const QVariant d = data();
        if (d.canConvert<ScanColisViewModelPtr>() && d.value<ScanColisViewModelPtr>())
            m_vm = d.value<ScanColisViewModelPtr>();
        else if (d.typeId() == QMetaType::QVariantMap && d.toMap().value(QStringLiteral("recid")).canConvert<int>())
            m_vm = std::make_shared<ScanColisViewModel>(d.toMap().value(QStringLiteral("recid")).toInt());
        else
            m_vm = std::make_shared<ScanColisViewModel>(-1);
        // The component gets its model before the erase signal is connected, so a mode change made
        // during this call does not reach the icon.
        m_scanColis->InitializeData(m_vm);
        connect(m_vm.get(), &ScanColisViewModel::EraseModeChanged, this, [this](bool on) {
            setEraseIcon(on ? Ressources::icon_erase_48_highlight : Ressources::icon_erase_48);
        });
    }
    setTitle(TrelmoMobiliteContext::instance()->FlashageConfig->libelle());
    // The flag is set only when the window really is a MobileWindow, so a failed attempt is
    // repeated at the next activation. Without the flag each return to the screen would add a
    // connection, and one Back press would be handled several times.
    if (!m_listening) {
        if (auto *window = qobject_cast<ui::MobileWindow *>(this->window())) {
            connect(window, &ui::MobileWindow::keyDown, this, &ScanColisView::onKeyDown);
            m_listening = true;
        }
    }
    m_scanColis->setFocusScanner();
}

void ScanColisView::setEraseIcon(const ui::Picture &picture)
{
    // The picture is kept beside the icon so that iconEraseClass can tell which one is shown.
    m_iconErase = picture;
    m_menuErase->setIcon(picture.icon());
}

bool ScanColisView::isAsking() const
{
    // An answered box goes away later; it no longer counts.
    return m_question && m_question->isVisible();
}

void ScanColisView::onReset()
{
    // A reset asked for while another question is open is dropped, not queued.
    if (!m_vm || isAsking())
        return;
    MessageBox *box = MessageBox::show(this, MessageBox::MB_YESNO, Ressources::IC_HELP,
                                       QStringLiteral("R\u00e9initialisation flashage"),
                                       QStringLiteral("Confirmez-vous la r\u00e9initialisation du Flashage?"));
    m_question = box;
    // Only Yes clears the scans, but the scanner gets the focus back after either answer.
    connect(box, &MessageBox::messageBoxEvent, this, [this](const MessageBoxEvent &e) {
        if (e.type() == MessageBoxEvent::MESSAGEBOX_YES)
            m_scanColis->ResetAll();
        m_scanColis->setFocusScanner();
    });
}

void ScanColisView::onOk()
{
    if (!m_vm || m_vm->isFinished() || isAsking())
        return;
    // OK takes no focus, so a code typed without Enter is still in the input:
    // it counts before the counts are read.
    m_scanColis->processTypedCode();
    // Tested before the missing parcels: with a total of 0 the comparison below would be 0 < 0,
    // and the empty scan would pass as complete.
    if (m_vm->NbColisTotal() == 0) {
        m_question = MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT,
                                      QStringLiteral("Aucun colis flash\u00e9"),
                                      QStringLiteral("Il n'y a aucun colis flash\u00e9. Validation impossible."));
        connect(m_question, &MessageBox::messageBoxEvent, this, [this] { m_scanColis->setFocusScanner(); });
        return;
    }
    // Shared by the direct path and the Yes answer. The answer comes after onOk has returned, so
    // the callback below captures a copy of this lambda, not a reference.
    const auto validate = [this] {
        m_scanColis->Validate();
        leave();
    };
    // With 3 of 5 parcels scanned the user is asked first; with 5 of 5 the mission is validated at
    // once.
    if (m_vm->NbScannedColis() < m_vm->NbColisTotal()) {
        MessageBox *box = MessageBox::show(
            this, MessageBox::MB_YESNO, Ressources::IC_ALERT, QStringLiteral("Colis manquants"),
            QStringLiteral("Des colis n'ont pas \u00e9t\u00e9 flash\u00e9s. Souhaitez-vous tout de m\u00eame valider ?"));
        m_question = box;
        connect(box, &MessageBox::messageBoxEvent, this, [this, validate](const MessageBoxEvent &e) {
            if (e.type() == MessageBoxEvent::MESSAGEBOX_YES)
                validate();
            else
                m_scanColis->setFocusScanner();
        });
        return;
    }
    validate();
}

void ScanColisView::onCancel()
{
    if (!m_vm || m_vm->isFinished() || isAsking())
        return;
    askCancel();
}

// Serves both the Cancel button and the Back key. The callers have already checked that m_vm is
// set and that no question is open.
void ScanColisView::askCancel()
{
    auto *manager = new MessageManager(this);
    manager->showMessage(MessageBox::MB_YESNO, Ressources::IC_HELP, QStringLiteral("Annuler"),
                         QStringLiteral("Confirmez-vous l'annulation?"),
                         [this](const QVariant &answer, const QVariant &) {
                             if (answer.toInt() == MessageManager::RESPONSE_YES) {
                                 m_vm->Cancel();
                                 leave();
                             } else {
                                 m_scanColis->setFocusScanner();
                             }
                         });
    // The manager makes the box itself, so it is fetched here; without this isAsking would not see
    // the question.
    m_question = manager->box();
}

void ScanColisView::leave()
{
    // The answer to a question can come when another screen is in front, and popping then would
    // remove that screen instead of this one.
    if (ui::Navigator *nav = navigator(); nav && isActive())
        nav->popView(ui::Navigator::Transition::Flip);
}

void ScanColisView::onKeyDown(ui::KeyDownEvent *event)
{
    // The signal belongs to the window and not to this view, so keys pressed while another screen
    // is active arrive here too.
    if (!isActive() || !m_vm || event->key() != Qt::Key_Back)
        return;
    // The application-wide handler goes first; when it has consumed the key, this screen does
    // nothing more.
    TrelmoMobiliteContext::keyDownEvent(event);
    if (event->isDefaultPrevented())
        return;
    // A question on show is answered first.
    if (isAsking()) {
        event->preventDefault();
        return;
    }
    ui::Navigator *nav = navigator();
    if (nav && nav->isViewMenuOpen())
        return; // Back only closes the menu
    // A free scan with at least one parcel holds the key back until the user answers. With none,
    // or on a mission, the model is told of the leaving and the key's default action is left to
    // run.
    if (m_vm->ScanLibre && m_vm->NbColisTotal() > 0) {
        event->preventDefault();
        askCancel();
        return;
    }
    m_vm->Leave();
}
