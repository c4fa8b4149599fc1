#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/Platform.h"
#include "frontal/remotevalues/User.h"
#include "frontal/model/GuardedCallback.h"
#include "platform/remoting/RemoteService.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace net {
class CookieStore;
}

class Client_Connexion;
class Client_Fiche_Config;
class Client_Fiche_Evenement;
class Client_Suivi_Config;
class Client_Suivi_Traitement;
class Pair;
class Serveur_Connexion_Result;
class Serveur_Reponse;
class Serveur_Selection_Multiple;
class Serveur_Selection_Multiple_Config;
class Serveur_Suivi_Content;
class User;

// The one road to the server's operations. Every call is asynchronous and
// keeps its own callbacks: an answer or a fault reaches those of its own call,
// once, on the interface thread, never during the call itself. Re-typed
// answers are records of the build's family; a null answer re-types to a new
// empty record. An answer of another type ends in the call's fault path, and
// so does a null answer to getFiche, fiche_Traitement or suivi_Traitement made
// with a callback, so that no screen waits for ever. Faults made by the
// client itself (no server, HTTP status, time-out, unreadable answer) reach
// the handlers with a French faultString; the technical text is logged and
// kept in faultDetail.
class AMFProxy : public QObject
{
    Q_OBJECT
public:
    using FaultHandler = GuardedCallback<const remoting::Fault &>;
    using ConnectCallback = GuardedCallback<const amf::Ptr<Serveur_Connexion_Result> &>;
    using FailureCallback = GuardedCallback<const QString &>;
    using ReponseCallback = GuardedCallback<const amf::Ptr<Serveur_Reponse> &>;
    // The answer and the field name of the event's first element.
    using EventCallback = GuardedCallback<const amf::Ptr<Serveur_Reponse> &, const QString &>;
    using SuiviCallback = GuardedCallback<const amf::Ptr<Serveur_Suivi_Content> &>;
    // The answer, then the request when the caller asked for it (else null).
    using TraitementCallback =
        GuardedCallback<const amf::Ptr<Serveur_Reponse> &, const amf::Ptr<Client_Suivi_Traitement> &>;
    using SelectionCallback = GuardedCallback<const amf::Ptr<Serveur_Selection_Multiple> &>;
    using TextCallback = GuardedCallback<const QString &>;

    // Made on first use, owned by the application object.
    static AMFProxy *instance();
    ~AMFProxy() override;

    // The user of the last login answer; null before it, or when that answer
    // held none. Sent first, whole, by every operation but connexion.
    amf::Ptr<User> user() const { return m_user; }

    // The fault slot: a screen stores its handler here just before a call;
    // getFiche, fiche_Traitement, fiche_getEvent, suivi_GetSuivi,
    // suivi_Traitement, selectionMultiple and selectionMultiple_Fermeture keep
    // the handler it holds at that moment. The proxy never writes it.
    FaultHandler faultfuncCallback;

    // The session's server platform: its ssl makes the channel secure. Until
    // the session context sets its own, the build's default root.
    void setPlatform(const Platform &platform) { m_platform = platform; }
    const Platform &platform() const { return m_platform; }

    // A call without an answer past this delay ends in a fault. Default: the
    // deployment setting REMOTING_TIMEOUT_S, else 120 s. Applies from the next
    // connect.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    // Builds the channel "dynaChan" to the gateway anew, then sends connexion
    // with the request alone. Any fault, a null answer, or an answer that is
    // not a login answer, calls only onFailure, with
    // MessageLabel::CONNECTERROR().
    void connect(const amf::Ptr<Client_Connexion> &request, const QString &gateway,
                 ConnectCallback onSuccess, FailureCallback onFailure);
    void deconnexion();
    void acceptDisclaimer();

    void getFiche(const amf::Ptr<Client_Fiche_Config> &config, ReponseCallback callback);
    // step: "ouverture" or "validation".
    void fiche_Traitement(const QString &step, const amf::Ptr<Client_Fiche_Config> &config,
                          const amf::Ptr<Client_Fiche_Evenement> &evenement, ReponseCallback callback = {});
    void fiche_getEvent(const amf::Ptr<Client_Fiche_Evenement> &evenement, EventCallback callback);
    // Asked with the program before each list request: a content it gives is
    // answered (on the next pass of the event loop) without asking the server.
    using SuiviLookup = std::function<amf::Ptr<Serveur_Suivi_Content>(const QString &program)>;
    void setSuiviLookup(SuiviLookup lookup) { m_suiviLookup = std::move(lookup); }
    // A null request sends nothing. A null answer arrives as a new empty
    // content, an answer of another class as none.
    void suivi_GetSuivi(const amf::Ptr<Client_Suivi_Config> &config, SuiviCallback callback);
    // Without a callback the answer is dropped.
    void suivi_Traitement(const amf::Ptr<Client_Suivi_Traitement> &traitement,
                          TraitementCallback callback = {}, bool handBack = false);
    void selectionMultiple(const amf::Ptr<Serveur_Selection_Multiple_Config> &config, bool flag,
                           SelectionCallback callback);
    void selectionMultiple_Fermeture(const amf::Ptr<Serveur_Selection_Multiple_Config> &config,
                                     ReponseCallback callback);
    void sendCommand(const QList<amf::Ptr<Pair>> &pairs, ReponseCallback callback = {},
                     FaultHandler onFault = {});
    void sendDataPair(const QList<amf::Ptr<Pair>> &pairs, const QString &mode,
                      ReponseCallback callback = {}, FaultHandler onFault = {});
    // The address to open; a fault, or an answer that is no text, calls nothing.
    void getCryptedUrl(const QString &userName, const QString &fileName, TextCallback callback);
    void getCryptedImage(const QString &fenMod, const QString &fenProg, TextCallback callback);

private:
    explicit AMFProxy(QObject *parent);

    void send(const QString &operation, QList<amf::Value> arguments,
              remoting::RemoteService::ResultHandler onResult, FaultHandler onFault);
    // How an operation answering a Serveur_Reponse takes its answer.
    enum class ReponseAnswer {
        Retyped, // through the factory: null becomes an empty record
        RetypedNullIsFault, // through the factory; a null answer is a fault
        DecodedNullIsFault, // any Serveur_Reponse as decoded; a null answer is a fault
    };
    void sendReponse(const QString &operation, QList<amf::Value> arguments, ReponseCallback callback,
                     FaultHandler onFault, ReponseAnswer kind = ReponseAnswer::Retyped);

    Platform m_platform;
    int m_timeoutMs;
    amf::Ptr<User> m_user;
    remoting::RemoteService *m_service = nullptr; // a child; remade by each connect
    // The gateway's cookies, kept for the run across the channels of every
    // connect.
    std::shared_ptr<net::CookieStore> m_cookies;
    SuiviLookup m_suiviLookup;
};
