/*
 * Shows the conditions text of the running edition on one screen that serves both for reading and
 * for consent. The constructor builds the reading form; the first activation looks at the opening
 * data and may switch to the consent form, where the two answer buttons take the place of the back
 * button. Key presses come from the window, so their listener is connected on activation.
 * Accepting tells the server and goes back one view, while refusing ends the session and returns
 * to the first view.
 */
#include "AboutPanelView.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/model/AMFProxy.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchScroll.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {

const QString kConditions = QStringLiteral(
    "<p><b>Conditions g\u00e9n\u00e9rales d'utilisation</b></p>"
    "<p>L'application mobile donne acc\u00e8s, depuis un t\u00e9l\u00e9phone ou une tablette, "
    "aux donn\u00e9es de transport de votre soci\u00e9t\u00e9 : ordres, clients, tiers, factures, "
    "notifications, missions et statistiques.</p>"
    "<p><b>1. Acc\u00e8s.</b> L'acc\u00e8s est personnel. L'identifiant et le mot de passe "
    "ne doivent pas \u00eatre communiqu\u00e9s \u00e0 un tiers.</p>"
    "<p><b>2. Donn\u00e9es.</b> Les donn\u00e9es consult\u00e9es restent la propri\u00e9t\u00e9 "
    "de votre soci\u00e9t\u00e9. Une copie limit\u00e9e (menu, listes, fiches, missions) est "
    "conserv\u00e9e sur l'appareil pour le confort d'utilisation ; l'\u00e9cran de configuration "
    "permet de l'effacer.</p>"
    "<p><b>3. Position.</b> Lorsque vous l'autorisez dans la configuration, la position de "
    "l'appareil est transmise au serveur de votre soci\u00e9t\u00e9.</p>"
    "<p><b>4. Responsabilit\u00e9.</b> L'utilisation de l'application au volant est interdite "
    "lorsque le v\u00e9hicule est en mouvement.</p>");

} // namespace

// Both editions' texts are built from kConditions during static initialisation, which follows the
// order of definition here, so kConditions has to stay above them.
const QString AboutPanelView::htmlTextAsHTML = kConditions
    + QStringLiteral("<p><b>5. H\u00e9bergement.</b> Les donn\u00e9es sont h\u00e9berg\u00e9es sur "
                     "la plateforme de service de l'\u00e9diteur, qui en assure la sauvegarde.</p>");

const QString AboutPanelView::htmlTextAsHTMLV14 = kConditions
    + QStringLiteral("<p><b>5. H\u00e9bergement.</b> Les donn\u00e9es sont h\u00e9berg\u00e9es sur "
                     "le serveur de votre soci\u00e9t\u00e9, qui en assure la sauvegarde.</p>");

AboutPanelView::AboutPanelView(QWidget *parent)
    : ui::View(parent)
    , m_richTxt(new QTextBrowser)
    , m_actionButtons(new QWidget)
    , m_accepter(new QPushButton(tr("Accepter")))
    , m_refuser(new QPushButton(tr("Refuser")))
    , m_back(new QPushButton(tr("Retour")))
{
    setObjectName(QStringLiteral("AboutPanelView"));
    setTitle(QStringLiteral("A Propos"));

    m_richTxt->setObjectName(QStringLiteral("richTxt"));
    // Links in the text are not followed, so a tap can't replace the conditions with another
    // document.
    m_richTxt->setOpenLinks(false);
    m_richTxt->setHtml(textConditionUsage());
    m_richTxt->setFrameShape(QFrame::NoFrame);
    m_richTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(m_richTxt);

    m_actionButtons->setObjectName(QStringLiteral("actionButtons"));
    m_accepter->setObjectName(QStringLiteral("accepterButton"));
    m_refuser->setObjectName(QStringLiteral("refuserButton"));
    for (QPushButton *b : {m_accepter, m_refuser})
        b->setMinimumHeight(56);
    auto *buttons = new QHBoxLayout(m_actionButtons);
    buttons->setContentsMargins(12, 8, 12, 12);
    buttons->setSpacing(12);
    buttons->addWidget(m_accepter);
    buttons->addWidget(m_refuser);
    // Stays hidden unless chooseMode() finds the consent opening, in keeping with the initial
    // "information" state.
    m_actionButtons->hide();

    m_back->setObjectName(QStringLiteral("backButton"));
    setNavigationContent({m_back});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addWidget(m_richTxt, 1);
    layout->addWidget(m_actionButtons);

    connect(m_back, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->popView();
    });
    connect(m_accepter, &QPushButton::clicked, this, &AboutPanelView::onAccepterClick);
    connect(m_refuser, &QPushButton::clicked, this, &AboutPanelView::onRefuserClick);
    connect(this, &ui::View::activated, this, &AboutPanelView::onActivated);
}

AboutPanelView::~AboutPanelView() = default;

QString AboutPanelView::textConditionUsage()
{
    return TrelmoMobiliteContext::VERSION() == TrelmoMobiliteContext::VERSION_SAAS()
               ? htmlTextAsHTML
               : htmlTextAsHTMLV14;
}

void AboutPanelView::onActivated()
{
    chooseMode();
    // The window's keys reach every listener before its own default.
    if (!m_listening) {
        // The cast succeeds only once the view sits inside a MobileWindow; until then m_listening
        // stays false and the next activation tries again. Once set, the flag keeps repeated
        // activations from connecting twice.
        if (auto *window = qobject_cast<ui::MobileWindow *>(this->window())) {
            connect(window, &ui::MobileWindow::keyDown, this, &AboutPanelView::onKeyDown);
            m_listening = true;
        }
    }
}

void AboutPanelView::chooseMode()
{
    // Only the first activation decides. Coming back to the view later leaves the state, title and
    // buttons as they are, even if data() has changed.
    if (m_modeChosen)
        return;
    m_modeChosen = true;
    const QVariant opening = data();
    if (opening.typeId() != QMetaType::QVariantMap)
        return;
    // The test is on the type: a map whose "disclaime" is a boolean selects the consent form. A
    // missing key gives an invalid QVariant, which fails the test and keeps the reading form.
    const QVariant disclaime = opening.toMap().value(QStringLiteral("disclaime"));
    if (disclaime.typeId() != QMetaType::Bool)
        return;
    m_state = QStringLiteral("firstConnection");
    setTitle(QStringLiteral("Conditions g\u00e9n\u00e9rales"));
    m_back->hide();
    m_actionButtons->show();
}

void AboutPanelView::onKeyDown(ui::KeyDownEvent *event)
{
    // The connection lasts while other views are in front, hence isActive(): without it, Back
    // would be blocked on those screens too.
    if (isActive() && m_state == QLatin1String("firstConnection") && event->key() == Qt::Key_Back)
        event->preventDefault();
}

void AboutPanelView::onAccepterClick()
{
    // Called before the navigation and not dependent on it: without a navigator the acceptance
    // still goes to the proxy.
    AMFProxy::instance()->acceptDisclaimer();
    if (ui::Navigator *nav = navigator())
        nav->popView(ui::Navigator::Transition::Slide);
}

void AboutPanelView::onRefuserClick()
{
    // The session is ended before the views are popped, so that the first view isn't brought up
    // ahead of that call.
    TrelmoMobiliteContext::instance()->endSession();
    if (ui::Navigator *nav = navigator())
        nav->popToFirstView();
}
