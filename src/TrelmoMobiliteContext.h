#pragma once

#include "TrelmoMobiliteConstants.h"
#include "frontal/CarouselEntry.h"
#include "frontal/MenuEntry.h"
#include "frontal/Platform.h"
#include "frontal/model/AMFProxy.h"
#include "platform/amf/Value.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class Client_Suivi_Config;
class FlashageConfiguration;
class GPSManager;
class MissionPoolManager;
class Serveur_Connexion_Result;
class Serveur_Suivi_Content;
class TrelmoLocalisation;
class WaitDialog;
class QWidget;

namespace credentials {
class CredentialStore;
}
namespace store {
class LocalStore;
}
namespace ui {
class KeyDownEvent;
}

// The session hub: one object for the whole run that every screen consults.
// It owns the server platform, the identity of the logged-in user, the
// tables the server sends at login, the per-program list settings, the menu,
// the one wait indicator, and the services made for the whole run.
class TrelmoMobiliteContext : public QObject, public TrelmoMobiliteConstants
{
    Q_OBJECT
public:
    // Made at the first read; lives until the application object goes.
    static TrelmoMobiliteContext *instance();

    // Services and platform, made by the constructor and kept for the run.
    Platform platForm;
    QString rootPlatform; // null until a login answer arrives
    FlashageConfiguration *FlashageConfig = nullptr;
    MissionPoolManager *MissionsPool = nullptr;
    GPSManager *gpsManager = nullptr;
    TrelmoLocalisation *localisation = nullptr;

    // rootPlatform is a full base address (or unset), never the bare host.
    static bool isNewPlatForm();

    // Identity of the logged-in user; kept after logout.
    QString userCode;
    QString numclient;
    QString skprog;
    QString version;
    bool HasLoggedIn = false;

    // Tables received at login: keys in upper case.
    QHash<QString, QString> dynamicLabels;
    QHash<QString, QString> dicoSpefProg;
    QHash<QString, QString> dicoModels;

    // Per-program list settings, emptied at each login; the first three are
    // saved on the device per client number.
    QHash<QString, amf::Value> suiviFiltres; // program + "_" + model id: stored sort choice
    QHash<QString, QString> suiviModele;
    QHash<QString, QString> suiviRequete;

    amf::Ptr<Client_Suivi_Config> currentSuiviConfig() const { return m_currentSuiviConfig; }
    void setCurrentSuiviConfig(const amf::Ptr<Client_Suivi_Config> &config);
    amf::Ptr<Serveur_Suivi_Content> currentSuiviContent() const;
    void setCurrentSuiviContent(const amf::Ptr<Serveur_Suivi_Content> &content);
    // Makes the configuration saved for the program (or its part before the
    // first ".") current, else fills the current one in place; returns it.
    amf::Ptr<Client_Suivi_Config> contextSuiviConfig(const QString &program);
    void saveConfig();
    void updateConfig(const amf::Ptr<Client_Suivi_Config> &config);

    // The user's flat menu, rebuilt at each login, and the home tiles.
    QList<MenuEntry> menuCollection;
    QList<CarouselEntry> menuCarousel;

    // Shows or hides the one wait indicator over parent. Calls do not nest.
    void waitPopup(QWidget *parent, bool show = true);
    bool isWaitPopupShown() const;

    // Runs the "message" and "deconnect" commands of an answer (a collection
    // of Serveur_Command_Content) over view; true once a "deconnect" has
    // ended the session and sent the navigator back to its first screen.
    bool hasDisconnected(const amf::ArrayPtr &commandes, QWidget *view);

    // The text with its first label placeholder ("[%name]") replaced.
    QString dynamizeLabel(const QString &text) const;
    // The display model for a program; null when none.
    QString getModelForDocument(const QString &program, const QString &typeDoc = QString()) const;

    // The hardware keys: Back closes the managed popup and goes no further,
    // does nothing while a message box shows, and is left to the navigator
    // (leaving the screen) when nothing is open; Left and Right centre the
    // managed popup. Handling the same event twice does nothing more.
    static void keyDownEvent(ui::KeyDownEvent *event);
    // Rescales the managed popup after view was resized from oldSize: by
    // view's height over its height when the popup came, so that successive
    // resizes add up to the whole change once.
    static void resizedScreen(const QSize &oldSize, QWidget *view);

    // The list settings of this client number, on the device.
    void saveConfigOnDevice();
    void loadConfigOnDevice();
    // Applies the device settings of the store "config".
    void loadSOContext();

    // The one way a session ends, whatever ends it (logout, a "deconnect"
    // command in an answer or in the login answer, the refusal of the
    // conditions of use): the position service stops its timer, its sensor
    // and its sending, then the server is told (deconnexion). No position
    // leaves after it.
    void endSession();
    // The home screen's logout: endSession(); the message is not used.
    void disconnect(const QString &message = QString());
    bool geolocaliser();
    // The same sending, whose answer or fault reaches these callbacks (the
    // configuration screen's position test waits for the server).
    bool geolocaliser(AMFProxy::ReponseCallback answered, AMFProxy::FaultHandler failed);
    QString lastGPSSent() const;

    // Loads the session from an accepted login answer.
    void onConnect(const amf::Ptr<Serveur_Connexion_Result> &answer);
    void purgeDictionaries();

    // The "configModeles" profile string: Base64 of one AMF 3 map from text
    // to text. None when it is not that.
    static std::optional<QHash<QString, QString>> decodeConfigModeles(const QString &base64);

    // The device's stores that this layer opens directly: "login", "config",
    // "configContexte_" + client number. They survive the user's wipe.
    static store::LocalStore *deviceStore(const QString &name);

    // The protected store of the remembered password: the keychain, or one
    // put in its place (tests, a device without keychain).
    credentials::CredentialStore *credentialStore() const { return m_credentials; }
    void setCredentialStore(credentials::CredentialStore *store); // takes ownership

private:
    TrelmoMobiliteContext();
    ~TrelmoMobiliteContext() override;

    void saveLogin(const amf::Ptr<Serveur_Connexion_Result> &answer);
    void readProfileStrings(const amf::ArrayPtr &profileStrings);
    void prepareMenu(const amf::Ptr<Serveur_Connexion_Result> &answer);

    QHash<QString, amf::Ptr<Client_Suivi_Config>> _dicoSuiviConfig;
    QHash<QString, amf::Ptr<Serveur_Suivi_Content>> _dicoSuiviContent;
    amf::Ptr<Client_Suivi_Config> m_currentSuiviConfig;
    amf::Ptr<Serveur_Suivi_Content> m_singleSuiviContent;

    // The popup that resizes scale, and each resized view's height when that
    // popup came.
    QPointer<QWidget> m_scaledPopup;
    QList<QPair<QPointer<QWidget>, int>> m_scaleReferences;

    QPointer<WaitDialog> m_waitDialog;
    credentials::CredentialStore *m_credentials = nullptr;
};
