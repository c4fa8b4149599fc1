#include "platform/amf/Ptr.h"
#include "LoginView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/TrelmoTextInput.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/MessageLabel.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/TrelmoLocalisation.h"
#include "views/AboutPanelView.h"
#include "views/AccueilView.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kPasswordKey = QStringLiteral("password");
const QString kUserSearchError = QStringLiteral("Une erreur s'est produite lors de la recherche de l'utilisateur");

store::LocalStore *loginStore()
{
    return TrelmoMobiliteContext::deviceStore(QStringLiteral("login"));
}

TrelmoTextInput *makeInput(const QString &name, const QString &placeholder)
{
    auto *edit = new TrelmoTextInput;
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(44);
    return edit;
}

} // namespace

LoginView::LoginView(QWidget *parent)
    : ui::View(parent)
{
    setObjectName(QStringLiteral("LoginView"));
    setTitle(QStringLiteral("Connexion"));

    m_titleSkProg = new QLabel(QStringLiteral("Trelmo TMS Mobilité"));
    m_titleSkProg->setObjectName(QStringLiteral("titleSkProg"));
    m_titleSkProg->setAlignment(Qt::AlignCenter);
    m_titleSkProg->setTextFormat(Qt::PlainText);
    QFont titleFont = m_titleSkProg->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_titleSkProg->setFont(titleFont);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("loginLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(Ressources::login_logo.pixmap(QSize(96, 96)));

    m_login = makeInput(QStringLiteral("login"), tr("Utilisateur"));
    m_pwd = makeInput(QStringLiteral("pwd"), tr("Mot de passe"));
    m_pwd->setEchoMode(QLineEdit::Password);
    m_societe = makeInput(QStringLiteral("societe"), tr("Numéro client"));
    m_societe->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    m_login->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);

    m_connectButton = new QPushButton(tr("Se connecter"));
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    m_connectButton->setMinimumHeight(52);
    m_connectButton->setDefault(true);
    connect(m_connectButton, &QPushButton::clicked, this, &LoginView::startLogin);
    for (QLineEdit *edit : {m_login, m_pwd, m_societe})
        connect(edit, &QLineEdit::returnPressed, m_connectButton, &QPushButton::click);

    m_quitButton = new QPushButton(tr("Quitter"));
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    connect(m_quitButton, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });
    setActionContent({m_quitButton});

    m_availabilityLabel = new QLabel;
    m_availabilityLabel->setObjectName(QStringLiteral("availabilityLabel"));
    m_availabilityLabel->setTextFormat(Qt::PlainText);
    m_availabilityLabel->setWordWrap(true);
    m_availabilityLabel->setAlignment(Qt::AlignCenter);
    m_availabilityLabel->hide();

    m_lblMentionsLegales = new QLabel(TrelmoMobiliteContext::instance()->localisation->footerInformation());
    m_lblMentionsLegales->setObjectName(QStringLiteral("lblMentionsLegales"));
    m_lblMentionsLegales->setTextFormat(Qt::PlainText);
    m_lblMentionsLegales->setWordWrap(true);
    m_lblMentionsLegales->setAlignment(Qt::AlignCenter);

    m_lblVersionNumber = new QLabel(tr("Version %1").arg(TrelmoMobiliteContext::versionNumber()));
    m_lblVersionNumber->setObjectName(QStringLiteral("lblVersionNumber"));
    m_lblVersionNumber->setAlignment(Qt::AlignCenter);

    auto *form = new QVBoxLayout;
    form->setSpacing(12);
    for (QLineEdit *edit : {m_login, m_pwd, m_societe})
        form->addWidget(edit);
    form->addSpacing(8);
    form->addWidget(m_connectButton);
    form->addWidget(m_availabilityLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->addStretch(1);
    layout->addWidget(logo);
    layout->addWidget(m_titleSkProg);
    layout->addSpacing(24);
    layout->addLayout(form);
    layout->addStretch(2);
    layout->addWidget(m_lblMentionsLegales);
    layout->addWidget(m_lblVersionNumber);

    // Light texts over the dark background picture.
    for (QLabel *label : {m_titleSkProg, m_availabilityLabel, m_lblMentionsLegales, m_lblVersionNumber}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
    }

    // The background picture covers the whole screen: nothing to fill under it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    connect(this, &ui::View::activated, this, &LoginView::onActivated);
}

LoginView::~LoginView() = default;

void LoginView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Ressources::login_background.paint(painter, rect());
}

bool LoginView::isCloseVisible()
{
#if defined(Q_OS_IOS)
    return false;
#else
    return true;
#endif
}

bool LoginView::rememberingOn() const
{
    const amf::Value saved = loginStore()->value(QStringLiteral("saved"));
    return saved.isNullish() || saved.toBool();
}

void LoginView::showRememberingUnavailable()
{
    m_availabilityLabel->setText(
        tr("La mémorisation du mot de passe n'est pas disponible : aucun trousseau sécurisé ne répond sur cet appareil."));
    m_availabilityLabel->show();
}

void LoginView::onActivated()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    store::LocalStore *s = loginStore();
    if (const amf::Value v = s->value(QStringLiteral("login")); v.isString())
        m_login->setText(v.toString());
    if (s->value(QStringLiteral("saved")).isNullish()) {
        s->setValue(QStringLiteral("saved"), amf::Value(true));
        // Written to disk only when changed: this runs before the first frame.
        s->flush();
    }
    if (const amf::Value v = s->value(QStringLiteral("numeroVisuelClient")); v.isString())
        m_societe->setText(v.toString());
    m_quitButton->setVisible(isCloseVisible());

    credentials::CredentialStore *credentials = ctx->credentialStore();
    if (credentials && credentials->isUnavailable())
        showRememberingUnavailable();

    if (rememberingOn() && credentials) {
        // The password comes back later; automatic login waits for it.
        QPointer<LoginView> self(this);
        credentials->read(kPasswordKey, [self](credentials::CredentialStore::Result result, const QString &secret) {
            if (!self)
                return;
            if (result == credentials::CredentialStore::Result::Ok && self->m_pwd->text().isEmpty())
                self->m_pwd->setText(secret);
            else if (result == credentials::CredentialStore::Result::Unavailable)
                self->showRememberingUnavailable();
            self->afterPasswordRead();
        });
        return;
    }
    afterPasswordRead();
}

void LoginView::afterPasswordRead()
{
    const TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    if (loginStore()->value(QStringLiteral("autologon")).toBool() && !ctx->HasLoggedIn && m_connectButton->isEnabled())
        startLogin();
}

void LoginView::showBox(const QString &title, const QString &text)
{
    // Over the window, so the box stays above a screen pushed meanwhile.
    MessageBox::show(window(), MessageBox::MB_OK, Ressources::IC_ALERT, title, text);
}

amf::Ptr<Client_Connexion> LoginView::makeRequest() const
{
    auto request = RemoteObjectFactory::client_connexion();
    request->login = m_login->text().trimmed().toLower();
    request->password = m_pwd->text().toUpper();
    request->numeroVisuelClient = m_societe->text().trimmed().toUpper();
    request->profileStrings = QStringLiteral("configModeles");
    request->plateforme = TrelmoMobiliteContext::plateforme();
    request->browser = QStringLiteral("Mobile");
    request->os = TrelmoMobiliteContext::device();
    request->crcMenu = QStringLiteral("");
    return request;
}

void LoginView::startLogin()
{
    // The silent retry keeps the button disabled; nothing else starts meanwhile.
    if (m_retryUnderWay)
        return;
    m_silentRetries = 0;
    m_login->setText(m_login->text().trimmed());
    m_societe->setText(m_societe->text().trimmed());

    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    ctx->waitPopup(this, true);
    m_connectButton->setEnabled(false);

    if (m_login->text().toUpper() == QLatin1String("ADMIN")) {
        showBox(QStringLiteral("Utilisateur non autorisé"),
                QStringLiteral("L'utilisateur ADMIN n'est pas autorisé à se connecter"));
        m_connectButton->setEnabled(true);
        ctx->waitPopup(this, false);
        return;
    }
    connectWith(false);
}

void LoginView::connectWith(bool silentRetry)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    const auto request = makeRequest();
    QPointer<LoginView> self(this);
    // The session's platform decides whether the channel is secure.
    AMFProxy::instance()->setPlatform(ctx->platForm);
    AMFProxy::instance()->connect(
        request, ctx->platForm.path() + QStringLiteral("Gateway.aspx"),
        [self](const amf::Ptr<Serveur_Connexion_Result> &answer) {
            if (self)
                self->onAnswer(answer);
        },
        [self](const QString &text) {
            if (self)
                self->onConnectionFailure(text);
        });
    // Remembered only once the server has accepted it, so that a mistyped
    // password is never kept.
    m_sentPassword = request->password;
    if (silentRetry)
        return;

    // Kept while the call is under way.
    store::LocalStore *s = loginStore();
    s->setValue(QStringLiteral("login"), amf::Value(request->login));
    s->setValue(QStringLiteral("numeroVisuelClient"), amf::Value(request->numeroVisuelClient));
    s->flush();
    if (credentials::CredentialStore *credentials = ctx->credentialStore(); credentials && !rememberingOn())
        credentials->remove(kPasswordKey);
}

void LoginView::rememberAcceptedPassword()
{
    const QString password = std::exchange(m_sentPassword, QString());
    credentials::CredentialStore *credentials = TrelmoMobiliteContext::instance()->credentialStore();
    if (!credentials || !rememberingOn())
        return;
    QPointer<LoginView> self(this);
    credentials->write(kPasswordKey, password, [self](credentials::CredentialStore::Result r) {
        if (self && r == credentials::CredentialStore::Result::Unavailable)
            self->showRememberingUnavailable();
    });
}

void LoginView::onAnswer(const amf::Ptr<Serveur_Connexion_Result> &answer)
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    m_retryUnderWay = false;
    ctx->waitPopup(this, false);
    ctx->rootPlatform = ctx->platForm.path();
    if (!answer) {
        m_connectButton->setEnabled(true);
        return;
    }

    const bool hasUser = answer->Utilisateur() != nullptr;
    if (hasUser) {
        if (!answer->profileStrings && !answer->commandes && !answer->labelsDynamiques && !answer->modelesClient) {
            showBox(QStringLiteral("Informations reçues incomplètes"),
                    QStringLiteral("Le serveur n'a pas renvoyé tous les éléments attendus. Veuillez contacter votre "
                                   "service informatique pour consulter les serveurs dédiés à la communication "
                                   "mobilité."));
            m_connectButton->setEnabled(true);
            return;
        }
        ctx->onConnect(answer);
        rememberAcceptedPassword();
        if (!answer->Menu()) {
            showBox(QStringLiteral("Aucun Menu"),
                    QStringLiteral("Aucun menu n'a été reçu. Vérifiez les droits Mobilité du TMS."));
            auto empty = RemoteObjectFactory::serveur_menu_result();
            empty->crc = QStringLiteral("0");
            answer->setMenu(empty);
        } else {
            store::LocalStore *menu = MobileSharedObject::getLocal(QStringLiteral("menu"));
            menu->setValue(QStringLiteral("crcMenu"), amf::Value(answer->Menu()->crc));
            menu->setValue(QStringLiteral("menus"), answer->Menu()->menus ? amf::Value(answer->Menu()->menus)
                                                                          : amf::Value::null());
            menu->flush();
        }
        if (ui::Navigator *nav = navigator())
            nav->pushView<AccueilView>(QVariant::fromValue(answer));
    }
    QPointer<LoginView> self(this);
    handleCommands(answer, hasUser);
    // Without a user the user may try again, unless a command started the
    // silent retry.
    if (self && !hasUser && !m_retryUnderWay)
        m_connectButton->setEnabled(true);
}

void LoginView::handleCommands(const amf::Ptr<Serveur_Connexion_Result> &answer, bool hasUser)
{
    if (!answer->commandes)
        return;
    // Copied: a retry may replace what the answer holds.
    const QList<amf::Value> commands = answer->commandes->dense;
    QPointer<LoginView> self(this);
    for (const amf::Value &v : commands) {
        if (!self)
            return;
        const auto c = RemoteObjectFactory::serveur_command_content(v);
        if (!c)
            continue;
        const QString &type = c->type;
        if (type == QLatin1String("message") || type == QLatin1String("usersList")) {
            showBox(c->mesTitre, c->mesContenu);
        } else if (type == QLatin1String("fenetre")) {
            if (c->fenProg == QLatin1String("choix_exploitant.w"))
                showBox(QStringLiteral("Exploitant absent"),
                        QStringLiteral("Il n'y a pas d'exploitant paramétré sur cet utilisateur"));
            else
                showBox(QStringLiteral("Fenêtre"), QStringLiteral("Message non géré"));
        } else if (type == QLatin1String("disclaimer")) {
            if (ui::Navigator *nav = navigator())
                nav->pushView<AboutPanelView>(QVariantMap{{QStringLiteral("disclaime"), true}});
        } else if (type == QLatin1String("deconnect")) {
            if (hasUser) {
                // The server ended the session it has just opened: no retry
                // over a home screen, and no home screen left on a dead session.
                showBox(QStringLiteral("Erreur de connexion"), c->mesContenu);
                TrelmoMobiliteContext::instance()->endSession();
                m_connectButton->setEnabled(true);
                if (ui::Navigator *nav = navigator())
                    nav->popToFirstView();
                return;
            }
            loginFailure(c->mesContenu);
            // The retry has just opened a channel of its own: its session
            // must not be ended.
            if (!m_retryUnderWay)
                TrelmoMobiliteContext::instance()->endSession();
        }
    }
}

void LoginView::loginFailure(const QString &text)
{
    if (m_retryUnderWay)
        return; // the retry's own answer tells
    if ((text == MessageLabel::CONNECTERROR() || text == kUserSearchError) && m_silentRetries == 0) {
        ++m_silentRetries;
        m_retryUnderWay = true;
        connectWith(true);
        return;
    }
    showBox(QStringLiteral("Erreur de connexion"), text);
    m_connectButton->setEnabled(true);
}

void LoginView::onConnectionFailure(const QString &text)
{
    m_retryUnderWay = false;
    m_sentPassword.clear();
    TrelmoMobiliteContext::instance()->waitPopup(this, false);
    showBox(QStringLiteral("Erreur de connexion"), text);
    m_connectButton->setEnabled(true);
}
