/*
 * Draws the home grid and turns a tile click into a screen. On activation it registers for the
 * Back key, takes the title from the login answer and asks for the tiles if the context holds
 * none. The answer arrives later through the service's received signal; it is filtered by the
 * user's rights and written to the model, the id lookup and the context's menuCarousel together. A
 * click goes by id to the entry and on to launchMenu(), which picks the target by type. Logging
 * out empties menuCarousel, so the next activation asks again.
 */
#include "platform/amf/Ptr.h"
#include "AccueilView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/User.h"
#include "model/FlashageConfiguration.h"
#include "frontal/model/AMFProxy.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/GPSManager.h"
#include "services/utilities/Ressources.h"
#include "views/MenuView.h"
#include "views/ScreenTargets.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTileIdPrefix = QStringLiteral("groupeMenuItem");

// The list tiles: program and model of the list each opens.
struct ListTile
{
    const char *type;
    const char *sProg; // null: the tile's own prog
    const char *sMod; // null: the tile's own mod
};

// Types listed here open SuiviView. A null means the tile's own value is used, whereas "" is taken
// as it stands: "notification" gets an empty sMod even if the tile has a mod.
constexpr ListTile kListTiles[] = {
    {"suivi", nullptr, nullptr},
    {"notification", "not_sv.w", ""},
    {"clients", "clt_sv", "MOB"},
    {"ordres", "otv_n", "MOB"},
    {"tracking", "otv_tr", "MOB"},
    {"factures", "fa_sv", "MOB"},
    {"salaries", "salaries_sv", ""},
    {"tiers", "tiers_sv", ""},
};

// "clt_sv.w" gives "clt_sv"; a text with no dot comes back whole.
QString beforeFirstDot(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.left(dot);
}

} // namespace

AccueilView::AccueilView(QWidget *parent)
    : ui::View(parent)
    , m_service(new CarouselService(this))
    , m_model(new CarouselModel(this))
    , m_grid(new TileGrid)
    , m_closeButton(new QPushButton(tr("D\u00e9connexion")))
{
    setObjectName(QStringLiteral("AccueilView"));
    m_grid->setModel(m_model);

    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    setNavigationContent({m_closeButton});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 16, 10, 10);
    layout->addWidget(m_grid);

    connect(this, &ui::View::activated, this, &AccueilView::onActivated);
    connect(m_grid, &TileGrid::tileClicked, this, &AccueilView::onClickGrp);
    connect(m_closeButton, &QPushButton::clicked, this, &AccueilView::logout);
    connect(m_service, &CarouselService::received, this, &AccueilView::initialise_carousel);
    // A failed request leaves the tiles to the next activation.
}

AccueilView::~AccueilView() = default;

void AccueilView::onActivated()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    setDestructionPolicy(ui::DestructionPolicy::Never);
    listenToBackKey();

    const auto answer = RemoteObjectFactory::serveur_connexion_result(
        data().value<amf::Ptr<Serveur_Connexion_Result>>());
    // Without a login answer, or with one that has no user, the title is left empty.
    const amf::Ptr<User> user = answer ? answer->Utilisateur() : nullptr;
    setTitle(user ? user->userName() : QString());

    ctx->setCurrentSuiviContent(nullptr);

    if (TrelmoMobiliteContext::isNewPlatForm()) {
        m_gradientStart = QColor::fromRgb(0x97D700);
        m_gradientEnd = QColor::fromRgb(0xAABBBB);
        update();
    }

    // This runs at each activation. An answer that left no tile permitted keeps the list empty
    // too, so the tiles are asked for again.
    if (ctx->menuCarousel.isEmpty())
        generateMenu();

    ctx->gpsManager->initializeGeolocalisation();
}

void AccueilView::listenToBackKey()
{
    auto *mobile = qobject_cast<ui::MobileWindow *>(window());
    // One connection per window: the same window is left alone, and on a move to another the old
    // connection goes first, or Back in the former window would still reach this view. m_keyWindow
    // turns null by itself if its window is destroyed.
    if (!mobile || mobile == m_keyWindow)
        return;
    if (m_keyWindow)
        disconnect(m_keyWindow, &ui::MobileWindow::keyDown, this, nullptr);
    m_keyWindow = mobile;
    // Leaving the home screen by Back ends the session as its close button
    // does, rather than showing the login over a session still open.
    connect(mobile, &ui::MobileWindow::keyDown, this, [this](ui::KeyDownEvent *event) {
        // Back is left alone when another listener has taken it, when this view isn't the active
        // one, or while the view menu is open. Without these tests, a Back meant for something
        // else would close the session.
        ui::Navigator *nav = navigator();
        if (event->key() != Qt::Key_Back || event->isDefaultPrevented() || !nav || nav->activeView() != this
            || nav->isViewMenuOpen())
            return;
        event->preventDefault();
        logout();
    });
}

void AccueilView::generateMenu()
{
    const TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Bounded as every server call is, so a silent server ends in the
    // failure path and the next activation asks again.
    m_service->setTimeoutMs(AMFProxy::instance()->timeoutMs());
    m_service->request(CarouselService::address(TrelmoMobiliteContext::VERSION(), ctx->rootPlatform,
                                                ctx->numclient, ctx->skprog, ctx->version));
}

void AccueilView::extractMenu()
{
    m_lstDroitMenu.clear();
    // Program names are lowered and cut at the first dot, so "CLT_SV.W" is stored as "clt_sv";
    // entries with no program are left out.
    for (const MenuEntry &entry : TrelmoMobiliteContext::instance()->menuCollection) {
        if (!entry.menprog.isEmpty())
            m_lstDroitMenu.append(beforeFirstDot(entry.menprog.toLower()));
    }
}

bool AccueilView::isPermitted(const CarouselEntry &entry) const
{
    if (entry.type == QLatin1String("menu") || entry.type == QLatin1String("notification"))
        return true;
    // A tile's prog may carry an extension: "clt_sv.w" isn't in the list itself but matches once
    // cut to "clt_sv".
    return m_lstDroitMenu.contains(entry.prog) || m_lstDroitMenu.contains(beforeFirstDot(entry.prog));
}

void AccueilView::initialise_carousel(const QList<CarouselService::Element> &elements)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // A later answer (two activations before the first came back) replaces
    // the tiles of an earlier one.
    m_model->clear();
    m_dicoMenu.clear();
    ctx->menuCarousel.clear();

    // isPermitted() reads m_lstDroitMenu, so the list is refilled before the first tile is tested.
    extractMenu();
    for (int i = 0; i < elements.size(); ++i) {
        const CarouselService::Element &element = elements.at(i);
        CarouselEntry entry;
        entry.label = element.label;
        entry.type = element.type;
        entry.prog = element.prog;
        entry.mod = element.mod;
        if (!element.image.isNull())
            entry.srcimage = Ressources::carousel(element.image);
        // The id keeps the position in the answer, so refused tiles leave gaps: with the second of
        // three refused, the ids end in 0 and 2.
        if (isPermitted(entry))
            addTile(kTileIdPrefix + QString::number(i), entry);
    }
    // This tile depends on the configuration, not on the user's rights. With 5 elements the
    // answer's ids go up to groupeMenuItem4 and this one is groupeMenuItem6, so they can't clash.
    if (ctx->FlashageConfig && ctx->FlashageConfig->Actif) {
        CarouselEntry scan;
        scan.srcimage = Ressources::icon_carousel_barcode;
        scan.prog = QStringLiteral("Flashage-Liste");
        scan.label = QStringLiteral("Listing Flashage");
        scan.type = QStringLiteral("FlashageView");
        scan.mod = QStringLiteral("");
        addTile(kTileIdPrefix + QString::number(elements.size() + 1), scan);
    }
    orientationEcran();
}

void AccueilView::addTile(const QString &id, const CarouselEntry &entry)
{
    m_model->append(id, entry);
    m_dicoMenu.insert(id, entry);
    TrelmoMobiliteContext::instance()->menuCarousel.append(entry);
}

void AccueilView::onClickGrp(const QString &id)
{
    const auto it = m_dicoMenu.constFind(id);
    if (it != m_dicoMenu.constEnd())
        launchMenu(*it);
}

void AccueilView::launchMenu(const CarouselEntry &entry)
{
    ui::Navigator *nav = navigator();
    if (!nav)
        return;
    // A matching type opens its list and returns, so the tests below see only types absent from
    // the table. For "clients" the config gets sProg "clt_sv" and sMod "MOB", whatever the tile
    // holds.
    for (const ListTile &tile : kListTiles) {
        if (entry.type != QLatin1String(tile.type))
            continue;
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sProg = tile.sProg ? QString::fromLatin1(tile.sProg) : entry.prog;
        config->sMod = tile.sMod ? QString::fromLatin1(tile.sMod) : entry.mod;
        config->sParametres = QStringLiteral("1");
        config->sType = QStringLiteral("suivi");
        config->maxRows = 50;
        config->crcStructure = QStringLiteral("");
        config->crcTrimm = QStringLiteral("");
        config->crcRequete = QStringLiteral("");
        config->restrict = QStringLiteral("");
        ScreenTargets::push(nav, ScreenTargets::SuiviView, QVariant::fromValue(config));
        return;
    }
    if (entry.type == QLatin1String("menu"))
        nav->pushView<MenuView>();
    else if (entry.type == QLatin1String("stats"))
        ScreenTargets::push(nav, ScreenTargets::StatistiquesView);
    else if (entry.type == QLatin1String("Flashage"))
        ScreenTargets::push(nav, ScreenTargets::ScanColisView); // a free scan
    else if (entry.type == QLatin1String("FlashageView"))
        ScreenTargets::push(nav, ScreenTargets::MissionsView);
    else
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT,
                         QStringLiteral("Type non reconnu"), QStringLiteral("Type : ") + entry.type);
}

int AccueilView::columnsFor(bool portrait, int tiles)
{
    if (portrait)
        return 2;
    // Two rows in landscape: 5 tiles give ceil(2.5) = 3 columns. The 2.0 matters, since the
    // integer division 5 / 2 would give 2 columns and need a third row.
    return tiles > 0 ? int(std::ceil(tiles / 2.0)) : 1;
}

void AccueilView::orientationEcran()
{
    // Cleared first, so that a resize from here on can schedule another pass. A square view counts
    // as portrait.
    m_layoutPending = false;
    m_grid->setColumnCount(columnsFor(height() >= width(), m_model->rowCount()));
    m_grid->playScaleEffect();
}

void AccueilView::resizeEvent(QResizeEvent *event)
{
    ui::View::resizeEvent(event);
    if (m_layoutPending)
        return;
    // The zero delay puts the layout after the events under way, so a burst of resizes shares one
    // pass that reads the latest size.
    m_layoutPending = true;
    QTimer::singleShot(0, this, &AccueilView::orientationEcran);
}

void AccueilView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_gradientStart);
    gradient.setColorAt(1, m_gradientEnd);
    painter.fillRect(rect(), gradient);
}

void AccueilView::logout()
{
    // The configuration is saved before disconnect() is called. menuCarousel is emptied so that
    // the next login doesn't find this user's tiles and skip its own request.
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    ctx->saveConfigOnDevice();
    ctx->menuCarousel.clear();
    ctx->disconnect();
    if (ui::Navigator *nav = navigator())
        nav->popView();
}
