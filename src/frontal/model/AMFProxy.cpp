#include "platform/amf/Ptr.h"
#include "AMFProxy.h"

#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Connexion.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/User.h"
#include "platform/net/CookieStore.h"
#include "platform/remoting/Messages.h"
#include "services/utilities/MessageLabel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

AMFProxy *s_instance = nullptr;

int defaultTimeoutMs()
{
    bool ok = false;
    const int seconds = Platform::setting(QStringLiteral("REMOTING_TIMEOUT_S")).toInt(&ok);
    return (ok && seconds > 0 ? seconds : 120) * 1000;
}

remoting::Fault clientFault(const QString &code, const QString &text, const QString &operation)
{
    remoting::Fault fault;
    fault.faultCode = code;
    fault.faultString = text;
    fault.faultDetail = operation;
    return fault;
}

// The faults that the client makes itself (no server, HTTP status, time-out,
// unreadable answer) carry technical English; the user reads French, and
// the technical text stays in the detail and the log.
remoting::Fault forUser(const remoting::Fault &fault, const QString &operation)
{
    namespace m = remoting::messages;
    QString text;
    if (fault.faultCode == m::timeoutCode()) {
        text = QStringLiteral("Le serveur ne r\u00e9pond pas.");
    } else if (fault.faultCode == m::badReplyCode()) {
        text = QStringLiteral("R\u00e9ponse du serveur illisible.");
    } else if (fault.faultCode == m::sendFailedCode()) {
        text = fault.extendedData.isNumber()
                   ? QStringLiteral("Le serveur a renvoy\u00e9 une erreur (HTTP %1).").arg(fault.extendedData.toInt())
                   : QStringLiteral("Impossible de joindre le serveur. V\u00e9rifiez votre connexion internet.");
    } else {
        return fault; // the server's own, or one of ours already in French
    }
    qWarning().noquote() << "remoting:" << operation << fault.faultCode << fault.faultString << fault.faultDetail;
    remoting::Fault out = fault;
    out.faultString = text;
    out.faultDetail = fault.faultDetail.isEmpty() ? fault.faultString
                                                  : fault.faultString + QStringLiteral(": ") + fault.faultDetail;
    return out;
}

remoting::Fault emptyAnswer(const QString &operation)
{
    return clientFault(QStringLiteral("Client.Answer.Empty"), QStringLiteral("Le serveur n'a renvoyé aucune réponse."),
                       operation);
}

remoting::Fault unexpectedAnswer(const QString &operation)
{
    return clientFault(QStringLiteral("Client.Answer.Type"),
                       QStringLiteral("Le serveur a renvoyé une réponse d'un type inattendu."), operation);
}

// An absent text travels as null, "" as a text.
amf::Value text(const QString &s)
{
    return s.isNull() ? amf::Value::null() : amf::Value(s);
}

amf::Value listOf(const QList<amf::Ptr<Pair>> &pairs)
{
    QList<amf::Value> items;
    items.reserve(pairs.size());
    for (const auto &p : pairs)
        items.append(amf::Value(p));
    return amf::Value(amf::makeList(std::move(items)));
}

} // namespace

AMFProxy *AMFProxy::instance()
{
    if (!s_instance)
        s_instance = new AMFProxy(QCoreApplication::instance());
    return s_instance;
}

AMFProxy::AMFProxy(QObject *parent)
    : QObject(parent)
    , m_platform(Platform::defaultRoot())
    , m_timeoutMs(defaultTimeoutMs())
    , m_cookies(std::make_shared<net::CookieStore>())
{}

AMFProxy::~AMFProxy()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void AMFProxy::connect(const amf::Ptr<Client_Connexion> &request, const QString &gateway,
                       ConnectCallback onSuccess, FailureCallback onFailure)
{
    remoting::Channel channel;
    channel.id = QStringLiteral("dynaChan");
    channel.endpoint = QUrl(gateway);
    // A secure platform never talks in the clear, whatever address is given.
    if (m_platform.ssl())
        channel.endpoint.setScheme(QStringLiteral("https"));
    channel.pollingIntervalMs = 2000;
    const QString source = TrelmoMobiliteConstants::VERSION() == TrelmoMobiliteConstants::VERSION_V14()
        ? QStringLiteral("SaasStructure.Process.Service")
        : QStringLiteral("ZunoTransport.Tracabilite");

    // Calls still pending on the dropped service reach their callbacks.
    delete m_service;
    m_service = new remoting::RemoteService(channel, QStringLiteral("fluorine"), source,
                                            &RemoteClassRegistry::instance(), this);
    m_service->setTimeoutMs(m_timeoutMs);
    m_service->setCookieStore(m_cookies);

    const QString operation = QStringLiteral("connexion");
    m_service->call(
        operation, {amf::Value(request)},
        [self = QPointer<AMFProxy>(this), onSuccess, onFailure](const amf::Value &answer) {
            // No answer at all is a failed login, not a refusal without words.
            const auto result = answer.isNullish() ? nullptr : RemoteObjectFactory::serveur_connexion_result(answer);
            if (!result) {
                onFailure(MessageLabel::CONNECTERROR());
                return;
            }
            if (self)
                self->m_user = result->Utilisateur();
            onSuccess(result);
        },
        [onFailure, operation](const remoting::Fault &fault) {
            forUser(fault, operation); // logged
            onFailure(MessageLabel::CONNECTERROR());
        });
}

void AMFProxy::send(const QString &operation, QList<amf::Value> arguments,
                    remoting::RemoteService::ResultHandler onResult, FaultHandler onFault)
{
    if (!m_service) {
        // No login attempt yet: nothing to send on; the caller still hears of it.
        if (onFault) {
            QTimer::singleShot(0, this, [onFault, operation] {
                onFault(clientFault(QStringLiteral("Client.NotConnected"),
                                    QStringLiteral("Aucune connexion au serveur."), operation));
            });
        }
        return;
    }
    arguments.prepend(amf::Value(m_user));
    m_service->call(operation, arguments, std::move(onResult),
                    [onFault, operation](const remoting::Fault &fault) { onFault(forUser(fault, operation)); });
}

void AMFProxy::sendReponse(const QString &operation, QList<amf::Value> arguments, ReponseCallback callback,
                           FaultHandler onFault, ReponseAnswer kind)
{
    send(operation, std::move(arguments),
         [callback, onFault, operation, kind](const amf::Value &answer) {
             if (!callback)
                 return;
             // A caller that waits for a record must hear of a missing one.
             if (kind != ReponseAnswer::Retyped && answer.isNullish()) {
                 onFault(emptyAnswer(operation));
                 return;
             }
             const auto reponse = kind == ReponseAnswer::DecodedNullIsFault
                                      ? answer.as<Serveur_Reponse>()
                                      : RemoteObjectFactory::serveur_reponse(answer);
             if (!reponse) {
                 onFault(unexpectedAnswer(operation));
                 return;
             }
             callback(reponse);
         },
         onFault);
}

void AMFProxy::deconnexion()
{
    send(QStringLiteral("deconnexion"), {}, {}, {});
}

void AMFProxy::acceptDisclaimer()
{
    send(QStringLiteral("acceptDisclaimer"), {}, {}, {});
}

void AMFProxy::getFiche(const amf::Ptr<Client_Fiche_Config> &config, ReponseCallback callback)
{
    sendReponse(QStringLiteral("ficheGetFiche"), {amf::Value(config)}, callback, faultfuncCallback,
                ReponseAnswer::DecodedNullIsFault);
}

void AMFProxy::fiche_Traitement(const QString &step, const amf::Ptr<Client_Fiche_Config> &config,
                                const amf::Ptr<Client_Fiche_Evenement> &evenement, ReponseCallback callback)
{
    sendReponse(QStringLiteral("ficheTraitement"), {text(step), amf::Value(config), amf::Value(evenement)},
                callback, faultfuncCallback, ReponseAnswer::DecodedNullIsFault);
}

void AMFProxy::fiche_getEvent(const amf::Ptr<Client_Fiche_Evenement> &evenement, EventCallback callback)
{
    const FaultHandler onFault = faultfuncCallback;
    QString champ;
    if (evenement && evenement->composants && !evenement->composants->dense.isEmpty()) {
        if (const auto first = evenement->composants->dense.first().as<Client_Composant_Evenement>())
            champ = first->champ;
    }
    const QString operation = QStringLiteral("ficheEvenement");
    send(operation, {amf::Value(evenement)},
         [callback, onFault, operation, champ](const amf::Value &answer) {
             if (!callback)
                 return;
             const auto reponse = RemoteObjectFactory::serveur_reponse(answer);
             if (!reponse) {
                 onFault(unexpectedAnswer(operation));
                 return;
             }
             callback(reponse, champ);
         },
         onFault);
}

void AMFProxy::suivi_GetSuivi(const amf::Ptr<Client_Suivi_Config> &config, SuiviCallback callback)
{
    if (!config)
        return;
    if (m_suiviLookup) {
        if (auto kept = m_suiviLookup(config->sProg)) {
            QMetaObject::invokeMethod(this, [callback, kept] { callback(kept); }, Qt::QueuedConnection);
            return;
        }
    }
    const FaultHandler onFault = faultfuncCallback;
    // An answer of another class arrives as none: the list takes it as an
    // empty answer.
    send(QStringLiteral("suiviGetSuivi"), {amf::Value(config)},
         [callback](const amf::Value &answer) {
             if (callback)
                 callback(RemoteObjectFactory::serveur_suivi_content(answer));
         },
         onFault);
}

void AMFProxy::suivi_Traitement(const amf::Ptr<Client_Suivi_Traitement> &traitement,
                                TraitementCallback callback, bool handBack)
{
    ReponseCallback deliver;
    if (callback) {
        const auto kept = handBack ? traitement : nullptr;
        deliver = [callback, kept](const amf::Ptr<Serveur_Reponse> &reponse) { callback(reponse, kept); };
    }
    sendReponse(QStringLiteral("suiviTraitement"), {amf::Value(traitement)}, deliver, faultfuncCallback,
                ReponseAnswer::RetypedNullIsFault);
}

void AMFProxy::selectionMultiple(const amf::Ptr<Serveur_Selection_Multiple_Config> &config, bool flag,
                                 SelectionCallback callback)
{
    const FaultHandler onFault = faultfuncCallback;
    const QString operation = QStringLiteral("selectionMultiple");
    send(operation, {amf::Value(RemoteObjectFactory::serveur_selection_multiple_config(config)), amf::Value(flag)},
         [callback, onFault, operation](const amf::Value &answer) {
             if (!callback)
                 return;
             const auto selection = RemoteObjectFactory::serveur_selection_multiple(answer);
             if (!selection) {
                 onFault(unexpectedAnswer(operation));
                 return;
             }
             callback(selection);
         },
         onFault);
}

void AMFProxy::selectionMultiple_Fermeture(const amf::Ptr<Serveur_Selection_Multiple_Config> &config,
                                           ReponseCallback callback)
{
    sendReponse(QStringLiteral("selectionMultipleFermeture"),
                {amf::Value(RemoteObjectFactory::serveur_selection_multiple_config(config))}, callback,
                faultfuncCallback);
}

void AMFProxy::sendCommand(const QList<amf::Ptr<Pair>> &pairs, ReponseCallback callback,
                           FaultHandler onFault)
{
    sendReponse(QStringLiteral("sendCommand"), {listOf(pairs)}, callback, onFault);
}

void AMFProxy::sendDataPair(const QList<amf::Ptr<Pair>> &pairs, const QString &mode,
                            ReponseCallback callback, FaultHandler onFault)
{
    sendReponse(QStringLiteral("sendDataPair"), {listOf(pairs), text(mode)}, callback, onFault);
}

void AMFProxy::getCryptedUrl(const QString &userName, const QString &fileName, TextCallback callback)
{
    send(QStringLiteral("getCryptedUrl"), {text(userName), text(fileName)},
         [callback](const amf::Value &answer) {
             if (answer.isString())
                 callback(answer.toString());
         },
         {});
}

void AMFProxy::getCryptedImage(const QString &fenMod, const QString &fenProg, TextCallback callback)
{
    send(QStringLiteral("getCryptedUrlImage"), {text(fenMod), text(fenProg)},
         [callback](const amf::Value &answer) {
             if (answer.isString())
                 callback(answer.toString());
         },
         {});
}
