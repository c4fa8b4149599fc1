/*
 * Drives a remoting service against a local test gateway and checks what reaches the callbacks and
 * what was sent. A test scripts the gateway, makes calls through the fixture, runs the event loop
 * until each has an answer, and then looks at the recorded callbacks and requests. A service's
 * first call brings a ping ahead of it, so request counts and positions below include one ping for
 * each service that got through. Further tests cover transport failures, cookies, services dropped
 * with calls outstanding, and arguments that can't be encoded.
 */
#include "ValueText.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Record.h"
#include "platform/net/CookieStore.h"
#include "platform/remoting/Messages.h"
#include "platform/remoting/RemoteService.h"
#include "support/TestGateway.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace remoting;

namespace {

// What reached one call's callbacks.
struct Reached
{
    // Counters and not flags, so that a second delivery, or a result followed by a fault, can be
    // seen.
    int results = 0;
    int faults = 0;
    amf::Value result;
    Fault fault;
    int order = 0; // when the first callback came, counting from 1
    // True from the first callback of either kind. call() relies on it being false until a counter
    // has been raised.
    bool done() const { return results + faults > 0; }
};

// Holds a gateway and a service connected to it. Tests may replace either the service or its
// settings, and the recorded calls stay valid because their callbacks share ownership of what they
// write to.
class RemoteServiceTest : public ::testing::Test
{
public:
    ~RemoteServiceTest() override
    {
        // The service goes first, and the deletions it leaves behind are delivered while the
        // gateway still exists, since members are destroyed only after this body.
        service.reset();
        // Replies and their network manager go by deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Public and static, so that the arrange functions of TransportCase can use it without a
    // fixture object.
    static std::unique_ptr<RemoteService> makeService(const QUrl &endpoint,
                                                      const amf::ClassRegistry *registry = nullptr)
    {
        return std::make_unique<RemoteService>(Channel{QStringLiteral("dynaChan"), endpoint, 2000},
                                               QStringLiteral("fluorine"), QStringLiteral("Test.Service"), registry);
    }

    // Starts a call and returns the record that its callbacks fill in. The callbacks own a share
    // of the record, so an answer that comes after the caller has let go of it still writes to
    // live memory.
    std::shared_ptr<Reached> call(const QString &operation, const QList<amf::Value> &arguments = {})
    {
        auto reached = std::make_shared<Reached>();
        // Copied to a local so that the callbacks capture the shared counter and not the fixture.
        auto counter = m_order;
        service->call(
            operation, arguments,
            [reached, counter](const amf::Value &v) {
                // The order has to be taken before the counter below is raised. The other way
                // round, done() would already be true and order would stay 0.
                if (!reached->done())
                    reached->order = ++*counter;
                ++reached->results;
                reached->result = v;
            },
            [reached, counter](const Fault &f) {
                if (!reached->done())
                    reached->order = ++*counter;
                ++reached->faults;
                // The fault and the result are kept apart, so a fault leaves result undefined and
                // a test that reads the result fails.
                reached->fault = f;
            });
        return reached;
    }

    // Runs the event loop until each call has had a callback, and returns false if the time runs
    // out first. Callers assert on it, because the values they read next are not set otherwise. An
    // empty list is done at once.
    static bool waitDone(const QList<std::shared_ptr<Reached>> &calls, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] { return std::all_of(calls.cbegin(), calls.cend(), [](const auto &c) { return c->done(); }); },
            timeoutMs);
    }

    // Must stay above service, whose initialiser asks it for its address. Members are built in the
    // order of their declaration.
    TestGateway gateway;
    std::unique_ptr<RemoteService> service = makeService(gateway.url());

private:
    std::shared_ptr<int> m_order = std::make_shared<int>(0);
};

TEST_F(RemoteServiceTest, AnswersInReverseOrderReachTheirOwnCallbacksOnce)
{
    gateway.answer("first", amf::Value("A"));
    // The delay holds back the first answer, so the second one overtakes it although it was asked
    // for later.
    gateway.delay("first", 300);
    gateway.answer("second", amf::Value("B"));

    const auto first = call("first");
    const auto second = call("second");
    EXPECT_FALSE(first->done() || second->done()); // nothing during call()
    // Only the caller's own calls are counted: the ping that the first call brings about is not
    // among the two.
    EXPECT_EQ(service->pendingCalls(), 2);

    ASSERT_TRUE(waitDone({first, second}));
    EXPECT_EQ(second->order, 1);
    EXPECT_EQ(first->order, 2);
    EXPECT_EQ(service->pendingCalls(), 0);

    QTest::qWait(50); // a second delivery would come now
    EXPECT_EQ(first->results, 1);
    EXPECT_EQ(first->faults, 0);
    EXPECT_EQ(first->result.toString(), "A");
    EXPECT_EQ(second->results, 1);
    EXPECT_EQ(second->faults, 0);
    EXPECT_EQ(second->result.toString(), "B");
}

TEST_F(RemoteServiceTest, ServerFaultReachesOnlyTheFaultCallback)
{
    // Five different texts, so that a part delivered in the wrong field would be noticed.
    gateway.fault("ficheGetFiche", "Server.Error", "text", "detail", amf::Value("data"), amf::Value("cause"));
    const auto reached = call("ficheGetFiche");
    ASSERT_TRUE(waitDone({reached}));
    EXPECT_EQ(reached->results, 0);
    EXPECT_EQ(reached->faults, 1);
    EXPECT_EQ(reached->fault.faultCode, "Server.Error");
    EXPECT_EQ(reached->fault.faultString, "text");
    EXPECT_EQ(reached->fault.faultDetail, "detail");
    EXPECT_EQ(reached->fault.extendedData.toString(), "data");
    EXPECT_EQ(reached->fault.rootCause.toString(), "cause");
}

// A port that nothing listens on.
QUrl closedEndpoint()
{
    // Listening on port 0 lets the system choose a free port. The number has to be read before
    // close(), since a server that is not listening reports 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Gateway.aspx").arg(port));
}

struct TransportCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // characters that GoogleTest accepts in names.
    const char *name;
    // Runs before any call is made. It gets the pointer itself by reference, so it can set up the
    // gateway, change the service or put another service in its place.
    std::function<void(TestGateway &, std::unique_ptr<RemoteService> &)> arrange;
    QString faultCode;
};

class TransportFailureTest : public RemoteServiceTest, public ::testing::WithParamInterface<TransportCase>
{};

// Runs once for each TransportCase. Two calls are open at the same time, and both must fail with
// the expected code, whether the ping or their own request went wrong.
TEST_P(TransportFailureTest, EveryCallItCarriesGetsOneFaultWithStringAndDetail)
{
    GetParam().arrange(gateway, service);
    // The argument's text is there to be looked for: the fault's detail must not repeat what the
    // caller sent.
    const auto a = call("op", {amf::Value("secret")});
    const auto b = call("op");
    EXPECT_FALSE(a->done() || b->done());
    ASSERT_TRUE(waitDone({a, b}, 10000));
    // A little more time in the event loop, so that a callback delivered twice would raise a
    // counter above 1.
    QTest::qWait(20);
    for (const auto &reached : {a, b}) {
        EXPECT_EQ(reached->results, 0);
        EXPECT_EQ(reached->faults, 1);
        EXPECT_EQ(reached->fault.faultCode, GetParam().faultCode);
        EXPECT_FALSE(reached->fault.faultString.isEmpty());
        EXPECT_FALSE(reached->fault.faultDetail.isEmpty());
        EXPECT_FALSE(reached->fault.faultDetail.contains("secret"));
    }
    EXPECT_EQ(service->pendingCalls(), 0);
}

// The last argument names the tests after their cases, so one can be run alone, for example with a
// filter ending in /TimeOut.
INSTANTIATE_TEST_SUITE_P(
    Remoting, TransportFailureTest,
    ::testing::Values(
        // The ping fails: both calls waiting for it get its fault.
        TransportCase{"ClosedPort",
                      [](auto &, auto &service) { service = RemoteServiceTest::makeService(closedEndpoint()); },
                      messages::sendFailedCode()},
        TransportCase{"NoAddress", [](auto &, auto &service) { service = RemoteServiceTest::makeService(QUrl()); },
                      messages::sendFailedCode()},
        TransportCase{"Http500", [](auto &gateway, auto &) { gateway.httpStatus("op", 500); },
                      messages::sendFailedCode()},
        TransportCase{"HtmlPage", [](auto &gateway, auto &) { gateway.htmlPage("op"); },
                      messages::badReplyCode()},
        TransportCase{"DroppedConnection", [](auto &gateway, auto &) { gateway.dropConnection("op"); },
                      messages::sendFailedCode()},
        TransportCase{"TimeOut",
                      [](auto &gateway, auto &service) {
                          // The answer must take clearly longer than the service is willing to
                          // wait. Here the service gives up after 200 ms, well before the 3000 ms
                          // have passed. Only "op" is delayed, so the ping still gets through.
                          gateway.delay("op", 3000);
                          service->setTimeoutMs(200);
                      },
                      messages::timeoutCode()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RemoteServiceTest, FirstCallPingsAndLaterCallsCarryTheClientId)
{
    // a and b are made before any client id is known, and c after it has arrived. A single ping
    // has to serve all three.
    const auto a = call("a");
    const auto b = call("b");
    ASSERT_TRUE(waitDone({a, b}));
    const auto c = call("c");
    ASSERT_TRUE(waitDone({c}));

    ASSERT_EQ(gateway.pings().size(), 1);
    const GatewayCall &ping = gateway.pings()[0];
    EXPECT_EQ(messages::member(ping.message, "operation").toInt(), 5);
    EXPECT_EQ(ping.header("DSMessagingVersion").toInt(), 1);
    // No id has been given yet, so the ping carries this placeholder. The calls checked below
    // carry the id of the gateway instead.
    EXPECT_EQ(ping.header("DSId").toString(), "nil");

    ASSERT_EQ(gateway.calls().size(), 3);
    // A set drops duplicates, so two calls sharing an id would leave fewer than three entries.
    QSet<QString> messageIds;
    for (const GatewayCall &sent : gateway.calls()) {
        SCOPED_TRACE(sent.operation.toStdString());
        EXPECT_EQ(messages::className(sent.message), messages::remotingMessageClass());
        EXPECT_EQ(sent.header("DSId").toString(), gateway.clientId());
        EXPECT_EQ(sent.header("DSEndpoint").toString(), "dynaChan");
        EXPECT_EQ(sent.destination, "fluorine");
        EXPECT_EQ(sent.source, "Test.Service");
        EXPECT_FALSE(sent.messageId.isEmpty());
        messageIds.insert(sent.messageId);
    }
    EXPECT_EQ(messageIds.size(), 3);
    // One ping and three calls make four requests: a and b are sent separately even though they
    // waited together.
    ASSERT_EQ(gateway.requests().size(), 4);
    for (const GatewayRequest &request : gateway.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.contentType, "application/x-amf");
    }
}

// A record class with three text members, used to see whether objects keep their class on the way
// to the gateway and back.
class Pair : public amf::RecordOf<Pair>
{
public:
    QString type, cle, valeur;
    // The table is built once, on first use, and ties each name to its member. The expected text
    // in the test below lists the fields in this same order.
    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{amf::field("type", &Pair::type), amf::field("cle", &Pair::cle),
                                       amf::field("valeur", &Pair::valeur)};
        return t;
    }
};

TEST_F(RemoteServiceTest, ArgumentsArriveInOrderWithTheirTypesAndRecordsAsTheirClasses)
{
    amf::ClassRegistry registry;
    registry.add<Pair>(QStringLiteral("test.Pair"));
    // The fixture's gateway was made without a registry, so a second one is set up that shares
    // this registry with the new service. Both ends can then turn test.Pair back into a Pair.
    TestGateway typed(&registry);
    service = makeService(typed.url(), &registry);

    auto pair = amf::make<Pair>();
    pair->type = "geolocalisation";
    // An empty text here and no value at all for valeur: the test checks that the two stay
    // different.
    pair->cle = QLatin1String("");
    auto answerPair = amf::make<Pair>();
    answerPair->valeur = "v";
    typed.answer("sendCommand", amf::Value(answerPair));

    const auto sent = call("sendCommand", {amf::Value(pair), amf::Value(QLatin1String("")), amf::Value::null(),
                                           amf::Value(3), amf::Value(2.5), amf::Value(true),
                                           amf::Value(amf::makeList({amf::Value("x")}))});
    // No answer is scripted for this operation. It is expected to succeed with null, not to fail.
    const auto unanswered = call("unscripted");
    ASSERT_TRUE(waitDone({sent, unanswered}));

    ASSERT_EQ(typed.calls().size(), 2);
    const GatewayCall &recorded = typed.calls()[0];
    EXPECT_EQ(recorded.operation, "sendCommand");
    QStringList texts;
    for (const amf::Value &argument : recorded.arguments)
        texts.append(valueText(argument));
    // The unset valeur reads as null and the empty cle as ''. The integer reads int:3, so a change
    // of 3 into a floating-point number would show.
    EXPECT_EQ(texts.join(" "), "record{type='geolocalisation',cle='',valeur=null} '' null int:3 2.5 true ['x']");
    EXPECT_TRUE(recorded.argument(0).as<Pair>());
    // makeList() must arrive as a wrapped list and not as a plain array. There are seven
    // arguments, 0 to 6, so asking for number 7 is past the end and gives undefined.
    EXPECT_TRUE(recorded.argument(6).toArray()->wrapped);
    EXPECT_TRUE(recorded.argument(7).isUndefined());

    ASSERT_EQ(sent->results, 1);
    const auto back = sent->result.as<Pair>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->valeur, "v");
    ASSERT_EQ(unanswered->results, 1);
    EXPECT_TRUE(unanswered->result.isNull());
}

// The values come back without an acknowledgement message around them and must still go to the
// result callback. The number reads 42 and not int:42, because it was given as a floating-point
// value.
TEST_F(RemoteServiceTest, BareAmf0AnswersAreResults)
{
    gateway.answerBare("text", amf::Value("plain"));
    gateway.answerBare("number", amf::Value(42.0));
    gateway.answerBare("date", amf::Value::date(1e12));
    const auto text = call("text");
    const auto number = call("number");
    const auto date = call("date");
    ASSERT_TRUE(waitDone({text, number, date}));
    EXPECT_EQ(valueText(text->result), "'plain'");
    EXPECT_EQ(valueText(number->result), "42");
    EXPECT_EQ(valueText(date->result), "date:1000000000000");
}

TEST_F(RemoteServiceTest, KeepsCookiesAndAppendsToTheGatewayUrl)
{
    gateway.setCookie("ASP.NET_SessionId=s1; Path=/");
    gateway.setAppendToGatewayUrl(QStringLiteral("?sid=7"));
    // Each call is awaited before the next one, which fixes the order of the requests that are
    // checked by position below.
    const auto a = call("a");
    ASSERT_TRUE(waitDone({a}));
    const auto b = call("b");
    ASSERT_TRUE(waitDone({b}));

    ASSERT_EQ(gateway.requests().size(), 3); // ping, a, b
    // The ping is sent before the gateway has said anything, so it has neither the cookie nor the
    // suffix. The requests after it have both, and the cookie goes back without its Path
    // attribute.
    EXPECT_EQ(gateway.requests()[0].target, "/Gateway.aspx");
    EXPECT_TRUE(gateway.requests()[0].cookie.isEmpty());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(gateway.requests()[i].target, "/Gateway.aspx?sid=7");
        EXPECT_EQ(gateway.requests()[i].cookie, "ASP.NET_SessionId=s1");
    }
}

TEST_F(RemoteServiceTest, CookiesOfAStoreOutliveTheServiceThatGotThem)
{
    const auto store = std::make_shared<net::CookieStore>();
    // Set before the first call, so that the cookie which comes with the first answer lands in
    // this store.
    service->setCookieStore(store);
    gateway.setCookie("ASP.NET_SessionId=s2; Path=/");
    const auto a = call("a");
    ASSERT_TRUE(waitDone({a}));
    // The gateway stops handing out the cookie, so later requests can have it only from the store.
    gateway.setCookie({});

    // A channel built anew with the same store sends them from its first
    // request on; one with a store of its own does not.
    service = makeService(gateway.url());
    service->setCookieStore(store);
    const auto b = call("b");
    ASSERT_TRUE(waitDone({b}));
    // This service is not given the store, which is why its two requests carry no cookie.
    service = makeService(gateway.url());
    const auto c = call("c");
    ASSERT_TRUE(waitDone({c}));

    // Each service pings for itself, so requests 0 and 1 belong to the first, 2 and 3 to the
    // second, and 4 and 5 to the third. In the first pair only the ping lacks the cookie.
    ASSERT_EQ(gateway.requests().size(), 6); // ping and call, three times
    EXPECT_TRUE(gateway.requests()[0].cookie.isEmpty());
    EXPECT_EQ(gateway.requests()[1].cookie, "ASP.NET_SessionId=s2");
    EXPECT_EQ(gateway.requests()[2].cookie, "ASP.NET_SessionId=s2");
    EXPECT_EQ(gateway.requests()[3].cookie, "ASP.NET_SessionId=s2");
    EXPECT_TRUE(gateway.requests()[4].cookie.isEmpty());
    EXPECT_TRUE(gateway.requests()[5].cookie.isEmpty());
}

TEST_F(RemoteServiceTest, CallsOfADroppedServiceStillReachTheirCallbacks)
{
    gateway.answer("late", amf::Value("kept"));
    gateway.delay("late", 100);
    const auto waitingForPing = call("late");
    // The call is still waiting behind the ping here. Dropping the service must neither lose it
    // nor keep it from being sent.
    service.reset();
    ASSERT_TRUE(waitDone({waitingForPing}));
    EXPECT_EQ(waitingForPing->results, 1);
    EXPECT_EQ(waitingForPing->result.toString(), "kept");

    // And one dropped while its own request is in flight.
    service = makeService(gateway.url());
    // Gets the ping out of the way, so that the next call is sent without waiting for one.
    const auto warmUp = call("warm");
    ASSERT_TRUE(waitDone({warmUp}));
    const auto inFlight = call("late");
    // The third call after "late" and "warm". Once the gateway has it, the request is under way,
    // and the delay of 100 ms leaves time to drop the service before the answer.
    ASSERT_TRUE(gateway.waitForCalls(3));
    service.reset();
    ASSERT_TRUE(waitDone({inFlight}));
    EXPECT_EQ(inFlight->results, 1);
}

TEST_F(RemoteServiceTest, CallbackMayCallAgainAndDropTheService)
{
    auto again = std::make_shared<Reached>();
    // Called directly and not through call(), because the callback itself has to use the service
    // and then destroy it. The service must therefore survive being deleted while it delivers a
    // result, and the second call must still be answered.
    service->call(
        "first", {},
        [this, again](const amf::Value &) {
            service->call(
                "second", {}, [again](const amf::Value &v) { ++again->results; }, {});
            service.reset();
        },
        {});
    // The fault callbacks are left empty, so a call that failed would show only as a wait that
    // runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->results == 1; }, 5000));
    EXPECT_EQ(gateway.calls().size(), 2);
}

} // namespace

namespace {

// A call whose arguments AMF can't carry is not sent: its fault callback
// gets the reason, later, as for any other fault.
TEST_F(RemoteServiceTest, CallThatCannotBeEncodedFailsWithoutSending)
{
    gateway.answer("ok", amf::Value(1));
    // This call brings the ping with it. Without it the refused call could cause a ping of its
    // own, and the count taken next would no longer show that nothing was sent.
    ASSERT_TRUE(waitDone({call("ok")}));
    const qsizetype sent = gateway.requests().size();

    // Wraps null in 1100 arrays, one inside the other, which is more than the encoder accepts.
    amf::Value deep = amf::Value::null();
    for (int i = 0; i < 1100; ++i)
        deep = amf::Value(amf::makeArray({deep}));
    const auto refused = call("ok", {deep});
    // The refusal is known without any network traffic, yet the callback must not run inside
    // call(). Callers can rely on that for faults of this kind too.
    EXPECT_FALSE(refused->done());
    ASSERT_TRUE(waitDone({refused}));
    EXPECT_EQ(refused->results, 0);
    EXPECT_EQ(refused->faults, 1);
    EXPECT_FALSE(refused->fault.faultString.isEmpty());
    EXPECT_TRUE(refused->fault.faultDetail.contains(QLatin1String("deeper than"))) << refused->fault.faultDetail.toStdString();
    // Leaves time for a request to arrive if one had been sent after all, before the count is
    // compared.
    QTest::qWait(50);
    EXPECT_EQ(gateway.requests().size(), sent);
    EXPECT_EQ(service->pendingCalls(), 0);
}

} // namespace
