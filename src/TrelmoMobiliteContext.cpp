/*
 * Keeps the state of one user session in a single object: the tables login fills, the list
 * settings, the scanning configuration, the menu and the services that depend on them. onConnect
 * drives it: it empties the previous tables, fills them from the server's answer and then applies
 * what the device has stored, in an order the later steps rely on. Between logins, screens read
 * and save list configurations through the suivi tables. The static handlers for keys, resizes and
 * server commands work on the same object or on the popup slot.
 */
#include "TrelmoMobiliteContext.h"

#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/SessionIdentity.h"
#include "frontal/WaitDialog.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/User.h"
#include "components/MessageBox.h"
#include "model/FlashageConfiguration.h"
#include "model/MissionEnvironment.h"
#include "model/MissionPoolManager.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Object.h"
#include "platform/credentials/DeferredCredentialStore.h"
#include "platform/credentials/KeychainModule.h"
#include "platform/modules/OnDemand.h"
#include "platform/ui/FirstFrame.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ScreenDensity.h"
#include "services/utilities/GPSManager.h"
#include "services/utilities/MessageManager.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/TrelmoLocalisation.h"
#include "services/utilities/XMLTools.h"
#include "services/utilities/ZunoPopupManager.h"
#include "frontal/RemoteClassRegistry.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Made by instance() and reset when the application object goes. isNewPlatForm() reads it
// directly, so asking that question does not create a context.
TrelmoMobiliteContext *g_instance = nullptr;

QString upper(const QString &s)
{
    return s.toUpper();
}

// The text pairs of a collection, each re-typed to the edition's family;
// items that are no pair, and pairs without key, are skipped.
template<class F>
void forEachPair(const amf::ArrayPtr &list, F &&f)
{
    // A null list is treated as an empty one, so callers can pass optional members of an answer
    // unchecked.
    if (!list)
        return;
    for (const amf::Value &v : list->dense) {
        const auto p = RemoteObjectFactory::pair(v);
        // Only a null key is skipped; a key that is empty but not null still reaches the callback.
        if (!p || p->cle.isNull())
            continue;
        f(*p);
    }
}

// Members whose value is not text are dropped, and of two members with the same key the later one
// wins.
QHash<QString, QString> textMap(const QList<QPair<QString, amf::Value>> &members)
{
    QHash<QString, QString> out;
    for (const auto &[key, value] : members) {
        if (value.isString())
            out.insert(key, value.toString());
    }
    return out;
}

// Reads a map from either form it may have, the named part of an array or the extra members of an
// object. Any other value, null included, gives an empty map.
QHash<QString, amf::Value> valueMap(const amf::Value &v)
{
    QHash<QString, amf::Value> out;
    if (const auto a = v.toArray()) {
        for (const auto &[key, value] : a->associative)
            out.insert(key, value);
    } else if (const auto o = v.toObject()) {
        for (const auto &[key, value] : o->extras())
            out.insert(key, value);
    }
    return out;
}

QHash<QString, QString> stringMap(const amf::Value &v)
{
    QHash<QString, QString> out;
    const QHash<QString, amf::Value> values = valueMap(v);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    }
    return out;
}

// Stored as an associative array, the form the device stores keep maps in.
amf::Value toStored(const QHash<QString, amf::Value> &map)
{
    // valueMap() reads this form back. The entries follow the hash and so have no fixed order.
    auto a = amf::makeArray();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        a->associative.append({it.key(), it.value()});
    return amf::Value(a);
}

amf::Value toStored(const QHash<QString, QString> &map)
{
    auto a = amf::makeArray();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        a->associative.append({it.key(), amf::Value(it.value())});
    return amf::Value(a);
}

// A position goes to the server with sendCommand; the position service only
// learns whether it was answered.
GPSManager::Sender usualSender()
{
    // Both outcomes report to done, so the position service learns of a failure as well as of an
    // answer.
    return [](const QList<amf::Ptr<Pair>> &pairs, const GPSManager::Done &done) {
        AMFProxy::instance()->sendCommand(
            pairs, [done](const amf::Ptr<Serveur_Reponse> &) { done(true); },
            [done](const remoting::Fault &) { done(false); });
    };
}

} // namespace

TrelmoMobiliteContext *TrelmoMobiliteContext::instance()
{
    if (!g_instance) {
        g_instance = new TrelmoMobiliteContext;
        // Gone with the application object, before Qt tears down.
        qAddPostRoutine([] {
            delete g_instance;
            // Cleared after the delete, so isNewPlatForm() finds no context afterwards instead of
            // a dangling pointer.
            g_instance = nullptr;
        });
    }
    return g_instance;
}

TrelmoMobiliteContext::TrelmoMobiliteContext()
    : platForm(Platform::defaultRoot())
{
    // In the order the session relies on: tables, scanning settings, tiles,
    // platform, position service, texts.
    suiviFiltres.clear();
    suiviModele.clear();
    suiviRequete.clear();
    _dicoSuiviContent.clear();
    _dicoSuiviConfig.clear();
    FlashageConfig = new FlashageConfiguration(this);
    // Takes FlashageConfig, which therefore has to be made first.
    MissionsPool = new MissionPoolManager(FlashageConfig, this);
    menuCarousel.clear();
    gpsManager = new GPSManager(this);
    gpsManager->setSender(usualSender());
    // Scans take the device's place and the configured events.
    MissionEnvironment::setPosition([this] { return std::make_pair(gpsManager->Latitude(), gpsManager->Longitude()); });
    MissionEnvironment::setDistance([this](double latitude, double longitude) {
        return gpsManager->getDistanceM(latitude, longitude);
    });
    MissionEnvironment::setAnomalies([this] { return FlashageConfig->AnomalieList; });
    localisation = new TrelmoLocalisation;
    // The keychain loads once the login screen has been drawn.
    m_credentials = new credentials::DeferredCredentialStore(
        [this]() -> credentials::CredentialStore * {
            auto *keychain = modules::OnDemand::get<credentials::KeychainModule>();
            // Without the keychain module the deferred store is handed null.
            return keychain ? keychain->createStore(QStringLiteral("TrelmoMobilite"), this) : nullptr;
        },
        ui::FirstFrame::whenDrawn, this);
    // A popup shown again (the one wait indicator) starts from its new size.
    QObject::connect(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved, this, [this] {
        m_scaledPopup = nullptr;
        m_scaleReferences.clear();
    });
}

TrelmoMobiliteContext::~TrelmoMobiliteContext()
{
    // The three callbacks capture this object and are held by MissionEnvironment; left in place,
    // they would be called on a context that is gone.
    MissionEnvironment::setPosition(nullptr);
    MissionEnvironment::setDistance(nullptr);
    MissionEnvironment::setAnomalies(nullptr);
    // Made without a parent, unlike the services that were given this object as theirs, so it is
    // deleted by hand.
    delete localisation;
    // Once shown, the indicator belongs to the window it was shown on.
    if (m_waitDialog && !m_waitDialog->parent())
        delete m_waitDialog.data();
}

void TrelmoMobiliteContext::setCredentialStore(credentials::CredentialStore *store)
{
    // Setting the store already in use must do nothing, or the delete below would destroy the
    // object about to be kept.
    if (store == m_credentials)
        return;
    delete m_credentials;
    // The context takes ownership. Null is accepted and leaves it without a store.
    m_credentials = store;
    if (m_credentials)
        m_credentials->setParent(this);
}

bool TrelmoMobiliteContext::isNewPlatForm()
{
    const TrelmoMobiliteContext *c = g_instance;
    // Without a context the answer is true; only a root platform equal to DNS_LYON gives false.
    return !c || c->rootPlatform != Platform::DNS_LYON();
}

store::LocalStore *TrelmoMobiliteContext::deviceStore(const QString &name)
{
    return MobileSharedObject::stores()->open(name);
}

// ---------------------------------------------------------------- list settings

void TrelmoMobiliteContext::setCurrentSuiviConfig(const amf::Ptr<Client_Suivi_Config> &config)
{
    m_currentSuiviConfig = config;
}

amf::Ptr<Serveur_Suivi_Content> TrelmoMobiliteContext::currentSuiviContent() const
{
    if (m_currentSuiviConfig) {
        // A programme with no entry yields null here and falls through to the single content.
        if (auto c = _dicoSuiviContent.value(m_currentSuiviConfig->sProg))
            return c;
    }
    return m_singleSuiviContent;
}

void TrelmoMobiliteContext::setCurrentSuiviContent(const amf::Ptr<Serveur_Suivi_Content> &content)
{
    // Mirrors the getter: with a current configuration the content is filed under its programme,
    // otherwise it becomes the single content, which also serves programmes that have none of
    // their own.
    if (m_currentSuiviConfig)
        _dicoSuiviContent.insert(m_currentSuiviConfig->sProg, content);
    else
        m_singleSuiviContent = content;
}

// Makes the configuration of a programme current and returns it. The full name is tried first,
// then the part before the first dot: "Cde.Liste" looks for "cde.liste" and then "cde". If neither
// is known, the current configuration is adapted; with none current the result is null.
amf::Ptr<Client_Suivi_Config> TrelmoMobiliteContext::contextSuiviConfig(const QString &program)
{
    // An empty name only asks for the current configuration and changes nothing.
    if (program.isEmpty())
        return m_currentSuiviConfig;
    const QString prog = program.toLower();
    if (auto c = _dicoSuiviConfig.value(prog)) {
        m_currentSuiviConfig = c;
    } else if (auto c = _dicoSuiviConfig.value(prog.section(QLatin1Char('.'), 0, 0))) {
        m_currentSuiviConfig = c;
    } else if (m_currentSuiviConfig) {
        // The current object is changed in place, so whoever else holds it sees the new programme.
        // A programme with no remembered model or query keeps those of the list shown before.
        if (suiviModele.contains(prog))
            m_currentSuiviConfig->sMod = suiviModele.value(prog);
        if (suiviRequete.contains(prog))
            m_currentSuiviConfig->sParametres = suiviRequete.value(prog);
        m_currentSuiviConfig->sProg = prog;
    }
    return m_currentSuiviConfig;
}

void TrelmoMobiliteContext::saveConfig()
{
    const auto content = currentSuiviContent();
    // Both are needed: the content supplies the key and the configuration the values.
    if (!content || !m_currentSuiviConfig)
        return;
    suiviModele.insert(content->programme, m_currentSuiviConfig->sMod);
    suiviRequete.insert(content->programme, m_currentSuiviConfig->sParametres);
    // The table holds the same object as m_currentSuiviConfig, so later changes to that one show
    // here too. The model and the query above are stored as they are now.
    _dicoSuiviConfig.insert(content->programme, m_currentSuiviConfig);
}

void TrelmoMobiliteContext::updateConfig(const amf::Ptr<Client_Suivi_Config> &config)
{
    if (config && m_currentSuiviConfig) {
        // Only the model and the query are taken over; the current configuration keeps its
        // programme.
        m_currentSuiviConfig->sMod = config->sMod;
        m_currentSuiviConfig->sParametres = config->sParametres;
    }
    // Runs even when nothing was copied, so a null config still saves the current state.
    saveConfig();
}

void TrelmoMobiliteContext::saveConfigOnDevice()
{
    // The client number is part of the store's name, which keeps the settings of different clients
    // on one device apart.
    store::LocalStore *s = deviceStore(QStringLiteral("configContexte_") + numclient);
    s->setValue(QStringLiteral("dicoFiltres"), toStored(suiviFiltres));
    s->setValue(QStringLiteral("dicoModele"), toStored(suiviModele));
    s->setValue(QStringLiteral("dicoRequete"), toStored(suiviRequete));
    s->flush();
}

void TrelmoMobiliteContext::loadConfigOnDevice()
{
    // numclient must be set by now, as it selects the store; onConnect sees to this by calling
    // saveLogin() first.
    store::LocalStore *s = deviceStore(QStringLiteral("configContexte_") + numclient);
    const amf::Value filtres = s->value(QStringLiteral("dicoFiltres"));
    // saveConfigOnDevice() writes all three tables, even empty ones, so a missing filter table
    // means nothing was saved for this client. The tables in memory then stay as they are.
    if (filtres.isNullish())
        return;
    suiviFiltres = valueMap(filtres);
    suiviModele = stringMap(s->value(QStringLiteral("dicoModele")));
    suiviRequete = stringMap(s->value(QStringLiteral("dicoRequete")));
}

void TrelmoMobiliteContext::loadSOContext()
{
    store::LocalStore *s = deviceStore(QStringLiteral("config"));
    // Position settings first; the position service applies its timer rule.
    gpsManager->applyStoredSettings(*s);
    // A missing or non-numeric entry leaves the delay alone. In onConnect this runs after the
    // profile has been read, so the device's own setting wins.
    if (const amf::Value v = s->value(QStringLiteral("DelayBeforeSending")); v.isNumber())
        FlashageConfig->DelayBeforeSending = v.toInt();
}

// ---------------------------------------------------------------- popups and keys

void TrelmoMobiliteContext::waitPopup(QWidget *parent, bool show)
{
    // Made at the first call and reused for later shows.
    if (!m_waitDialog)
        m_waitDialog = new WaitDialog;
    // The indicator counts as shown exactly while the popup slot holds it, so
    // a show after Back removed it shows it again, and a hide never closes a
    // popup that took its place.
    if (show)
        m_waitDialog->display(parent);
    else
        m_waitDialog->dismiss();
}

bool TrelmoMobiliteContext::isWaitPopupShown() const
{
    return m_waitDialog && m_waitDialog->isDisplayed();
}

void TrelmoMobiliteContext::keyDownEvent(ui::KeyDownEvent *event)
{
    if (!event)
        return;
    switch (event->key()) {
    case Qt::Key_Back:
        // Back aimed at what is open over the screen goes no further.
        ZunoPopupManager::backKey(event);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        ZunoPopupManager::centerPopup();
        break;
    default:
        break;
    }
}

// Scales the open popup when its view changes height. With a popup added at height 800, a resize
// to 400 gives 0.5, and a further one to 600 gives 600 / 800 = 0.75, not 600 / 400. The density
// ratio is multiplied in.
void TrelmoMobiliteContext::resizedScreen(const QSize &oldSize, QWidget *view)
{
    QWidget *popup = ZunoPopupManager::currentPopup();
    // An old height of 0 or less cannot serve as a reference, since it ends up as the divisor
    // below.
    if (!view || !popup || oldSize.height() <= 0)
        return;
    // The slot scales from the popup's height when it was added, so the
    // factor is taken against the view's height at that moment: the height
    // before the first resize seen since.
    TrelmoMobiliteContext *ctx = instance();
    // Heights noted for another popup say nothing about this one, so a change of popup starts the
    // list afresh.
    if (ctx->m_scaledPopup != popup) {
        ctx->m_scaledPopup = popup;
        ctx->m_scaleReferences.clear();
    }
    int reference = 0;
    // Walks backwards because removeAt() shifts the entries behind the removed one. Entries whose
    // widget is gone are dropped on the way.
    for (qsizetype i = ctx->m_scaleReferences.size() - 1; i >= 0; --i) {
        const auto &[widget, height] = ctx->m_scaleReferences.at(i);
        if (!widget)
            ctx->m_scaleReferences.removeAt(i);
        else if (widget == view)
            reference = height;
    }
    if (reference <= 0) {
        // First resize of this view since the popup opened: the height before it is kept and used
        // for the later ones.
        reference = oldSize.height();
        ctx->m_scaleReferences.append({view, reference});
    }
    ZunoPopupManager::scalePopup(double(view->height()) / double(reference) * ui::ScreenDensity::ratio());
}

// Carries out the server's commands in order and returns true once one of them ends the session.
// Messages ahead of that command are shown, and whatever follows it is ignored.
bool TrelmoMobiliteContext::hasDisconnected(const amf::ArrayPtr &commandes, QWidget *view)
{
    if (!commandes)
        return false;
    for (const amf::Value &v : commandes->dense) {
        const auto c = RemoteObjectFactory::serveur_command_content(v);
        if (!c)
            continue;
        if (c->type == QLatin1String("message")) {
            (new MessageManager(view))->show(c);
        } else if (c->type == QLatin1String("deconnect")) {
            // Ended before the message goes up, so the position service is already stopped while
            // the user reads it.
            endSession();
            MessageBox::show(view, QString(), Ressources::IC_ALERT, c->mesTitre, c->mesContenu);
            // A view outside any navigator stays where it is; the caller still gets true.
            if (ui::Navigator *nav = ui::Navigator::of(view))
                nav->popToFirstView();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- labels and models

QString TrelmoMobiliteContext::dynamizeLabel(const QString &text) const
{
    if (text.isNull())
        return text;
    const qsizetype open = text.indexOf(QLatin1String("[%"));
    if (open < 0)
        return text;
    // Starts after the two opening characters. A marker that is not closed leaves the text as it
    // came.
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 2);
    if (close < 0)
        return text;
    // The percent sign is kept as part of the name: "Ref [%cli]" has open = 4 and close = 9, which
    // gives "%cli", looked up as "%CLI".
    const QString name = text.mid(open + 1, close - open - 1);
    const auto it = dynamicLabels.constFind(upper(name));
    // An unknown label leaves the marker visible in the text.
    if (it == dynamicLabels.cend())
        return text;
    QString out = text;
    // Replaces the marker with both brackets, six characters in the example above. Only the first
    // marker is handled; a second one stays.
    out.replace(open, close - open + 1, it.value());
    return out;
}

QString TrelmoMobiliteContext::getModelForDocument(const QString &program, const QString &typeDoc) const
{
    if (program.isNull())
        return QString();
    // A model set for the programme itself comes before the one for the document type. An empty
    // entry counts as none.
    const QString spef = dicoSpefProg.value(upper(program));
    if (!spef.isEmpty())
        return spef;
    // Programme "cde" with type "BL" looks for "CDE-BL". The keys of dicoModels are kept as the
    // server sent them, so only upper-case ones can match. No match gives a null text.
    return dicoModels.value(upper(program + QLatin1Char('-') + typeDoc));
}

// ---------------------------------------------------------------- session

void TrelmoMobiliteContext::endSession()
{
    // Nothing is sent under a session that has ended.
    gpsManager->stop();
    // The session tables are not emptied by this function; onConnect does that at the next login.
    AMFProxy::instance()->deconnexion();
}

void TrelmoMobiliteContext::disconnect(const QString &)
{
    endSession();
}

bool TrelmoMobiliteContext::geolocaliser()
{
    return gpsManager->sendGPSLocation();
}

// Sends one position and passes the server's reply to the caller, by swapping the sender for the
// length of the call.
bool TrelmoMobiliteContext::geolocaliser(AMFProxy::ReponseCallback answered, AMFProxy::FaultHandler failed)
{
    gpsManager->setSender([answered, failed](const QList<amf::Ptr<Pair>> &pairs, const GPSManager::Done &done) {
        AMFProxy::instance()->sendCommand(
            pairs,
            [answered, done](const amf::Ptr<Serveur_Reponse> &reponse) {
                // The position service is told first, so it already knows the outcome when the
                // caller's code runs.
                done(true);
                answered(reponse);
            },
            [failed, done](const remoting::Fault &fault) {
                done(false);
                failed(fault);
            });
    });
    const bool sent = gpsManager->sendGPSLocation();
    // Put back at once, although the reply may still be on its way. The reply handlers hold their
    // own copies of answered, failed and done and do not need the swapped sender any more.
    gpsManager->setSender(usualSender());
    return sent;
}

QString TrelmoMobiliteContext::lastGPSSent() const
{
    return gpsManager->lastSent;
}

// Empties the tables that belong to one login. List settings that saveConfigOnDevice() has not
// written are lost here.
void TrelmoMobiliteContext::purgeDictionaries()
{
    dynamicLabels.clear();
    dicoSpefProg.clear();
    dicoModels.clear();
    _dicoSuiviContent.clear();
    _dicoSuiviConfig.clear();
    suiviFiltres.clear();
    suiviRequete.clear();
    suiviModele.clear();
}

// Unpacks a map of texts from Base64 and AMF 3. No value means the text could not be read as a
// map, while an empty map is a valid result; the caller replaces its table only in the second
// case.
std::optional<QHash<QString, QString>> TrelmoMobiliteContext::decodeConfigModeles(const QString &base64)
{
    if (base64.isEmpty())
        return std::nullopt;
    // With this option a stray character, a line break included, makes the decoding fail instead
    // of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    const std::optional<amf::Value> value = amf::decodeAmf3(decoded.decoded);
    if (!value)
        return std::nullopt;
    std::optional<QHash<QString, QString>> out;
    // A map reaches us as an anonymous object, an associative array or a
    // dictionary, depending on the server's serialiser.
    if (const auto o = value->as<amf::GenericObject>(); o && o->className().isEmpty() && !o->isExternalizable()) {
        out = textMap(o->extraMemberList());
    } else if (const auto a = value->toArray(); a && a->dense.isEmpty()) {
        // An array with numbered items is refused by the test above, as it is a list and not a
        // map.
        out = textMap(a->associative);
    } else if (const auto d = value->toDictionary()) {
        QHash<QString, QString> m;
        for (const auto &[key, v] : d->entries) {
            // Dictionary keys can be values of any type; pairs that are not text on both sides are
            // left out.
            if (key.isString() && v.isString())
                m.insert(key.toString(), v.toString());
        }
        out = m;
    }
    return out;
}

void TrelmoMobiliteContext::saveLogin(const amf::Ptr<Serveur_Connexion_Result> &answer)
{
    const auto user = answer->Utilisateur();
    // An answer without a user clears the code and the profile, so nothing of the previous user
    // remains.
    skprog = user ? upper(user->skProg) : QString();
    version = QStringLiteral("v94");
    // Comes from what the device has stored under "login", not from the server's answer.
    // loadConfigOnDevice() depends on it.
    numclient = deviceStore(QStringLiteral("login"))->value(QStringLiteral("numeroVisuelClient")).toString();
    userCode = user ? user->userId : QString();
    SessionIdentity::setUserCode(userCode);
    SessionIdentity::setNumclient(numclient);
}

void TrelmoMobiliteContext::readProfileStrings(const amf::ArrayPtr &profileStrings)
{
    forEachPair(profileStrings, [this](const Pair &p) {
        if (p.cle == QLatin1String("configModeles")) {
            // Models that cannot be read leave the table as it is, which is empty after the purge
            // in onConnect.
            if (auto models = decodeConfigModeles(p.valeur))
                dicoModels = std::move(*models);
        } else if (p.cle == QLatin1String("configuration")) {
            // Texts as the server wrote them: they are shown and sent back.
            QString error;
            const QVariantMap xml = XMLTools::StrXMLToObject(p.valeur, &error, XMLTools::Leaves::Texts);
            if (!error.isEmpty())
                qWarning().noquote() << "scanning configuration not read:" << error;
            // After a failed parse this goes on with whatever was read; a missing element gives an
            // empty map and nothing is loaded.
            const QVariantMap configuration = xml.value(QStringLiteral("Configuration")).toMap();
            // Looked up with constFind so that an absent module leaves the scanning settings
            // alone, while one that is present but empty is still loaded.
            const auto module = configuration.constFind(QStringLiteral("ModuleColisage"));
            if (module != configuration.cend())
                FlashageConfig->LoadObjectConfiguration(*module);
        }
    });
}

void TrelmoMobiliteContext::prepareMenu(const amf::Ptr<Serveur_Connexion_Result> &answer)
{
    QList<MenuEntry::Item> items;
    const auto menu = answer->Menu();
    if (menu && menu->menus) {
        for (const amf::Value &v : menu->menus->dense) {
            const auto m = RemoteObjectFactory::serveur_menu(v);
            if (!m)
                continue;
            items.append({m->MenuId, m->MenParent, m->MenTitre, m->MenType, m->MenProg, m->MenButton});
        }
    }
    // Runs for an answer without a menu too, so the entries of the previous login are replaced by
    // an empty set.
    menuCollection = MenuEntry::buildMenu(items);
}

// Sets up the session from a login answer. saveLogin() goes first because the client number names
// the device store read further down. The purge comes before any table is filled, or it would wipe
// what this answer brings, and the device's settings come after the server's so that they prevail.
void TrelmoMobiliteContext::onConnect(const amf::Ptr<Serveur_Connexion_Result> &answer)
{
    // Without an answer the previous state stays untouched.
    if (!answer)
        return;
    saveLogin(answer);
    purgeDictionaries();
    menuCarousel.clear();
    readProfileStrings(answer->profileStrings);
    // Keys are stored in upper case, the form dynamizeLabel() looks them up in; of two that differ
    // only in case the later one wins.
    forEachPair(answer->labelsDynamiques, [this](const Pair &p) { dynamicLabels.insert(upper(p.cle), p.valeur); });
    forEachPair(answer->modelesClient, [this](const Pair &p) { dicoSpefProg.insert(upper(p.cle), p.valeur); });
    prepareMenu(answer);
    loadConfigOnDevice();
    loadSOContext();
    // Last: the pool's delay is final once the device's setting is applied.
    MissionsPool->Load();
    // Set once the tables, the menu and the stored settings are in place, so code that finds it
    // true after a first login can use them.
    HasLoggedIn = true;
}
