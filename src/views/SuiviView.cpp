/*
 * Runs a list screen from the moment it is opened to the return from the screens it opens.
 * Activation turns the data the view was pushed with into a request, loadList sends it, and
 * onGetSuiviResult takes the answer, whether it is fresh or the one held and replayed by
 * returnPath. A tap on a row notes that row in currentData, then either closes the screen with it
 * (lookup) or shows a popup whose choice goes through onTrtItemClick to a form, a deletion or a
 * server treatment. m_requestSerial ties list answers and faults to the latest request, so it must
 * be advanced before a handler captures it. wait brackets the requests, and its end restores the
 * title noted at its start.
 */
#include "platform/amf/Ptr.h"
#include "SuiviView.h"

#include "SuiviLookupRequest.h"
#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/SuiviBuffer.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Enregistrement_Grid.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/MessageManager.h"
#include "services/utilities/Ressources.h"
#include "views/FicheReturnObject.h"
#include "views/ScreenTargets.h"
#include "views/components/TraitementList.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviFilterModel.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviItemRenderer.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString kLoading = QStringLiteral("Chargement...");
// rowEntries puts this key on both notification entries, and doTraitementSpecifNotifications
// ignores an item with any other key.
const QString kNotificationKey = QStringLiteral("9308");

// A null libelle leaves the item's label as the factory made it, while an empty but non-null one
// is set.
amf::Ptr<Serveur_TRIMM_Item> item(const QString &type, const QString &cle, const QString &libelle = QString())
{
    auto i = RemoteObjectFactory::serveur_trimm_item();
    i->type = type;
    i->cle = cle;
    if (!libelle.isNull())
        i->setLibelle(libelle);
    return i;
}

// Without trt the entry's variant stays invalid, so onTrtItemClick reads a null pointer from it.
// The "open" and "delete" entries are built that way, as their branches do not use the item.
TraitementEntry entry(const QString &label, const ui::Picture &icon, const QString &type,
                      const amf::Ptr<Serveur_TRIMM_Item> &trt = nullptr)
{
    TraitementEntry e;
    e.label = label;
    e.icon = icon;
    e.type = type;
    if (trt)
        e.trt = QVariant::fromValue(trt);
    return e;
}

QToolButton *pictureButton(const QString &name, const ui::Picture &picture, const QString &tip)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(picture.icon());
    b->setIconSize(QSize(32, 32));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

SuiviView::SuiviView(QWidget *parent)
    : ui::View(parent)
    , m_model(new SuiviModel(this))
    , m_filterModel(new SuiviFilterModel(this))
    , m_list(new SuiviList(&m_tables))
    , m_labelRequest(new QLabel)
    , m_search(new TrelmoTextInput(this)) // the view keeps it while the search bar is closed
    , m_back(new QPushButton(tr("Retour")))
    , m_searchButton(pictureButton(QStringLiteral("searchButton"), Ressources::imgSearch, tr("Rechercher")))
    , m_menuButton(pictureButton(QStringLiteral("menuButton"), Ressources::IC_MORE, tr("Menu")))
    , m_magnifierButton(pictureButton(QStringLiteral("magnifierButton"), Ressources::imgSearch, tr("Filtrer")))
    , m_menuNew(new QAction(tr("Nouveau"), this))
    , m_menuTrt(new QAction(tr("Traitements"), this))
    , m_menuMdl(new QAction(tr("Mod\u00e8les"), this))
    , m_menuRequ(new QAction(tr("Requ\u00eates"), this))
    , m_menuFilt(new QAction(tr("Tri"), this))
{
    setObjectName(QStringLiteral("SuiviView"));
    setTitle(kLoading);
    // Captions go through the context at the time they are asked for, so the tables hold no copy
    // of its label rules.
    m_tables.caption = [](const QString &libelle) { return TrelmoMobiliteContext::instance()->dynamizeLabel(libelle); };
    // The proxy asks the list cache before each list request.
    SuiviBuffer::instance();

    m_back->setObjectName(QStringLiteral("backButton"));
    m_search->setObjectName(QStringLiteral("searchTextInput"));
    m_search->hide();
    m_searchButton->hide();
    m_labelRequest->setObjectName(QStringLiteral("labelRequest"));
    m_labelRequest->setTextFormat(Qt::PlainText);
    m_labelRequest->setAlignment(Qt::AlignCenter);
    m_labelRequest->setStyleSheet(QStringLiteral("background:#EEEEEE; color:#333333; padding:4px;"));
    m_labelRequest->hide();
    m_menuNew->setObjectName(QStringLiteral("menuNew"));
    m_menuTrt->setObjectName(QStringLiteral("menuTrt"));
    m_menuMdl->setObjectName(QStringLiteral("menuMdl"));
    m_menuRequ->setObjectName(QStringLiteral("menuRequ"));
    m_menuFilt->setObjectName(QStringLiteral("menuFilt"));
    // Stays disabled until an answer brings a "tnew" menu entry, see onGetSuiviResult.
    m_menuNew->setEnabled(false);
    setViewMenuItems({m_menuNew, m_menuTrt, m_menuMdl, m_menuRequ, m_menuFilt});

    setNavigationContent({m_back});
    setActionContent({m_searchButton, m_menuButton, m_magnifierButton});
    connect(m_back, &QPushButton::clicked, this, &SuiviView::onBack);
    connect(m_menuButton, &QToolButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->openViewMenu();
    });

    // The list shows the filter model, not m_model. Row numbers coming from the list, such as
    // those given to onItemClick and shownRowAt, are therefore positions among the shown rows and
    // change with the filter.
    m_filterModel->setRowsModel(m_model);
    m_list->setModel(m_filterModel);
    // A reset replaces the rows, so whatever the list worked out for the former ones must be
    // dropped with them.
    connect(m_model, &QAbstractItemModel::modelReset, m_list, &SuiviList::invalidateRows);
    connect(m_list, &SuiviList::itemClick, this, &SuiviView::onItemClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_labelRequest);
    layout->addWidget(m_list, 1);

    connect(this, &ui::View::activated, this, &SuiviView::onActivated);
    setUpTools();
}

SuiviView::~SuiviView()
{
    // The wait popup is asked for in the name of this view. A view destroyed before its answer
    // arrives has to take its request back here, since the callbacks that would end the wait no
    // longer run.
    if (m_waiting)
        TrelmoMobiliteContext::instance()->waitPopup(this, false);
}

// ---------------------------------------------------------------- opening

amf::Ptr<Client_Suivi_Config> SuiviView::requestFromData(Opening *opening)
{
    // The exact type of the data decides the kind of opening: a menu entry, a ready list request,
    // or anything else, which counts as a lookup. The caller must be ready for a null request from
    // the last two.
    const QVariant d = data();
    if (d.metaType() == QMetaType::fromType<MenuEntry>()) {
        *opening = Opening::Menu;
        m_menuEntry = d.value<MenuEntry>();
        const QString kind = m_menuEntry.mentype.toUpper();
        const QString &menprog = m_menuEntry.menprog;
        auto config = RemoteObjectFactory::client_suivi_config();
        // The kind was put in upper case first, so "msuivi" and "MSUIVI" both give "suivi". Other
        // kinds give "liste", which onGetSuiviResult later treats as a list with a shorter menu.
        config->sType = kind == QLatin1String("MSUIVI") ? QStringLiteral("suivi") : QStringLiteral("liste");
        if (kind == QLatin1String("LSTFOR")) {
            // Section 1 is the text between the first and second bar: "a|b|c" gives the program
            // "b", while the parameters keep the whole "a|b|c". Without a bar the program is
            // empty.
            config->sProg = menprog.section(QLatin1Char('|'), 1, 1);
            config->sParametres = menprog;
        } else {
            config->sProg = menprog;
            config->sParametres = QStringLiteral("1");
        }
        if (menprog == QLatin1String("clt_sv"))
            config->sMod = QStringLiteral("MOB");
        config->restrict = QStringLiteral("");
        config->maxRows = MAX_ROWS;
        config->crcStructure = QStringLiteral("");
        config->crcTrimm = QStringLiteral("");
        config->crcRequete = QStringLiteral("");
        return config;
    }
    if (d.metaType() == QMetaType::fromType<amf::Ptr<Client_Suivi_Config>>()) {
        // A null request falls to Tile and is returned null, which onActivated reports. "F2" is
        // the mark onTraitementResult puts on the lists it opens, and it keeps them from taking up
        // a remembered request.
        auto config = RemoteObjectFactory::client_suivi_config(d.value<amf::Ptr<Client_Suivi_Config>>());
        *opening = config && config->sSuiviFrom == QLatin1String("F2") ? Opening::Child : Opening::Tile;
        return config;
    }
    *opening = Opening::Lookup;
    // Set before the request is read, so lookup mode holds for both forms of the data. From here
    // on a tap returns the row instead of opening the popup.
    isF4 = true;
    if (d.metaType() == QMetaType::fromType<SuiviLookupRequest>())
        return d.value<SuiviLookupRequest>().suiviConfig;
    // Data that is neither a SuiviLookupRequest nor a map gives an empty map, hence a null request
    // and the error message in onActivated.
    return d.toMap().value(QStringLiteral("suiviConfig")).value<amf::Ptr<Client_Suivi_Config>>();
}

// Runs each time the view comes to the front, so it must tell a first opening from a return. The
// wait begins in both cases and is ended by the answer, the replayed content or the error branch.
void SuiviView::onActivated()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    onAddHandler();
    // Undoes the Never policy set before a treatment was sent or a form or child list was pushed.
    // That policy was needed only while the view had to survive underneath.
    setDestructionPolicy(ui::DestructionPolicy::Auto);
    wait(true);

    // onGetSuiviResult fills sProg, and withW makes it non-null even for an empty program, so a
    // non-null value means that an answer has already been shown here. The held content is then
    // replayed instead of being asked for again.
    if (ctx->currentSuiviContent() && !context().isValid() && !sProg.isNull()) {
        returnPath();
        return;
    }

    auto request = requestFromData(&m_opening);
    if (!request) {
        wait(false);
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Erreur de chargement"),
                         QStringLiteral("Erreur : la liste demand\u00e9e n'est pas d\u00e9crite."));
        return;
    }
    ctx->setCurrentSuiviConfig(request);
    // A menu or tile opening takes up the request remembered for the same program in place of the
    // fresh one. Child and lookup openings keep the request they were given, since its parameters
    // come from the screen that opened them.
    if (m_opening == Opening::Menu || m_opening == Opening::Tile) {
        if (auto remembered = ctx->contextSuiviConfig(request->sProg))
            request = remembered;
    }
    suiviConfig = request;
    ctx->geolocaliser();
    loadList();
}

void SuiviView::returnPath()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // A later answer replaces whatever an earlier request still brings.
    ++m_requestSerial;
    // After a form, or any return not marked by isFromF2, the request remembered for this program
    // is taken up and this view's content is made current again. After a treatment of type "F",
    // the request this view already holds is put back instead, as a child list makes its own
    // request the current one.
    if (!isFromF2) {
        if (auto config = ctx->contextSuiviConfig(sProg))
            suiviConfig = config;
        ctx->setCurrentSuiviContent(suiviContent);
    } else {
        isFromF2 = false;
        ctx->setCurrentSuiviConfig(suiviConfig);
    }
    takeReturns();
    // Replaying the held content takes the same path as a server answer, so titles, menus,
    // selection and the end of the wait are handled in one place. takeReturns has to come first so
    // that what it takes in is there when the content is shown.
    onGetSuiviResult(suiviContent);
}

void SuiviView::installFaultHandler()
{
    // The serial is captured by value when the handler is installed. loadList must therefore
    // advance it first, otherwise the faults of its own request would be ignored.
    const quint64 serial = m_requestSerial;
    QPointer<SuiviView> self(this);
    // The proxy keeps this handler in a single field, so installing one replaces the last. That is
    // why both loadList and doTraitement install theirs just before they call the proxy.
    AMFProxy::instance()->faultfuncCallback = AMFProxy::FaultHandler(this, [self, serial](const remoting::Fault &f) {
        if (self && serial == self->m_requestSerial)
            self->onErrorFiche(f);
    });
}

void SuiviView::loadList()
{
    if (!suiviConfig)
        return;
    // Example: request 3 is sent, then a reload makes the serial 4. When the answer to 3 arrives,
    // 3 differs from 4 and it is dropped; the answer to 4 is shown.
    const quint64 serial = ++m_requestSerial;
    installFaultHandler();
    AMFProxy::instance()->suivi_GetSuivi(
        suiviConfig, AMFProxy::SuiviCallback(this, [this, serial](const amf::Ptr<Serveur_Suivi_Content> &c) {
            if (serial == m_requestSerial)
                onGetSuiviResult(c);
        }));
}

// Waiting is a flag, not a count: one wait(false) ends it however many wait(true) calls came
// before. An extra wait(false) is harmless to the title, which is restored only when a wait was
// on.
void SuiviView::wait(bool on)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    if (on) {
        if (!m_waiting) {
            // Noted only on the first wait(true). A second call would otherwise note the loading
            // text itself and restore that as the title.
            m_notedTitle = title();
            setTitle(kLoading);
            m_list->setEnabled(false);
            m_waiting = true;
        }
        ctx->waitPopup(this, true);
        return;
    }
    m_list->setEnabled(true);
    ctx->waitPopup(this, false);
    if (m_waiting) {
        m_waiting = false;
        setTitle(m_notedTitle);
    }
}

void SuiviView::onErrorFiche(const remoting::Fault &fault)
{
    // The wait ends first, so the message appears over a usable list with its former title. The
    // rows shown before the request stay as they are.
    wait(false);
    MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur"),
                     QStringLiteral("Une erreur est survenue. Veuillez r\u00e9it\u00e9rer.\r\n'") + fault.faultString
                         + QLatin1Char('\''));
}

// ---------------------------------------------------------------- answers

void SuiviView::showEmptyAnswer()
{
    // The wait indicator goes with the screen.
    wait(false);
    MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur Serveur"),
                     QStringLiteral("Une erreur est survenue sur le serveur. Consultez les logs AppServer."));
    // Pops only when this view is the one in front; otherwise the navigator would close another
    // screen.
    if (ui::Navigator *nav = navigator(); nav && nav->activeView() == this)
        nav->popView();
}

QString SuiviView::withW(const QString &program)
{
    // The suffix is looked for anywhere in the name and in either case: "clt_maj" becomes
    // "clt_maj.w", while "clt_maj.W" is returned as it is. An empty name gives ".w".
    if (program.contains(QLatin1String(".w"), Qt::CaseInsensitive))
        return program;
    return program + QStringLiteral(".w");
}

void SuiviView::onGetSuiviResult(const amf::Ptr<Serveur_Suivi_Content> &content)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Done before the answer is examined, so the search input shows the restriction of the request
    // even when the answer is empty or ends the session.
    if (suiviConfig)
        m_search->setText(suiviConfig->restrict);

    // An answer counts as empty when it is null or when none of these parts is present. The texts
    // are tested for null, not for emptiness, so an answer that brings just an empty title is
    // still taken.
    if (!content
        || (!content->Modele() && !content->requetes && content->titre.isNull() && !content->donnees && !content->etats
            && !content->Trimm() && content->programme.isNull() && content->programmeRecherche.isNull()
            && content->type.isNull())) {
        showEmptyAnswer();
        return;
    }
    m_listenPinch = true;
    // Must come before the titles are set below, because ending the wait puts the noted title back
    // and would overwrite them.
    wait(false);
    if (ctx->hasDisconnected(content->commandes, this))
        return;

    const auto model = content->Modele();
    const auto trimm = content->Trimm();
    sProg = suiviConfig ? suiviConfig->sProg : QString();
    // The model the server answered with wins over the one requested. Later treatments and forms
    // send this value as the list's model.
    sMod = model ? model->modeleId : (suiviConfig ? suiviConfig->sMod : QString());
    const bool isSuivi = suiviConfig && suiviConfig->sType == QLatin1String("suivi");
    if (!isSuivi)
        setViewMenuItems({m_menuNew});

    // A model can be found unavailable only on a "suivi" list whose answer brings a list of
    // models. Other lists skip the check, while an empty list of models makes the check fail.
    bool available = true;
    if (isSuivi && trimm && trimm->modeles) {
        available = false;
        for (const amf::Value &v : trimm->modeles->dense) {
            const auto m = RemoteObjectFactory::serveur_trimm_item(v);
            if (m && m->cle == sMod) {
                available = true;
                break;
            }
        }
    }
    // From here sProg carries the suffix, as the comparison with NOTIFICATION_SPROG and the
    // treatment requests use it. suiviConfig->sProg keeps the name as requested.
    sProg = withW(sProg);

    if (m_opening == Opening::Menu)
        setTitle(m_menuEntry.mentitre);
    // Null and empty differ here: a null title clears the bar, even of the menu title just set,
    // while an empty one leaves the present title alone. A filled one replaces it.
    if (content->titre.isNull() || !content->titre.isEmpty())
        setTitle(content->titre.isNull() ? QStringLiteral("") : content->titre);

    suiviContent = content;
    ctx->setCurrentSuiviContent(content);
    // The input now shows the request's restriction, which the server has
    // applied to these rows: no local filter stays over them.
    applyFilterText(QString());
    titleRequest = content->libelleRequete;
    m_labelRequest->setText(titleRequest);
    m_labelRequest->setVisible(!titleRequest.isEmpty());

    // The cells of the rows follow the answer they are drawn from.
    if (available) {
        m_tables.content = content;
        showRows();
    } else {
        // The tables and rows are not updated for a model that cannot be used. The model menu
        // opens instead, and its choice comes back through onTrtItemClick as "mdl".
        onMenuItemClick(QStringLiteral("mdl"));
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Mod\u00e8le indisponible"),
                         QStringLiteral("Le mod\u00e8le d'affichage s\u00e9lectionn\u00e9 est indisponible. "
                                        "Choisissez-en un autre."));
        setTitle(QStringLiteral("Pas de mod\u00e8le"));
    }

    // The rows come ordered and filtered (showRows).
    selectProcessedRow();

    // These entries name the programs and rights the row popup depends on: without "topen" it
    // offers neither opening nor deletion. An answer without menus leaves the values from an
    // earlier answer in force.
    if (trimm && trimm->menus) {
        for (const amf::Value &v : trimm->menus->dense) {
            const auto menu = RemoteObjectFactory::serveur_trimm_item(v);
            if (!menu)
                continue;
            if (menu->cle == QLatin1String("topen")) {
                ficheOpenSProg = menu->programme;
            } else if (menu->cle == QLatin1String("tnew")) {
                isNewEnabled = true;
                ficheNewSProg = menu->programme;
            } else if (menu->cle == QLatin1String("tdel")) {
                isDeleteEnabled = true;
            }
        }
    }
    m_menuNew->setEnabled(isNewEnabled);

    if (isF4)
        openSearchState();

    m_tables.addColumnColours(*content);
    if (model)
        m_tables.buildBlocks(*content);
    // Colours and blocks were rebuilt after the rows were handed over, so the list must drop what
    // it had laid out from the former tables.
    m_list->invalidateRows();

    ctx->saveConfig();
    askRowMissions();
    emit contentShown();
}

// ---------------------------------------------------------------- row actions

QString SuiviView::dateToString(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Translates an item's type into the type sent with a treatment: "T" and "TM" both become "TRT",
// and an unknown type becomes "INCONNU" rather than stopping the request. "RPT" matters again in
// onTraitementResult, which confirms a print.
QString SuiviView::traitementType(const QString &itemType)
{
    if (itemType == QLatin1String("P"))
        return QStringLiteral("RPT");
    if (itemType == QLatin1String("T") || itemType == QLatin1String("TM"))
        return QStringLiteral("TRT");
    if (itemType == QLatin1String("F"))
        return QStringLiteral("F2");
    if (itemType == QLatin1String("DEL"))
        return QStringLiteral("DEL");
    return QStringLiteral("INCONNU");
}

bool SuiviView::hasLabel(const QString &libelle)
{
    return !libelle.trimmed().isEmpty();
}

// The condition is a comma-separated list. A "0" anywhere refuses, "-1", "-2" and blanks ask for
// nothing, and each other code must be among the row's codes. With codes "3" and "7", "3,-1"
// passes, "3,5" fails for want of 5, and "3,0" fails at once. An empty condition passes.
bool SuiviView::conditionAllows(const QString &condition, const QStringList &codes)
{
    const QStringList parts = condition.split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (part == QLatin1String("0"))
            return false;
    }
    for (const QString &part : parts) {
        if (part == QLatin1String("-1") || part == QLatin1String("-2") || part.isEmpty())
            continue;
        if (!codes.contains(part))
            return false;
    }
    return true;
}

void SuiviView::sortByLibelle(const amf::Ptr<amf::Array> &items)
{
    if (!items)
        return;
    // Sorts the answer's own array in place, so the order lasts and sorting again at the next tap
    // changes nothing. Being stable, it keeps entries with equal labels in their given order;
    // entries that are not items compare as an empty label and come first.
    std::stable_sort(items->dense.begin(), items->dense.end(), [](const amf::Value &a, const amf::Value &b) {
        const auto ia = RemoteObjectFactory::serveur_trimm_item(a);
        const auto ib = RemoteObjectFactory::serveur_trimm_item(b);
        return (ia ? ia->libelle() : QString()) < (ib ? ib->libelle() : QString());
    });
}

QList<TraitementEntry> SuiviView::rowEntries(const SuiviRow &row)
{
    QList<TraitementEntry> entries;
    const QString trt = row.trt();
    const QStringList codes = trt.isNull() ? QStringList() : trt.split(QLatin1Char(','));
    const auto trimm = suiviContent ? suiviContent->Trimm() : nullptr;
    if (trimm) {
        sortByLibelle(trimm->traitements);
        sortByLibelle(trimm->impressions);
        sortByLibelle(trimm->f2);
    }
    const bool notifications = suiviContent && suiviContent->programme == NOTIFICATION_SPROG;

    if (notifications && row.cell(4) == QLatin1String("OK")) {
        entries.append(entry(QStringLiteral("Ouvrir"), Ressources::icon_open, QStringLiteral("trt"),
                             item(QStringLiteral("trt"), kNotificationKey)));
        // The label "mail" is not shown: the popup displays "Email". It is how
        // doTraitementSpecifNotifications tells this entry from the opening one, as both carry the
        // same key.
        entries.append(entry(QStringLiteral("Email"), Ressources::icon_mail, QStringLiteral("trt"),
                             item(QStringLiteral("trt"), kNotificationKey, QStringLiteral("mail"))));
    }
    if (!ficheOpenSProg.isEmpty()) {
        entries.append(entry(QStringLiteral("Ouvrir"), Ressources::icon_open, QStringLiteral("open")));
        // Deletion is offered only along with opening, so a list without an opening program has no
        // delete entry even when "tdel" was received.
        if (isDeleteEnabled)
            entries.append(entry(QStringLiteral("Supprimer"), Ressources::icon_delete, QStringLiteral("delete")));
    }
    // Adds the items that have a visible label and, when checked is set, whose condition the row's
    // codes satisfy. The item travels in the entry, so the choice comes back with its key and
    // type.
    auto addItems = [&](const amf::ArrayPtr &items, const QString &type, const ui::Picture &icon, bool checked) {
        if (!items)
            return;
        for (const amf::Value &v : items->dense) {
            const auto i = RemoteObjectFactory::serveur_trimm_item(v);
            if (!i || !hasLabel(i->libelle()) || (checked && !conditionAllows(i->condition, codes)))
                continue;
            entries.append(entry(i->libelle(), icon, type, i));
        }
    };
    // The order of these blocks is the order of the popup. Notification lists leave out the
    // ordinary treatments, and the f2 items are added without looking at their condition.
    if (trimm && !notifications)
        addItems(trimm->traitements, QStringLiteral("trt"), Ressources::icon_trt, true);
    if (const auto scan = scanEntry(row))
        entries.append(*scan);
    if (trimm) {
        addItems(trimm->impressions, QStringLiteral("prn"), Ressources::icon_print, true);
        addItems(trimm->f2, QStringLiteral("f2"), Ressources::icon_f2, false);
    }
    return entries;
}

void SuiviView::onItemClick(int row)
{
    // The row is kept as a value, so the popup's choice, or the return of a lookup, acts on the
    // row that was tapped and not on a position that may have moved.
    currentData = shownRowAt(row);
    currentRecid = currentData.recid();
    if (isF4) {
        if (ui::Navigator *nav = navigator())
            nav->popView();
        return;
    }
    auto *popup = new TraitementList;
    popup->setObjectName(QStringLiteral("fonctionsPopup"));
    connect(popup, &TraitementList::itemClick, this, &SuiviView::onTrtItemClick);
    popup->show(this, rowEntries(currentData), QStringLiteral("Fonctions"));
}

void SuiviView::selectProcessedRow()
{
    const int n = m_filterModel->rowCount();
    if (n == 0 || _selectedIndexEnreg < 0)
        return;
    // The noted position is used only when the row had neither id nor key. When it had one, the
    // row is looked for again: a row noted at 12 and now found at 9 is selected at 9, and a row
    // that is gone selects nothing.
    int row = _selectedIndexEnreg;
    if (!m_processedRecid.isEmpty() || !m_processedKey.isEmpty()) {
        // Both, else the record id, else the key: a form may hand back the
        // row under another id or key.
        auto find = [&](bool byRecid, bool byKey) {
            for (int i = 0; i < n; ++i) {
                const SuiviRow r = shownRowAt(i);
                // A criterion that is asked for but has no noted value never matches. Without that
                // test, an empty noted id would select the first row that has no id.
                if ((!byRecid || (!m_processedRecid.isEmpty() && r.recid() == m_processedRecid))
                    && (!byKey || (!m_processedKey.isEmpty() && r.cleChamps() == m_processedKey)))
                    return i;
            }
            return -1;
        };
        row = find(true, true);
        if (row < 0)
            row = find(true, false);
        if (row < 0)
            row = find(false, true);
    }
    if (row >= 0 && row < n)
        m_list->setCurrentIndex(m_filterModel->index(row, 0));
}

void SuiviView::onTrtItemClick(const TraitementEntry &e, int)
{
    // The position, id and key are noted before the action starts, because the answer may replace
    // or reorder the rows. selectProcessedRow reads them when the content is shown again.
    const QModelIndex current = m_list->currentIndex();
    _selectedIndexEnreg = current.isValid() ? current.row() : -1;
    const SuiviRow processed = current.isValid() ? shownRowAt(current.row()) : SuiviRow();
    m_processedRecid = processed.recid();
    m_processedKey = processed.cleChamps();
    const auto trt = e.trt.value<amf::Ptr<Serveur_TRIMM_Item>>();
    if (e.type == QLatin1String("open")) {
        openFiche(currentRecid);
    } else if (e.type == QLatin1String("delete")) {
        confirmDelete();
    } else if (e.type == QLatin1String("trt")) {
        doTraitement(trt, e.isMenu);
    } else if (e.type == QLatin1String("prn") || e.type == QLatin1String("f2")) {
        doTraitement(trt);
    } else if (e.type == QLatin1String("flash")) {
        scanRow(currentRecid);
    } else if (e.type == QLatin1String("req") || e.type == QLatin1String("mdl")) {
        onListMenuChoice(e);
    }
}

void SuiviView::confirmDelete()
{
    auto command = RemoteObjectFactory::serveur_command_content();
    command->mesType = QStringLiteral("Q");
    command->mesTitre = QStringLiteral("Suppression");
    command->mesContenu = QStringLiteral("Confirmez vous la suppression de l'enregistrement s\u00e9lectionn\u00e9 ?");
    command->mesCallbackButtons = MessageManager::RESPONSE_YES;
    // The answer comes when the user taps, by which time the view may be gone; the guarded pointer
    // turns null in that case and the deletion is not sent.
    QPointer<SuiviView> self(this);
    (new MessageManager(this))->show(command, [self](const QVariant &answer, const QVariant &) {
        if (!self || answer.toInt() != MessageManager::RESPONSE_YES)
            return;
        // This item has no key, as the type alone tells the server what to do. doTraitement is
        // called without the list menu flag, so the request carries the tapped row.
        auto del = RemoteObjectFactory::serveur_trimm_item();
        del->type = QStringLiteral("DEL");
        del->condition = QStringLiteral("-1");
        self->doTraitement(del);
        // A negative position makes selectProcessedRow return at once, which overrides what
        // onTrtItemClick noted before the question was asked.
        self->_selectedIndexEnreg = -1;
        // The deleted row keeps no highlight, whatever the answer shows.
        self->m_list->selectionModel()->clear();
    });
}

void SuiviView::doTraitement(const amf::Ptr<Serveur_TRIMM_Item> &trt, bool fromListMenu)
{
    if (!trt)
        return;
    wait(true);
    // Notification rows do not go through the treatment request. Their address is fetched
    // separately, so the wait ends here without holding the screen until that address arrives.
    if (sProg == NOTIFICATION_SPROG) {
        doTraitementSpecifNotifications(trt);
        wait(false);
        return;
    }
    auto request = RemoteObjectFactory::client_suivi_traitement();
    request->valeur = trt->cle;
    request->suiviProg = sProg;
    request->suiviModel = sMod;
    request->type = traitementType(trt->type);
    request->dateSuivi = dateToString(QDate::currentDate());
    request->etat = QStringLiteral("ouverture");
    // Remembered until the view is in front again, where returnPath uses it to put this list's
    // request back and then clears it.
    if (trt->type == QLatin1String("F"))
        isFromF2 = true;

    // The rows sent depend on where the action came from: the tapped row for a row action, the
    // shown rows for a list menu item with condition "0", and none for other list menu items.
    QList<SuiviRow> rows;
    if (!fromListMenu) {
        if (!currentData.isNull())
            rows.append(currentData);
    } else if (trt->condition == QLatin1String("0")) {
        rows = shownRows();
    }
    if (!request->enregistrements)
        request->enregistrements = amf::makeList();
    int ligne = 0;
    for (const SuiviRow &r : std::as_const(rows)) {
        auto grid = RemoteObjectFactory::client_enregistrement_grid();
        grid->recid = r.recid();
        grid->cle = r.cleChamps();
        // Lines are numbered from 1 in the order of the rows: three rows give 1, 2 and 3.
        grid->ligne = ++ligne;
        grid->mode = QStringLiteral("E");
        request->enregistrements->dense.append(amf::Value(grid));
    }

    // The answer may open a screen over this one, so the view must stay alive beneath it.
    // onActivated goes back to Auto.
    setDestructionPolicy(ui::DestructionPolicy::Never);
    installFaultHandler();
    AMFProxy::instance()->suivi_Traitement(
        request,
        AMFProxy::TraitementCallback(this, [this](const amf::Ptr<Serveur_Reponse> &answer,
                                                  const amf::Ptr<Client_Suivi_Traitement> &req) {
            onTraitementResult(answer, req);
        }),
        true);
}

void SuiviView::onTraitementResult(const amf::Ptr<Serveur_Reponse> &answer,
                                   const amf::Ptr<Client_Suivi_Traitement> &request)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Ends the wait before anything can return or push a screen, so that no path leaves the list
    // disabled.
    wait(false);
    if (!answer)
        return;
    if (ctx->hasDisconnected(answer->commandes, this))
        return;
    bool opened = false;
    if (answer->commandes) {
        // The commands are carried out in the order received, and one answer may hold several.
        // Those of a type not handled below are passed over.
        for (const amf::Value &v : answer->commandes->dense) {
            const auto command = RemoteObjectFactory::serveur_command_content(v);
            if (!command)
                continue;
            const QString &type = command->type;
            if (type == QLatin1String("fenetre")) {
                // The request is handed to the form further down under "trt", so the execution key
                // must be put on it before that.
                if (request)
                    request->cleExec = command->exeCle;
                // A model already known for this document takes precedence over the one the
                // command names, which is used when none is known.
                const QString known = ctx->getModelForDocument(command->fenProg);
                auto config = RemoteObjectFactory::client_fiche_config();
                config->programme = command->fenProg;
                config->modele = known.isEmpty() ? command->fenMod : known;
                config->etat = command->fenEtat;
                config->recid = command->fenRecId;
                config->dateSuivi = dateToString(QDate::currentDate());
                config->suivi = sProg;
                QVariantMap open;
                open.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
                open.insert(QStringLiteral("isRecherche"), false);
                if (request)
                    open.insert(QStringLiteral("trt"), QVariant::fromValue(request));
                open.insert(QStringLiteral("parentSProg"), suiviConfig ? suiviConfig->sProg : QString());
                open.insert(QStringLiteral("parentSMod"), sMod);
                // The callback is handed to the form and can be called after this view is gone, so
                // it holds a guarded pointer rather than this.
                QPointer<SuiviView> self(this);
                open.insert(QStringLiteral("updateCallBack"),
                            QVariant::fromValue(SuiviUpdateCallback(
                                [self](const amf::Ptr<Serveur_Suivi_Content> &c, bool recherche) {
                                    if (self)
                                        self->updateData(c, recherche);
                                })));
                setDestructionPolicy(ui::DestructionPolicy::Never);
                _alreadyAdded = false;
                pushFicheView(open);
                opened = true;
            } else if (type == QLatin1String("suivi")) {
                auto child = RemoteObjectFactory::client_suivi_config();
                child->sProg = command->fenProg;
                child->sMod = command->fenMod;
                child->sParametres = command->mesContenu;
                child->sType = QStringLiteral("suivi");
                // Makes the new view classify itself as a child in requestFromData, so it uses
                // this request and not one remembered for the same program.
                child->sSuiviFrom = QStringLiteral("F2");
                child->maxRows = MAX_ROWS;
                child->crcStructure = QStringLiteral("");
                child->crcTrimm = QStringLiteral("");
                child->crcRequete = QStringLiteral("");
                child->restrict = QStringLiteral("");
                setDestructionPolicy(ui::DestructionPolicy::Never);
                if (ui::Navigator *nav = navigator())
                    nav->pushView<SuiviView>(QVariant::fromValue(child), QVariant::fromValue(QPointer<QObject>(this)));
                opened = true;
            } else if (type == QLatin1String("navigate")) {
                openWebAddress(command->fenProg, this);
            } else if (type == QLatin1String("navigateCrypted")) {
                QPointer<SuiviView> self(this);
                AMFProxy::instance()->getCryptedImage(command->fenMod, command->fenProg,
                                                      AMFProxy::TextCallback(this, [self](const QString &address) {
                                                          if (self)
                                                              openWebAddress(address, self);
                                                      }));
            }
        }
    }
    // Printing has no visible result of its own, hence the confirmation. It is left out when a
    // form or a list was opened, but a "navigate" command does not count as an opening.
    if (request && request->type == QLatin1String("RPT") && !opened)
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_INFO, QStringLiteral("Impression lanc\u00e9e"),
                         QStringLiteral("La demande d'impression a bien \u00e9t\u00e9 prise en compte."));
}

// Returns the address to open, or an empty one with the reason in refusal. Callers decide by
// refusal, which is cleared first so that an earlier text cannot pass for a new reason.
QUrl SuiviView::webAddress(const QString &address, QString *refusal)
{
    refusal->clear();
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        *refusal = QStringLiteral("Le serveur n'a donn\u00e9 aucune adresse \u00e0 ouvrir.");
        return {};
    }
    // Characters an address must not hold as they are (blanks, accented
    // letters, "|", quotes) are percent-encoded; escapes already there stay.
    const QUrl url(text, QUrl::TolerantMode);
    // The scheme is checked before validity so that the message names the real obstacle: no
    // scheme, then a scheme other than http or https, then an address that is malformed or has no
    // host. "file:" thus gets the second message and "http:" alone the third.
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty()) {
        *refusal = QStringLiteral("Adresse refus\u00e9e, sans http: ni https: au d\u00e9but :\n") + text;
    } else if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        *refusal = QStringLiteral("Adresse refus\u00e9e : les adresses \u00ab %1: \u00bb ne s'ouvrent pas depuis "
                                  "une liste, seules les adresses http: et https: s'ouvrent.\n")
                       .arg(scheme)
            + text;
    } else if (!url.isValid() || url.host().isEmpty()) {
        // A web address names the machine it is on.
        *refusal = QStringLiteral("Adresse illisible :\n") + text;
    }
    return refusal->isEmpty() ? url : QUrl();
}

bool SuiviView::openWebAddress(const QString &address, QWidget *parent)
{
    QString refusal;
    const QUrl url = webAddress(address, &refusal);
    // Returns what the desktop answered to the request to open. A refused address is never handed
    // to the desktop: the reason is shown and false is returned.
    if (refusal.isEmpty())
        return QDesktopServices::openUrl(url);
    MessageBox::show(parent, MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Lien non ouvert"), refusal);
    return false;
}

QString SuiviView::notificationMailLink(const SuiviRow &row, const QString &address)
{
    QString when = row.cell(0);
    const qsizetype feed = when.indexOf(QLatin1Char('\n'));
    // Only the first line break is replaced, so a cell holding "A" and "B" on two lines reads "A à
    // B" in the body.
    if (feed >= 0)
        when.replace(feed, 1, QStringLiteral(" \u00e0 "));
    const QString subject = QStringLiteral("Edition de TRELMO TMS Pivra");
    const QString body = QStringLiteral("Edit\u00e9 le ") + when + QStringLiteral("\n\n") + row.cell(2)
        + QStringLiteral("\n\nVoici le lien de l'\u00e9dition :\n\n") + address
        + QStringLiteral("\n\nNB : Le lien ci-dessus restera fonctionnel pour une dur\u00e9e de 1 mois.\n\n");
    // Subject and body are encoded separately, so a "&" or a line break inside the address cannot
    // be read as the start of another field. The link names no recipient, which leaves that to the
    // user.
    return QStringLiteral("mailto:?subject=") + SuiviItemRenderer::encodeURIComponent(subject) + QStringLiteral("&body=")
        + SuiviItemRenderer::encodeURIComponent(body);
}

void SuiviView::doTraitementSpecifNotifications(const amf::Ptr<Serveur_TRIMM_Item> &trt)
{
    if (trt->cle != kNotificationKey)
        return;
    const QString files = currentData.cell(12);
    // Goes on with exactly one file. An empty cell, or several names separated by commas, ends the
    // action without a message.
    if (files.isEmpty() || files.contains(QLatin1Char(',')))
        return;
    const bool mail = trt->libelle() == QLatin1String("mail");
    // A copy, because another tap can change currentData before the address arrives, and the mail
    // must describe the row it was asked for.
    const SuiviRow row = currentData;
    QPointer<SuiviView> self(this);
    AMFProxy::instance()->getCryptedUrl(
        row.cell(6), files, AMFProxy::TextCallback(this, [self, mail, row](const QString &address) {
            if (!self)
                return;
            // Opening goes through the checks of webAddress. The mail link is already
            // percent-encoded, so it is read with fromEncoded, which keeps its escapes as they
            // are.
            if (!mail)
                openWebAddress(address, self);
            else
                QDesktopServices::openUrl(QUrl::fromEncoded(notificationMailLink(row, address).toLatin1()));
        }));
}

void SuiviView::openFiche(const QString &recid)
{
    QString model = TrelmoMobiliteContext::instance()->getModelForDocument(ficheOpenSProg);
    // With no model known for the document, an empty text is sent in place of a null one.
    if (model.isNull())
        model = QStringLiteral("");
    openFicheForm(ficheOpenSProg, model, QStringLiteral("M"), recid);
}

void SuiviView::openFicheForm(QString program, QString model, const QString &etat,
                              const QString &recid)
{
    // Customers' list forms always open on the customer update program.
    if (suiviContent && suiviContent->programme == QLatin1String("clt_sv")) {
        // Replaces both the program and the model passed in, whatever the caller worked out; the
        // state and record id are kept.
        program = QStringLiteral("clt_maj.w");
        model = QStringLiteral("MOB");
    }
    auto config = RemoteObjectFactory::client_fiche_config();
    config->programme = program;
    config->modele = model;
    config->etat = etat;
    config->recid = recid;
    QVariantMap open;
    open.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
    open.insert(QStringLiteral("isRecherche"), false);
    open.insert(QStringLiteral("parentSProg"), suiviConfig ? suiviConfig->sProg : QString());
    open.insert(QStringLiteral("parentSMod"), sMod);
    // Set before the push, so that this view is kept while the form covers it and can take the
    // return in returnPath.
    setDestructionPolicy(ui::DestructionPolicy::Never);
    _alreadyAdded = false;
    pushFicheView(open);
}

void SuiviView::pushFicheView(const QVariant &ficheOpenRequest)
{
    ScreenTargets::push(navigator(), ScreenTargets::FicheView, ficheOpenRequest);
}

QVariant SuiviView::createReturnObject()
{
    // Hands back a row only in lookup mode and only once one was tapped. Leaving the lookup by the
    // back button without a tap returns an invalid variant, which the opener can tell from a
    // choice.
    if (isF4 && !currentData.isNull())
        return QVariant::fromValue(currentData);
    return {};
}
