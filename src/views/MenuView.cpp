/*
 * Shows the menu and turns a tapped entry into a screen change, a help document or a server
 * process, chosen in onItemClick by the entry's kind. A process goes through runProcess to
 * AMFProxy; its answer passes endProcess, then onTraitementResult and interpreteCommandes, which
 * may show boxes or open a record form. Two pieces of state span that wait: m_processPending and
 * the proxy's one faultfuncCallback slot. endProcess has to run on both the answer and the fault
 * path, since it releases the two together.
 */
#include "platform/amf/Ptr.h"
#include "MenuView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/Platform.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "views/AboutPanelView.h"
#include "views/ConfigurationView.h"
#include "views/ScreenTargets.h"
#include "views/lists/MenuList.h"
#include "views/renderers/MenuItemRenderer.h"
#include "views/models/MenuModel.h"

#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantMap>

#ifndef TRELMO_DEFAULT_HELP_DOCUMENT
// A build may define its own value; it has to be a plain string literal, because QStringLiteral
// builds its data at compile time.
#define TRELMO_DEFAULT_HELP_DOCUMENT ""
#endif

namespace {

// The data of a record form opened from the menu: the form's request, never
// a search form, and the process whose answer opened it, if any.
QVariant ficheOpenRequest(const amf::Ptr<Client_Fiche_Config> &config,
                          const amf::Ptr<Client_Suivi_Traitement> &trt = nullptr)
{
    // The "trt" key is left out rather than stored as null: a MAJVAR entry passes the config alone
    // and yields two keys, a "fenetre" command that comes with its request yields three.
    QVariantMap request;
    request.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
    request.insert(QStringLiteral("isRecherche"), false);
    if (trt)
        request.insert(QStringLiteral("trt"), QVariant::fromValue(trt));
    return request;
}

} // namespace

MenuView::MenuView(QWidget *parent)
    : ui::View(parent)
    , m_model(new MenuModel(this))
    , m_list(new MenuList)
    , m_back(new QPushButton(tr("Retour")))
    , m_settings(new QPushButton(tr("R\u00e9glages")))
{
    setObjectName(QStringLiteral("MenuView"));
    setTitle(QStringLiteral("Menu"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_settings->setObjectName(QStringLiteral("SettingsButton"));
    setNavigationContent({m_back});
    setActionContent({m_settings});

    m_list->setModel(m_model);
    RessourcesCSS *css = Ressources::css();
    const QColor border = QColor::fromRgb(css->borderColor());
    // darker(115) divides the brightness by 1.15, so a value of 230 becomes 200.
    m_list->renderer()->setColors(QColor::fromRgb(css->innerColor()).darker(115), border, QColor(0x33, 0x33, 0x33));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->addWidget(m_list);

    connect(m_back, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->popView();
    });
    connect(m_settings, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->pushView<ConfigurationView>();
    });
    // Connected once, so activations never listen twice.
    connect(m_list, &MenuList::itemClick, this, [this](const MenuEntry &entry, int) { onItemClick(entry); });
    // Entries are loaded on activation, not here, so the list has no entries of its own until the
    // screen is first activated.
    connect(this, &ui::View::activated, this, &MenuView::onActivated);
}

MenuView::~MenuView() = default;

// Undoes the Never policy set by onItemClick once the menu is back in front, and hands the model
// the context's current menuCollection, so a menu changed meanwhile shows on return.
void MenuView::onActivated()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    setDestructionPolicy(ui::DestructionPolicy::Auto);
    m_model->setEntries(ctx->menuCollection);
    ctx->setCurrentSuiviContent(nullptr);
}

void MenuView::onItemClick(const MenuEntry &entry)
{
    // Stay alive under what opens, to take the answer of a process.
    setDestructionPolicy(ui::DestructionPolicy::Never);
    ui::Navigator *nav = navigator();
    // Upper-casing makes the kind comparisons below ignore case; the menprog comparisons use the
    // raw text and stay case-sensitive. Exact kinds are tested first, then "TRT|" anywhere in the
    // kind, and what is left reaches the "not handled" box.
    const QString kind = entry.mentype.toUpper();

    if (kind == QLatin1String("MSUIVI") || kind == QLatin1String("LST") || kind == QLatin1String("LSTFOR")) {
        ScreenTargets::push(nav, ScreenTargets::SuiviView, QVariant::fromValue(entry));
    } else if (kind == QLatin1String("MAJVAR")) {
        // Only the program comes from the entry, and the state is fixed to "M"; a form opened by a
        // server command takes all four fields from that command instead.
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = entry.menprog;
        config->modele = QStringLiteral("");
        config->etat = QStringLiteral("M");
        config->recid = QStringLiteral("");
        ScreenTargets::push(nav, ScreenTargets::FicheView, ficheOpenRequest(config));
    } else if (kind == QLatin1String("FRONTAL")) {
        // pushView is called directly on the pointer below, so this branch needs a navigator.
        if (!nav)
            return;
        // The help test does its work inside the condition: a document that opens makes it false,
        // and control falls through to the "config" comparison, which cannot match. A final else
        // added to this chain would therefore also run after a successful opening.
        if (entry.menprog == QLatin1String("about"))
            nav->pushView<AboutPanelView>(QVariant::fromValue(entry));
        else if (entry.menprog == QLatin1String("Aide_trs") && !openHelpDocument(helpDocumentAddress()))
            MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Aide"),
                             QStringLiteral("Le document d'aide n'a pas pu \u00eatre ouvert."));
        else if (entry.menprog == QLatin1String("config"))
            nav->pushView<ConfigurationView>(QVariant::fromValue(entry));
    } else if (kind.isEmpty()) {
        // A heading.
    } else if (kind.contains(QLatin1String("TRT|"))) {
        runProcess(kind);
    } else {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_INFO, QStringLiteral("Non ger\u00e9"),
                         QStringLiteral("Entr\u00e9e de menu non ger\u00e9e : ") + kind);
    }
}

amf::Ptr<Client_Suivi_Traitement> MenuView::traitementFor(const QString &kind, const QDate &today)
{
    const QString upper = kind.toUpper();
    auto trt = RemoteObjectFactory::client_suivi_traitement();
    // section(1, 1) takes the second field alone: "trt|abc|x" gives "ABC", and "TRT|ABC" without a
    // closing bar gives "ABC" too.
    trt->valeur = upper.section(QLatin1Char('|'), 1, 1);
    trt->suiviProg = QStringLiteral("");
    trt->suiviModel = QStringLiteral("");
    trt->type = QStringLiteral("TRT");
    trt->dateSuivi = QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year());
    trt->etat = QStringLiteral("ouverture");
    return trt;
}

QString MenuView::helpDocumentAddress()
{
    return Platform::setting(QStringLiteral("HELP_DOCUMENT"), QStringLiteral(TRELMO_DEFAULT_HELP_DOCUMENT));
}

bool MenuView::openHelpDocument(const QString &address)
{
    // A web address only: the setting never starts a program or opens a file.
    const QUrl url(address, QUrl::StrictMode);
    // The host test also refuses text that has the right scheme but names no server, such as
    // "https:aide". A "file:" address fails on its scheme.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    // The result only says whether the system accepted the address, not that the page loaded;
    // false makes onItemClick show its alert.
    return QDesktopServices::openUrl(url);
}

void MenuView::runProcess(const QString &kind)
{
    // One tap, one process: further taps wait for its answer or fault.
    if (m_processPending)
        return;
    // Raised before the call, so an answer or fault delivered while suivi_Traitement is still
    // running finds it set and clears it last. Raised afterwards, it could stay set for good.
    m_processPending = true;
    const auto trt = traitementFor(kind, QDate::currentDate());
    AMFProxy *proxy = AMFProxy::instance();
    // The process has no screen of its own to take a fault: this one says
    // what failed. The handler is the slot's only for the time of the call.
    const AMFProxy::FaultHandler previous = proxy->faultfuncCallback;
    // Both lambdas carry their own copy of the previous handler, so whichever runs can restore it
    // after this method has returned.
    proxy->faultfuncCallback = AMFProxy::FaultHandler(this, [this, previous](const remoting::Fault &fault) {
        // Released before the box appears, so the menu already accepts another process while the
        // error is shown.
        endProcess(previous);
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur"),
                         QStringLiteral("Une erreur est survenue. Veuillez r\u00e9it\u00e9rer.\n'")
                             + fault.faultString + QStringLiteral("' -> ") + fault.faultDetail);
    });
    proxy->suivi_Traitement(
        trt,
        AMFProxy::TraitementCallback(this, [this, previous](const amf::Ptr<Serveur_Reponse> &answer,
                                                            const amf::Ptr<Client_Suivi_Traitement> &request) {
            // Released before the commands are obeyed: a form they open then does not find this
            // menu's handler in the slot and cannot mistake it for the one to restore later.
            endProcess(previous);
            onTraitementResult(answer, request);
        }),
        true);
}

void MenuView::endProcess(const AMFProxy::FaultHandler &previous)
{
    // An outcome that bypassed this line would leave runProcess ignoring every later process entry
    // for the life of the view.
    m_processPending = false;
    // Gives the slot back unless another screen has named its own since.
    AMFProxy *proxy = AMFProxy::instance();
    // The owner test matters when another screen took the slot during the wait: writing the
    // previous handler back would drop that screen's own, and its faults would go elsewhere.
    if (proxy->faultfuncCallback.owner() == this)
        proxy->faultfuncCallback = previous;
}

void MenuView::onTraitementResult(const amf::Ptr<Serveur_Reponse> &answer,
                                  const amf::Ptr<Client_Suivi_Traitement> &request)
{
    // A null answer ends the process quietly, with the flag and the slot already released.
    if (answer)
        interpreteCommandes(answer->commandes, request);
}

void MenuView::interpreteCommandes(const amf::ArrayPtr &commandes,
                                   const amf::Ptr<Client_Suivi_Traitement> &request)
{
    if (!commandes)
        return;
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Commands are obeyed in the order sent, and one answer may hold several. An element that does
    // not convert to a command is skipped without stopping the rest, and a type not named below
    // has no effect.
    for (const amf::Value &value : commandes->dense) {
        const auto command = RemoteObjectFactory::serveur_command_content(value);
        if (!command)
            continue;
        const QString &type = command->type;
        // "deconnect" and "message" differ here only in the icon of the box.
        if (type == QLatin1String("deconnect")) {
            MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_MORE, command->mesTitre, command->mesContenu);
        } else if (type == QLatin1String("message")) {
            MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_HELP, command->mesTitre, command->mesContenu);
        } else if (type == QLatin1String("fenetre")) {
            // A model known to the context for this program wins over the one the server sent; an
            // empty result keeps the server's fenMod.
            const QString model = ctx->getModelForDocument(command->fenProg, QStringLiteral(""));
            if (!model.isEmpty())
                command->fenMod = model;
            // Written before the push, because the request travels in the form's data under "trt"
            // and the form is to find the key there.
            if (request)
                request->cleExec = command->exeCle;
            auto config = RemoteObjectFactory::client_fiche_config();
            config->programme = command->fenProg;
            config->modele = command->fenMod;
            config->etat = command->fenEtat;
            config->recid = command->fenRecId;
            ScreenTargets::push(navigator(), ScreenTargets::FicheView, ficheOpenRequest(config, request));
        } else if (type == QLatin1String("suivi")) {
            MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_HELP, QStringLiteral("Non g\u00e9r\u00e9"),
                             QStringLiteral("Cas non g\u00e9r\u00e9 : suivi"));
        }
    }
}
