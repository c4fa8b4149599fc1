/*
 * Drives the shared AMFProxy against a scripted gateway on the loopback and checks what a call
 * sends and which callback its answer or fault reaches. The fixture starts a new gateway for each
 * test and puts the fault slot and the time-out back, because the proxy outlives the tests. Tests
 * of the later operations log in first, which gives the proxy its channel and its user. A call
 * that reports through faultfuncCallback uses the handler found there when it was made. To show
 * that something was not called, the tests wait for the answer to a later witness call.
 */
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/Platform.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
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
#include "services/utilities/MessageLabel.h"
#include "support/TestGateway.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using F = RemoteObjectFactory;
using Members = QList<QPair<QString, amf::Value>>;

QString aliasOf(const amf::RecordPtr &record)
{
    return RemoteClassRegistry::instance().aliasOf(*record);
}

QString userAlias()
{
    // The user is set in a login result and read back from it, since the factory has no function
    // that makes one.
    auto result = F::serveur_connexion_result();
    result->setUtilisateur(amf::make<User>());
    return aliasOf(result->Utilisateur());
}

amf::Value object(const QString &className, const Members &members)
{
    auto o = amf::make<amf::GenericObject>(className);
    o->setExtraMemberList(members);
    // All members are marked as sealed, so AMF3 names them in the class traits as for a typed
    // object.
    o->setSealedCount(int(members.size()));
    // Returned as a value, so that one object can be a member of another.
    return amf::Value(o);
}

// A member of a decoded object, typed or not.
amf::Value memberOf(const amf::Value &value, const QString &name)
{
    // An argument whose alias is registered arrives as a record, any other object as a
    // GenericObject. For everything else the default value makes the caller's comparison fail.
    if (const auto record = value.as<amf::Record>())
        return record->member(name);
    if (const auto o = value.toObject())
        return o->extraMember(name);
    return amf::Value();
}

// The user that the login answer issues, with a member no class declares.
const Members &issuedUser()
{
    // One list serves both as the user that the login issues and as the members expected back with
    // later calls, so the two cannot drift apart.
    static const Members members{
        {"userId", "MDU"},      {"sessionId", "S-42"}, {"userName", "Martin"},
        {"skProg", "dremo_s"},  {"admin", true},       {"jeton", "opaque-7"},
    };
    return members;
}

class AMFProxyTest : public ::testing::Test
{
protected:
    // The proxy's own time-out, before any test sets one (the proxy is made
    // here, at the first use in this program).
    static void SetUpTestSuite() { initialTimeoutMs = proxy()->timeoutMs(); }
    // Has to be read before SetUp(), which sets 120000 itself: a test asking the proxy directly
    // would only see that number.
    static inline int initialTimeoutMs = 0;

    void SetUp() override
    {
        // The gateway gets the same registry as the client, so it can decode the arguments into
        // records and encode the scripted answers.
        gateway = std::make_unique<TestGateway>(&RemoteClassRegistry::instance());
        screen = std::make_unique<QObject>();
        // The port is known only once the gateway exists, so the platform is set after it.
        proxy()->setPlatform(Platform(QStringLiteral("http://127.0.0.1:%1/").arg(gateway->port())));
        proxy()->faultfuncCallback = {};
        timeoutBefore = proxy()->timeoutMs();
        platformBefore = proxy()->platform();
        // Long enough that no call runs out of time, unless a test sets a shorter limit.
        proxy()->setTimeoutMs(120000);
    }

    void TearDown() override
    {
        // Every handler of these tests belongs to the screen: none runs past it.
        screen.reset();
        proxy()->faultfuncCallback = {};
        proxy()->setTimeoutMs(timeoutBefore);
        proxy()->setPlatform(platformBefore);
        gateway.reset();
    }

    int timeoutBefore = 0;
    Platform platformBefore{Platform::defaultRoot()};

    static AMFProxy *proxy() { return AMFProxy::instance(); }

    // Logs in; the login answer issues issuedUser().
    void login()
    {
        gateway->answer(QStringLiteral("connexion"),
                        object(aliasOf(F::serveur_connexion_result()),
                               {{"utilisateur", object(userAlias(), issuedUser())}, {"commandes", amf::makeList()}}));
        bool done = false;
        // Both callbacks end the wait, so a refused login does not use up the 5000 ms. The check
        // on the user then tells the two outcomes apart.
        proxy()->connect(F::client_connexion(), gateway->url().toString(),
                         {screen.get(), [&](const amf::Ptr<Serveur_Connexion_Result> &) { done = true; }},
                         {screen.get(), [&](const QString &) { done = true; }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        ASSERT_TRUE(proxy()->user());
        // The gateway counts calls from its start, so tests add their own number to this one when
        // they wait.
        loginCalls = int(gateway->calls().size());
    }

    // Stores a handler in the slot that records the fault texts it receives.
    void slotRecording(QStringList &into, QObject *owner = nullptr)
    {
        // The list is captured by reference and must live as long as the handler can be called.
        // Without an owner the handler belongs to the screen and ends with it.
        proxy()->faultfuncCallback = {owner ? owner : screen.get(),
                                      [&into](const remoting::Fault &f) { into << f.faultString; }};
    }

    // Waits for the answer of a later call: every answer sent before it has
    // been handled by then.
    void waitForWitness()
    {
        bool witnessed = false;
        // This replaces what a test has scripted for getCryptedUrlImage.
        gateway->answer(QStringLiteral("getCryptedUrlImage"), amf::Value(QStringLiteral("witness")));
        proxy()->getCryptedImage(QStringLiteral("m"), QStringLiteral("p"),
                                 {screen.get(), [&](const QString &) { witnessed = true; }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return witnessed; }, 5000));
    }

    std::unique_ptr<TestGateway> gateway;
    // Stands for the screen that owns the callbacks; destroying it silences them.
    std::unique_ptr<QObject> screen;
    // Stays 0 in tests that do not call login().
    int loginCalls = 0;
};

TEST_F(AMFProxyTest, ConnectSendsConnexionWithTheRequestAloneAndKeepsTheUser)
{
    auto request = F::client_connexion();
    request->login = QStringLiteral("mdu");
    request->plateforme = TrelmoMobiliteConstants::plateforme();
    gateway->answer(QStringLiteral("connexion"),
                    object(aliasOf(F::serveur_connexion_result()), {{"utilisateur", object(userAlias(), issuedUser())}}));
    amf::Ptr<Serveur_Connexion_Result> answer;
    int failures = 0;
    // The request is sent to the address given here.
    proxy()->connect(request, gateway->url().toString(),
                     {screen.get(), [&](const amf::Ptr<Serveur_Connexion_Result> &r) { answer = r; }},
                     {screen.get(), [&](const QString &) { ++failures; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer != nullptr; }, 5000));
    EXPECT_EQ(failures, 0);

    ASSERT_EQ(gateway->calls().size(), 1);
    const GatewayCall &call = gateway->calls().first();
    EXPECT_EQ(call.operation, QStringLiteral("connexion"));
    // The login goes out with the request alone; the operations that follow a login put the user
    // in front.
    ASSERT_EQ(call.arguments.size(), 1);
    EXPECT_EQ(memberOf(call.argument(0), QStringLiteral("login")).toString(), QStringLiteral("mdu"));
    EXPECT_EQ(call.destination, QStringLiteral("fluorine"));
    // The test is for the V14 edition itself, so the local edition expects the same source as
    // SaaS.
    EXPECT_EQ(call.source, TrelmoMobiliteConstants::VERSION() == TrelmoMobiliteConstants::VERSION_V14()
                               ? QStringLiteral("SaasStructure.Process.Service")
                               : QStringLiteral("ZunoTransport.Tracabilite"));
    EXPECT_EQ(call.header(QStringLiteral("DSEndpoint")).toString(), QStringLiteral("dynaChan"));

    // The factory returns an object unchanged only when it is of the build's family, so this also
    // checks the class of the answer.
    EXPECT_EQ(F::serveur_connexion_result(answer), answer);
    // The proxy keeps the very object of the answer and not a copy, so members it does not know
    // stay with it.
    EXPECT_EQ(proxy()->user(), answer->Utilisateur());
    EXPECT_EQ(proxy()->user()->userName(), QStringLiteral("Martin"));

    // The next login builds its channel anew, and an answer without a user
    // leaves the proxy without one.
    gateway->answer(QStringLiteral("connexion"), object(aliasOf(F::serveur_connexion_result()), {}));
    amf::Ptr<Serveur_Connexion_Result> second;
    proxy()->connect(request, gateway->url().toString(),
                     {screen.get(), [&](const amf::Ptr<Serveur_Connexion_Result> &r) { second = r; }},
                     {screen.get(), [&](const QString &) { ++failures; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return second != nullptr; }, 5000));
    EXPECT_FALSE(second->Utilisateur());
    EXPECT_FALSE(proxy()->user());
    // Each of the two logins has pinged on its own new channel, which makes at least two.
    EXPECT_GE(gateway->pings().size(), 2);
}

TEST_F(AMFProxyTest, EveryLaterOperationSendsTheIssuedUserFirstThenItsArgumentsInOrder)
{
    login();
    // Each request gets one telling value, by which the argument checks recognise it on the other
    // side.
    auto fiche = F::client_fiche_config();
    fiche->programme = QStringLiteral("clt_maj.w");
    auto events = F::client_fiche_evenement();
    events->sProg = QStringLiteral("clt_maj.w");
    auto suivi = F::client_suivi_config();
    suivi->sProg = QStringLiteral("clt_sv");
    auto trt = F::client_suivi_traitement();
    trt->valeur = QStringLiteral("9308");
    auto selection = F::serveur_selection_multiple_config();
    selection->fromChamp = QStringLiteral("C1");
    auto position = F::pair();
    position->cle = QStringLiteral("geoloc");

    auto is = [](const char *name, const QString &expected) {
        // The checks run after this lambda has returned, so the name and the expected text are
        // captured by value.
        return [=](const amf::Value &v) { EXPECT_EQ(memberOf(v, QLatin1String(name)).toString(), expected); };
    };
    auto text = [](const QString &expected) {
        return [=](const amf::Value &v) { EXPECT_EQ(v.toString(), expected); };
    };
    // Expects a list of exactly one pair, the one whose cle is "geoloc".
    auto pairs = [](const amf::Value &v) {
        ASSERT_TRUE(v.isArray());
        ASSERT_EQ(v.toArray()->dense.size(), 1);
        EXPECT_EQ(memberOf(v.toArray()->dense.first(), QStringLiteral("cle")).toString(), QStringLiteral("geoloc"));
    };
    struct Case
    {
        QString operation;
        std::function<void()> invoke;
        QList<std::function<void(const amf::Value &)>> arguments; // after the user
    };
    AMFProxy *p = proxy();
    // Each row has the operation's name on the wire, the call that should cause it and one check
    // for each argument after the user. The callbacks are null where the call takes one, since
    // just the request matters. deconnexion goes first, and the calls after it still have to carry
    // the user.
    const QList<Case> cases{
        {"deconnexion", [=] { p->deconnexion(); }, {}},
        {"acceptDisclaimer", [=] { p->acceptDisclaimer(); }, {}},
        {"ficheGetFiche", [=] { p->getFiche(fiche, nullptr); }, {is("programme", "clt_maj.w")}},
        {"ficheTraitement", [=] { p->fiche_Traitement(QStringLiteral("ouverture"), fiche, events); },
         {text("ouverture"), is("programme", "clt_maj.w"), is("sProg", "clt_maj.w")}},
        {"ficheEvenement", [=] { p->fiche_getEvent(events, nullptr); }, {is("sProg", "clt_maj.w")}},
        {"suiviGetSuivi", [=] { p->suivi_GetSuivi(suivi, nullptr); }, {is("sProg", "clt_sv")}},
        {"suiviTraitement", [=] { p->suivi_Traitement(trt); }, {is("valeur", "9308")}},
        {"selectionMultiple", [=] { p->selectionMultiple(selection, true, nullptr); },
         {is("fromChamp", "C1"), [](const amf::Value &v) { EXPECT_TRUE(v.isBool() && v.toBool()); }}},
        {"selectionMultipleFermeture", [=] { p->selectionMultiple_Fermeture(selection, nullptr); },
         {is("fromChamp", "C1")}},
        {"sendCommand", [=] { p->sendCommand({position}); }, {pairs}},
        {"sendDataPair", [=] { p->sendDataPair({position}, QStringLiteral("R")); }, {pairs, text("R")}},
        {"getCryptedUrl", [=] { p->getCryptedUrl(QStringLiteral("jdupont"), QStringLiteral("doc.pdf"), nullptr); },
         {text("jdupont"), text("doc.pdf")}},
        {"getCryptedUrlImage", [=] { p->getCryptedImage(QStringLiteral("MOD"), QStringLiteral("PROG"), nullptr); },
         {text("MOD"), text("PROG")}},
    };

    for (const Case &c : cases)
        c.invoke();
    // All calls are made before the first wait: one login and thirteen rows make fourteen.
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + int(cases.size())));
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.operation));
        const QList<GatewayCall> calls = gateway->calls(c.operation);
        ASSERT_EQ(calls.size(), 1);
        const GatewayCall &call = calls.first();
        // The user is argument 0, so check i looks at argument i + 1. For selectionMultiple that
        // makes three: the user, the configuration and true.
        ASSERT_EQ(call.arguments.size(), c.arguments.size() + 1);
        const amf::Value user = call.argument(0);
        ASSERT_TRUE(user.isObject());
        // If the user did not arrive as a User, the empty string fails the comparison and no null
        // pointer is followed.
        EXPECT_EQ(user.as<User>() ? aliasOf(user.as<User>()) : QString(), userAlias());
        // Includes "jeton", which no class declares: the user must go back complete, not cut down
        // to the known fields.
        for (const auto &[name, value] : issuedUser())
            EXPECT_TRUE(memberOf(user, name) == value) << qPrintable(name);
        for (qsizetype i = 0; i < c.arguments.size(); ++i)
            c.arguments[i](call.argument(i + 1));
    }
}

TEST_F(AMFProxyTest, AClosedPortCallsOnlyTheFailureCallbackWithTheConnectError)
{
    // Listening for a moment and closing again yields a port number on which nothing answers, so
    // the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QStringList failures;
    int successes = 0;
    proxy()->connect(F::client_connexion(), QStringLiteral("http://127.0.0.1:%1/Gateway.aspx").arg(port),
                     {screen.get(), [&](const amf::Ptr<Serveur_Connexion_Result> &) { ++successes; }},
                     {screen.get(), [&](const QString &text) { failures << text; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 10000));
    // One more turn of the event loop, so that a second callback would be counted.
    QTest::qWait(0);
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first(), MessageLabel::CONNECTERROR());
    // The message has a tab, not a space, after its first word.
    EXPECT_TRUE(failures.first().startsWith(QStringLiteral("Impossible\tde ")));
}

TEST_F(AMFProxyTest, ANullLoginAnswerOrOneOfAnotherKindIsAFailure)
{
    // The first answer holds a complete user, but inside a class that is not registered. The class
    // of the answer decides, not its members.
    const amf::Value answers[] = {
        object(QStringLiteral("com.unknown.Result"), {{"utilisateur", object(userAlias(), issuedUser())}}),
        amf::Value::null(),
    };
    for (const amf::Value &answer : answers) {
        bool success = false;
        QStringList failures;
        gateway->answer(QStringLiteral("connexion"), answer);
        proxy()->connect(F::client_connexion(), gateway->url().toString(),
                         {screen.get(), [&](const amf::Ptr<Serveur_Connexion_Result> &) { success = true; }},
                         {screen.get(), [&](const QString &text) { failures << text; }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 5000));
        EXPECT_FALSE(success);
        // The login shows the same connection text whatever made it fail, and shows it once.
        EXPECT_EQ(failures, QStringList{MessageLabel::CONNECTERROR()});
    }
}

TEST_F(AMFProxyTest, EachCallKeepsTheSlotHandlerOfItsOwnTime)
{
    login();
    QObject first, second;
    QStringList order, firstFaults, secondFaults;
    int results = 0;
    auto noteResult = [&](const amf::Ptr<Serveur_Reponse> &) { ++results; };

    gateway->fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Error"), QStringLiteral("first"),
                   QStringLiteral("d"));
    // The first fault is held for 1000 ms and the second is sent at once, so the answers arrive in
    // reverse order.
    gateway->delay(QStringLiteral("ficheGetFiche"), 1000);
    proxy()->faultfuncCallback = {&first, [&](const remoting::Fault &f) {
                                      firstFaults << f.faultString;
                                      order << QStringLiteral("first");
                                  }};
    proxy()->getFiche(F::client_fiche_config(), {screen.get(), noteResult});
    // The first call must have reached the gateway before the script changes, otherwise it would
    // get the second fault as well.
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + 1));

    gateway->fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Error"), QStringLiteral("second"),
                   QStringLiteral("d"));
    gateway->delay(QStringLiteral("ficheGetFiche"), 0);
    proxy()->faultfuncCallback = {&second, [&](const remoting::Fault &f) {
                                      secondFaults << f.faultString;
                                      order << QStringLiteral("second");
                                  }};
    proxy()->getFiche(F::client_fiche_config(), {screen.get(), noteResult});
    // A third screen takes the slot: calls already made keep theirs.
    proxy()->faultfuncCallback = {screen.get(), [&](const remoting::Fault &) { order << QStringLiteral("third"); }};

    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 2; }, 5000));
    // Gives a stray call of the third handler, or a second call of the others, the time to show
    // up.
    waitForWitness();
    // Each fault finds the handler that was in the slot when its call was made, although the
    // answers crossed and the slot has changed twice since the first call.
    EXPECT_EQ(order, (QStringList{"second", "first"}));
    EXPECT_EQ(firstFaults, QStringList{"first"});
    EXPECT_EQ(secondFaults, QStringList{"second"});
    EXPECT_EQ(results, 0);
}

TEST_F(AMFProxyTest, AHandlerWhoseScreenIsGoneIsNotCalled)
{
    login();
    gateway->fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Error"), QStringLiteral("late"),
                   QStringLiteral("d"));
    // The delay leaves time to destroy the screen while the answer is still on its way.
    gateway->delay(QStringLiteral("ficheGetFiche"), 100);
    auto closedScreen = std::make_unique<QObject>();
    QStringList faults;
    // Fault handler and result callback both belong to the screen that is about to go.
    slotRecording(faults, closedScreen.get());
    proxy()->getFiche(F::client_fiche_config(), {closedScreen.get(), [](const auto &) {}});
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + 1));
    // From here on the call is still open but its owner is gone. The answer must be dropped.
    closedScreen.reset();
    ASSERT_TRUE(gateway->waitForAnswers(loginCalls + 2)); // the ping, then the fault
    waitForWitness();
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(AMFProxyTest, ANullEventAnswerIsAnEmptyAnswerWithTheFirstFieldName)
{
    login();
    auto events = F::client_fiche_evenement();
    auto first = F::client_composant_evenement();
    first->champ = QStringLiteral("C12");
    auto next = F::client_composant_evenement();
    next->champ = QStringLiteral("OK");
    // The factory has already made the list of components, so it can be filled directly.
    events->composants->dense << amf::Value(first) << amf::Value(next);

    amf::Ptr<Serveur_Reponse> answer;
    QString champ;
    // No answer is scripted for ficheEvenement, so the gateway returns null.
    proxy()->fiche_getEvent(events, {screen.get(), [&](const amf::Ptr<Serveur_Reponse> &r, const QString &c) {
                                         answer = r;
                                         champ = c;
                                     }});
    // The name is read when the call is made.
    first->champ = QStringLiteral("changed");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer != nullptr; }, 5000));
    // The proxy has put a new record of the build's family in place of the null.
    EXPECT_EQ(F::serveur_reponse(answer), answer);
    EXPECT_FALSE(answer->commandes);
    EXPECT_FALSE(answer->FicheContent());
    // The callback gets the field name of the first component, "C12": not the second one's "OK",
    // and not "changed", which was set after the call.
    EXPECT_EQ(champ, QStringLiteral("C12"));
}

TEST_F(AMFProxyTest, ANullListRequestSendsNothing)
{
    login();
    QStringList faults;
    slotRecording(faults);
    bool called = false;
    proxy()->suivi_GetSuivi(nullptr, {screen.get(), [&](const auto &) { called = true; }});
    // The null request was made before the witness, so by now it would have been sent or reported.
    waitForWitness();
    EXPECT_TRUE(gateway->calls(QStringLiteral("suiviGetSuivi")).isEmpty());
    EXPECT_FALSE(called);
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(AMFProxyTest, AFaultOfALinkRequestCallsNothing)
{
    login();
    QStringList faults;
    slotRecording(faults);
    int called = 0;
    gateway->fault(QStringLiteral("getCryptedUrl"), QStringLiteral("Server.Error"), QStringLiteral("no"),
                   QStringLiteral("d"));
    proxy()->getCryptedUrl(QStringLiteral("jdupont"), QStringLiteral("doc.pdf"),
                           {screen.get(), [&](const QString &) { ++called; }});
    // The call has reached the gateway, so the silence checked below is not that of a request that
    // was never sent.
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + 1));
    waitForWitness();
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(faults.isEmpty());

    // The same operation works again once the gateway answers it, so a fault leaves nothing
    // behind.
    gateway->answer(QStringLiteral("getCryptedUrl"), amf::Value(QStringLiteral("https://docs/1")));
    QString address;
    proxy()->getCryptedUrl(QStringLiteral("jdupont"), QStringLiteral("doc.pdf"),
                           {screen.get(), [&](const QString &a) { address = a; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !address.isEmpty(); }, 5000));
    EXPECT_EQ(address, QStringLiteral("https://docs/1"));
}

TEST_F(AMFProxyTest, AnAnswerThatWouldLeaveAScreenWaitingEndsInItsFaultHandler)
{
    login();
    // The class is not registered, so it decodes to an untyped object that the factory turns down.
    const amf::Value stranger = object(QStringLiteral("com.unknown.Answer"), {{"commandes", amf::makeList()}});
    struct Case
    {
        QString operation;
        amf::Value answer;
        std::function<void(QObject *, bool &)> invoke;
    };
    AMFProxy *p = proxy();
    // Makes a result callback that sets a flag if it runs. The flag is taken by reference and must
    // outlive the call.
    auto onReponse = [](QObject *owner, bool &called) {
        return AMFProxy::ReponseCallback(owner, [&called](const auto &) { called = true; });
    };
    // The first three operations fail on null. The last two turn a null into an empty record, so
    // they need an answer of a foreign class to fail.
    const QList<Case> cases{
        {"ficheGetFiche", amf::Value::null(),
         [=](QObject *o, bool &c) { p->getFiche(F::client_fiche_config(), onReponse(o, c)); }},
        {"ficheTraitement", amf::Value::null(),
         [=](QObject *o, bool &c) {
             p->fiche_Traitement(QStringLiteral("validation"), F::client_fiche_config(), F::client_fiche_evenement(),
                                 onReponse(o, c));
         }},
        {"suiviTraitement", amf::Value::null(),
         [=](QObject *o, bool &c) {
             p->suivi_Traitement(F::client_suivi_traitement(),
                                 {o, [&c](const auto &, const auto &) { c = true; }});
         }},
        {"ficheEvenement", stranger,
         [=](QObject *o, bool &c) {
             p->fiche_getEvent(F::client_fiche_evenement(), {o, [&c](const auto &, const auto &) { c = true; }});
         }},
        {"selectionMultiple", stranger,
         [=](QObject *o, bool &c) {
             p->selectionMultiple(F::serveur_selection_multiple_config(), true,
                                  {o, [&c](const auto &) { c = true; }});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.operation));
        gateway->answer(c.operation, c.answer);
        // A new list in each round, with the slot set before the call, because the call takes the
        // handler it finds at that moment.
        QStringList faults;
        slotRecording(faults);
        bool called = false;
        c.invoke(screen.get(), called);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.isEmpty(); }, 5000));
        EXPECT_FALSE(called);
        EXPECT_EQ(faults.size(), 1);
        // A fault made by the client still needs words that the screen can show.
        EXPECT_FALSE(faults.first().isEmpty());
    }

    // The given fault callback of a command: the slot is not read.
    gateway->answer(QStringLiteral("sendCommand"), stranger);
    QStringList slotFaults, givenFaults;
    slotRecording(slotFaults);
    bool called = false;
    proxy()->sendCommand({F::pair()}, onReponse(screen.get(), called),
                         {screen.get(), [&](const remoting::Fault &f) { givenFaults << f.faultString; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !givenFaults.isEmpty(); }, 5000));
    EXPECT_FALSE(called);
    EXPECT_TRUE(slotFaults.isEmpty());
}

TEST_F(AMFProxyTest, AProcessHandsItsRequestBackOnlyWhenAskedAndDropsTheAnswerWithoutCallback)
{
    login();
    gateway->answer(QStringLiteral("suiviTraitement"), object(aliasOf(F::serveur_reponse()), {}));
    QStringList faults;
    slotRecording(faults);
    const auto trt = F::client_suivi_traitement();
    // notHanded starts filled, so the check at the end shows that the second callback really
    // received null.
    amf::Ptr<Client_Suivi_Traitement> handedBack, notHanded = trt;
    int answers = 0;
    // The final true asks for the request back, and the callback then gets the same object that
    // was sent.
    proxy()->suivi_Traitement(trt, {screen.get(), [&](const auto &r, const auto &t) {
                                        ++answers;
                                        EXPECT_TRUE(F::serveur_reponse(r));
                                        handedBack = t;
                                    }},
                              true);
    // Without the flag the callback receives null in place of the request.
    proxy()->suivi_Traitement(trt, {screen.get(), [&](const auto &, const auto &t) {
                                        ++answers;
                                        notHanded = t;
                                    }});
    // Has no callback at all, so its answer goes nowhere: three calls reach the gateway, but two
    // answers are counted.
    proxy()->suivi_Traitement(trt);
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 5000));
    waitForWitness();
    EXPECT_EQ(handedBack, trt);
    EXPECT_FALSE(notHanded);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(AMFProxyTest, AServerThatNeverAnswersEndsTheCallInAFault)
{
    proxy()->setTimeoutMs(150);
    login();
    // The answer is held for 3000 ms, twenty times the limit of 150 ms, so the client gives up
    // first.
    gateway->delay(QStringLiteral("ficheGetFiche"), 3000);
    QStringList faults;
    slotRecording(faults);
    proxy()->getFiche(F::client_fiche_config(), {screen.get(), [](const auto &) {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.isEmpty(); }, 5000));
    // The end of the time counts as one fault, handed to the slot like one from the server.
    EXPECT_EQ(faults.size(), 1);
}

TEST_F(AMFProxyTest, FaultsTheClientMakesItselfReadInFrenchAndKeepTheirTechnicalDetail)
{
    struct Case
    {
        const char *name;
        std::function<void(TestGateway &)> script;
        // The words meant for the user.
        const char *text;
        const char *detail; // begins the detail
    };
    // Four ways in which no usable answer arrives: an HTTP error status, a page that is not AMF, a
    // cut connection and silence. In each case the client writes the fault itself, with a French
    // text for the user and an English detail for diagnosis.
    const Case cases[] = {
        {"status", [](TestGateway &g) { g.httpStatus(QStringLiteral("ficheGetFiche"), 500); },
         "Le serveur a renvoy\u00e9 une erreur (HTTP 500).", "Send failed: HTTP status 500"},
        {"html", [](TestGateway &g) { g.htmlPage(QStringLiteral("ficheGetFiche")); },
         "R\u00e9ponse du serveur illisible.", "Bad reply: "},
        {"dropped", [](TestGateway &g) { g.dropConnection(QStringLiteral("ficheGetFiche")); },
         "Impossible de joindre le serveur. V\u00e9rifiez votre connexion internet.", "Send failed: "},
        {"silent", [](TestGateway &g) { g.delay(QStringLiteral("ficheGetFiche"), 3000); },
         "Le serveur ne r\u00e9pond pas.", "Request timed out: "},
    };
    // Applies to all rows but ends only the silent one, whose answer is held for 3000 ms.
    proxy()->setTimeoutMs(1000);
    login();
    for (const Case &c : cases) {
        // Takes off the previous row's failure before the next is scripted, as different kinds are
        // mixed here.
        gateway->clearScript(QStringLiteral("ficheGetFiche"));
        c.script(*gateway);
        QList<remoting::Fault> faults;
        proxy()->faultfuncCallback = {screen.get(), [&](const remoting::Fault &f) { faults << f; }};
        proxy()->getFiche(F::client_fiche_config(), {screen.get(), [](const auto &) {}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.isEmpty(); }, 5000)) << c.name;
        ASSERT_EQ(faults.size(), 1) << c.name;
        EXPECT_EQ(faults.first().faultString, QString::fromUtf8(c.text)) << c.name;
        // Only the beginning of the detail is fixed; what follows may differ from one run or
        // system to the next.
        EXPECT_TRUE(faults.first().faultDetail.startsWith(QString::fromUtf8(c.detail)))
            << c.name << ": " << qPrintable(faults.first().faultDetail);
    }
    // The server's own faults keep their words.
    gateway->clearScript(QStringLiteral("ficheGetFiche"));
    gateway->fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Processing"), QStringLiteral("Fiche verrouill\u00e9e"),
                   QStringLiteral("by U2"));
    QStringList texts;
    slotRecording(texts);
    proxy()->getFiche(F::client_fiche_config(), {screen.get(), [](const auto &) {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000));
    // A fault that the server sends is passed on in its own words and not replaced by one of the
    // client's texts.
    EXPECT_EQ(texts, QStringList{QStringLiteral("Fiche verrouill\u00e9e")});
}

TEST_F(AMFProxyTest, TwoFicheCallsAnsweredInReverseOrderWithOneFaultEachReachTheirOwnHandlerOnce)
{
    login();
    QObject firstScreen, secondScreen;
    QStringList order;
    int firstFaults = 0, secondFaults = 0, firstResults = 0, secondResults = 0;

    gateway->fault(QStringLiteral("ficheGetFiche"), QStringLiteral("Server.Error"), QStringLiteral("refused"),
                   QStringLiteral("d"));
    // The fault for the first screen waits 500 ms, while the second answer below goes out at once.
    gateway->delay(QStringLiteral("ficheGetFiche"), 500);
    proxy()->faultfuncCallback = {&firstScreen, [&](const remoting::Fault &f) {
                                      ++firstFaults;
                                      order << QStringLiteral("fault:") + f.faultString;
                                  }};
    proxy()->getFiche(F::client_fiche_config(), {&firstScreen, [&](const auto &) {
                                                     ++firstResults;
                                                     order << QStringLiteral("first result");
                                                 }});
    // Without this wait the new script could also serve the first call.
    ASSERT_TRUE(gateway->waitForCalls(loginCalls + 1));

    // Replaces the fault, so the two calls to one operation end differently: the first in a fault,
    // the second in a result.
    gateway->answer(QStringLiteral("ficheGetFiche"), object(aliasOf(F::serveur_reponse()), {}));
    gateway->delay(QStringLiteral("ficheGetFiche"), 0);
    proxy()->faultfuncCallback = {&secondScreen, [&](const remoting::Fault &) {
                                      ++secondFaults;
                                      order << QStringLiteral("second fault");
                                  }};
    amf::Ptr<Serveur_Reponse> secondAnswer;
    proxy()->getFiche(F::client_fiche_config(), {&secondScreen, [&](const amf::Ptr<Serveur_Reponse> &r) {
                                                      ++secondResults;
                                                      secondAnswer = r;
                                                      order << QStringLiteral("second result");
                                                  }});

    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 2; }, 5000));
    waitForWitness();
    // The later call is finished first, and each outcome reaches the screen that asked for it. A
    // proxy that kept one pair of callbacks per operation would mix them up.
    EXPECT_EQ(order, (QStringList{"second result", "fault:refused"}));
    EXPECT_EQ(firstFaults, 1);
    EXPECT_EQ(firstResults, 0);
    EXPECT_EQ(secondResults, 1);
    EXPECT_EQ(secondFaults, 0);
    EXPECT_TRUE(secondAnswer);
}

TEST_F(AMFProxyTest, EverySlotOperationSendsItsFaultToTheHandlerOfItsOwnTime)
{
    login();
    struct Case
    {
        QString operation;
        // The owner is the screen for the callbacks, and the counter shows whether a result
        // callback ran beside the fault.
        std::function<void(QObject *, int &)> invoke; // counts result callbacks
    };
    AMFProxy *p = proxy();
    // Two operations appear twice, with and without a result callback, because the fault must be
    // reported in both cases.
    const QList<Case> cases{
        {"ficheGetFiche",
         [=](QObject *o, int &r) { p->getFiche(F::client_fiche_config(), {o, [&r](const auto &) { ++r; }}); }},
        {"ficheTraitement",
         [=](QObject *o, int &r) {
             p->fiche_Traitement(QStringLiteral("validation"), F::client_fiche_config(), F::client_fiche_evenement(),
                                 {o, [&r](const auto &) { ++r; }});
         }},
        // Without a callback a process still reports its fault.
        {"ficheTraitement", [=](QObject *, int &) {
             p->fiche_Traitement(QStringLiteral("ouverture"), F::client_fiche_config(), F::client_fiche_evenement());
         }},
        {"ficheEvenement",
         [=](QObject *o, int &r) {
             p->fiche_getEvent(F::client_fiche_evenement(), {o, [&r](const auto &, const auto &) { ++r; }});
         }},
        {"suiviGetSuivi",
         [=](QObject *o, int &r) { p->suivi_GetSuivi(F::client_suivi_config(), {o, [&r](const auto &) { ++r; }}); }},
        {"suiviTraitement",
         [=](QObject *o, int &r) {
             p->suivi_Traitement(F::client_suivi_traitement(), {o, [&r](const auto &, const auto &) { ++r; }}, true);
         }},
        {"suiviTraitement", [=](QObject *, int &) { p->suivi_Traitement(F::client_suivi_traitement()); }},
        {"selectionMultiple",
         [=](QObject *o, int &r) {
             p->selectionMultiple(F::serveur_selection_multiple_config(), true, {o, [&r](const auto &) { ++r; }});
         }},
        {"selectionMultipleFermeture",
         [=](QObject *o, int &r) {
             p->selectionMultiple_Fermeture(F::serveur_selection_multiple_config(), {o, [&r](const auto &) { ++r; }});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.operation));
        // The operation's name in the text and the detail ties a fault to its row.
        gateway->fault(c.operation, QStringLiteral("Server.Processing"), QStringLiteral("text of ") + c.operation,
                       QStringLiteral("detail of ") + c.operation);
        QList<remoting::Fault> faults;
        int later = 0, results = 0;
        proxy()->faultfuncCallback = {screen.get(), [&](const remoting::Fault &f) { faults << f; }};
        c.invoke(screen.get(), results);
        // A screen that stores its handler afterwards does not take the fault.
        proxy()->faultfuncCallback = {screen.get(), [&](const remoting::Fault &) { ++later; }};
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.isEmpty(); }, 5000));
        // A second fault for the same call, or one for the later handler, would have arrived by
        // then.
        waitForWitness();
        ASSERT_EQ(faults.size(), 1);
        EXPECT_EQ(faults.first().faultString, QStringLiteral("text of ") + c.operation);
        EXPECT_EQ(faults.first().faultDetail, QStringLiteral("detail of ") + c.operation);
        EXPECT_EQ(later, 0);
        EXPECT_EQ(results, 0);
        // An operation that returns in the next row must not find this script.
        gateway->clearScript(c.operation);
    }
}

TEST_F(AMFProxyTest, CommandsReportFaultsOnlyToTheirOwnFaultCallbackAndTheOtherOperationsDropThem)
{
    login();
    QStringList slotFaults;
    slotRecording(slotFaults);
    AMFProxy *p = proxy();
    for (const QString &operation : {QStringLiteral("sendCommand"), QStringLiteral("sendDataPair")}) {
        SCOPED_TRACE(qPrintable(operation));
        gateway->fault(operation, QStringLiteral("Server.Processing"), QStringLiteral("no ") + operation,
                       QStringLiteral("why"));
        QList<remoting::Fault> given;
        int results = 0;
        const AMFProxy::ReponseCallback onResult{screen.get(), [&](const auto &) { ++results; }};
        const AMFProxy::FaultHandler onFault{screen.get(), [&](const remoting::Fault &f) { given << f; }};
        // sendDataPair takes one more text before its callbacks, so the two need separate calls.
        if (operation == QLatin1String("sendCommand"))
            p->sendCommand({F::pair()}, onResult, onFault);
        else
            p->sendDataPair({F::pair()}, QStringLiteral("S"), onResult, onFault);
        // Waiting on the given callback shows that the fault came back; the slot must stay unused,
        // which is checked at the end for both operations.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !given.isEmpty(); }, 5000));
        waitForWitness();
        ASSERT_EQ(given.size(), 1);
        EXPECT_EQ(given.first().faultString, QStringLiteral("no ") + operation);
        EXPECT_EQ(given.first().faultDetail, QStringLiteral("why"));
        EXPECT_EQ(results, 0);
    }

    // Without a fault callback, and for the operations whose faults are
    // ignored, nothing is called at all.
    int called = 0;
    for (const char *operation : {"sendCommand", "deconnexion", "acceptDisclaimer", "getCryptedUrlImage"})
        gateway->fault(QLatin1String(operation), QStringLiteral("Server.Processing"), QStringLiteral("no"),
                       QStringLiteral("d"));
    // The loop above and its witness calls have added to the count, so loginCalls is no longer the
    // number to start from.
    const int before = int(gateway->calls().size());
    p->sendCommand({F::pair()}, {screen.get(), [&](const auto &) { ++called; }});
    p->deconnexion();
    p->acceptDisclaimer();
    p->getCryptedImage(QStringLiteral("MOD"), QStringLiteral("PROG"), {screen.get(), [&](const QString &) { ++called; }});
    ASSERT_TRUE(gateway->waitForCalls(before + 4));
    // The witness call uses this same operation, so its fault is taken off the script once all
    // four calls have arrived.
    gateway->clearScript(QStringLiteral("getCryptedUrlImage"));
    waitForWitness();
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(slotFaults.isEmpty());
}

TEST_F(AMFProxyTest, ANullAnswerOfAReTypedOperationIsANewEmptyRecordOfTheFamily)
{
    login();
    QStringList faults;
    slotRecording(faults);
    AMFProxy *p = proxy();
    amf::Ptr<Serveur_Suivi_Content> content;
    amf::Ptr<Serveur_Selection_Multiple> selection;
    QList<amf::Ptr<Serveur_Reponse>> reponses;
    auto keep = [&](const amf::Ptr<Serveur_Reponse> &r) { reponses << r; };
    // None of these five operations is scripted, so each gets null from the gateway.
    p->suivi_GetSuivi(F::client_suivi_config(), {screen.get(), [&](const auto &c) { content = c; }});
    p->selectionMultiple(F::serveur_selection_multiple_config(), true,
                         {screen.get(), [&](const auto &s) { selection = s; }});
    p->selectionMultiple_Fermeture(F::serveur_selection_multiple_config(), {screen.get(), keep});
    p->sendCommand({F::pair()}, {screen.get(), keep});
    p->sendDataPair({F::pair()}, QStringLiteral("R"), {screen.get(), keep});
    // The answers may come in any order, so the test waits until all five are there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return content && selection && reponses.size() == 3; }, 5000));
    // The factory would give null for a record outside the build's family, so getting the same
    // object back confirms the class.
    EXPECT_EQ(F::serveur_suivi_content(content), content);
    EXPECT_FALSE(content->donnees);
    EXPECT_FALSE(content->Modele());
    EXPECT_EQ(F::serveur_selection_multiple(selection), selection);
    EXPECT_FALSE(selection->Structure());
    for (const auto &r : reponses) {
        EXPECT_EQ(F::serveur_reponse(r), r);
        EXPECT_FALSE(r->commandes);
    }
    // Two nulls make two records, so filling one answer does not change another.
    EXPECT_NE(reponses[0], reponses[1]);
    EXPECT_TRUE(faults.isEmpty());
}

// The list screen takes it as an empty answer, not as a fault.
TEST_F(AMFProxyTest, AListAnswerOfAnotherClassArrivesAsNone)
{
    login();
    QStringList faults;
    slotRecording(faults);
    // An object of a foreign class, a text and a list. In each case the result callback still
    // runs, with a null content, so the screen does not keep waiting.
    for (const amf::Value &answer : {object(QStringLiteral("com.unknown.Answer"), {{"donnees", amf::makeList()}}),
                                     amf::Value(QStringLiteral("text")), amf::Value(amf::makeList())}) {
        gateway->answer(QStringLiteral("suiviGetSuivi"), answer);
        bool called = false;
        // Starts filled, so that the null seen afterwards must have come from the callback.
        amf::Ptr<Serveur_Suivi_Content> content = F::serveur_suivi_content();
        proxy()->suivi_GetSuivi(F::client_suivi_config(), {screen.get(), [&](const auto &c) {
                                                               called = true;
                                                               content = c;
                                                           }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, 5000));
        EXPECT_FALSE(content);
    }
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(AMFProxyTest, TheTimeOutIsAGenerousSetting)
{
    // The setting is in seconds and the proxy counts in milliseconds: 30 would give 30000. Without
    // a setting, 120000 ms apply.
    if (Platform::setting(QStringLiteral("REMOTING_TIMEOUT_S")).isEmpty())
        EXPECT_EQ(initialTimeoutMs, 120000);
    else
        EXPECT_EQ(initialTimeoutMs, Platform::setting(QStringLiteral("REMOTING_TIMEOUT_S")).toInt() * 1000);
}

TEST_F(AMFProxyTest, ASecurePlatformTalksToTheGatewayOverHttpsOnly)
{
    // The plain loopback gateway hears no HTTP request from a secure
    // channel: the login fails (a TLS handshake it cannot answer).
    proxy()->setPlatform(Platform(QStringLiteral("https://127.0.0.1:%1/").arg(gateway->port())));
    // Keeps the test short if the handshake gets no reply.
    proxy()->setTimeoutMs(1000);
    QStringList failures;
    int successes = 0;
    // The address passed in is a plain http one, but the secure platform decides how the proxy
    // connects.
    proxy()->connect(F::client_connexion(), gateway->url().toString(),
                     {screen.get(), [&](const auto &) { ++successes; }},
                     {screen.get(), [&](const QString &text) { failures << text; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 10000));
    EXPECT_EQ(failures, QStringList{MessageLabel::CONNECTERROR()});
    EXPECT_EQ(successes, 0);
    // Not one readable request arrived, so the proxy did not fall back to plain HTTP after the
    // failure.
    EXPECT_TRUE(gateway->requests().isEmpty());
    // Placed after the checks, so they run in either case and the skip only notes what a build
    // without TLS could show.
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend: only the refusal of plain HTTP was checked";
}

TEST_F(AMFProxyTest, CookiesOfALoginAreKeptByTheChannelOfTheNextLogin)
{
    gateway->setCookie("ASP.NET_SessionId=login1; Path=/");
    login();
    // The second login's answers set no cookie, so one sent with it can only stem from the first.
    gateway->setCookie({});
    // The position at which the requests of the second login begin.
    const qsizetype before = gateway->requests().size();
    login();
    ASSERT_GT(gateway->requests().size(), before);
    // Covers everything the new channel sends, its ping as well as the login itself.
    for (qsizetype i = before; i < gateway->requests().size(); ++i)
        EXPECT_EQ(gateway->requests()[i].cookie, "ASP.NET_SessionId=login1") << i;
    EXPECT_GE(gateway->pings().size(), 2); // a new channel, which pinged again
}

} // namespace
