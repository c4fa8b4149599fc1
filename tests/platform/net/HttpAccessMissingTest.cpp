// Built like the app, with the network library not beside the program: every
// request fails in the open, nothing crashes.

#include "platform/net/HttpAccess.h"
#include "platform/net/HttpReply.h"
#include "platform/remoting/Messages.h"
#include "platform/remoting/RemoteService.h"
#include "support/TestGateway.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Puts a GET and a POST through the same checks: the call itself returns a reply that is not
// finished, and the event loop later brings one finished signal with an error.
TEST(HttpAccessMissingTest, WithoutTheNetworkLibraryRequestsFailFromTheEventLoop)
{
    auto access = net::HttpAccess::create();
    ASSERT_TRUE(access);
    access->setCookieStore(nullptr);
    const QUrl url(QStringLiteral("http://127.0.0.1:1/"));
    const QList<std::function<net::HttpReply *()>> requests = {
        [&] { return access->get(url); },
        [&] { return access->post(url, QStringLiteral("application/x-amf"), "body"); },
    };
    for (const auto &request : requests) {
        std::unique_ptr<net::HttpReply> reply(request());
        int finished = 0;
        // Connected only after the request was made, so a signal sent during the call would go
        // uncounted; the isFinished check below covers that case.
        QObject::connect(reply.get(), &net::HttpReply::finished, [&] { ++finished; });
        EXPECT_FALSE(reply->isFinished()); // nothing during the call
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, 5000));
        // Keeps the loop running a little longer, so that a second finished signal would be
        // counted.
        QTest::qWait(20);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(reply->hasError());
        // No HTTP answer was received, so the status stays 0.
        EXPECT_EQ(reply->httpStatus(), 0);
        EXPECT_TRUE(reply->errorString().contains(QStringLiteral("réseau"))) << reply->errorString().toStdString();
    }
}

TEST(HttpAccessMissingTest, ARemoteCallGetsASendFault)
{
    // The service is destroyed at the end of the inner block, before the wait, so a fault that
    // comes from the event loop must not need it. The callbacks write to fault and result by
    // reference, which is why both are declared outside that block.
    TestGateway gateway;
    std::optional<remoting::Fault> fault;
    bool result = false;
    {
        remoting::RemoteService service({QStringLiteral("dynaChan"), gateway.url(), 0}, QStringLiteral("fluorine"),
                                        QStringLiteral("Test.Service"), nullptr);
        service.call(QStringLiteral("connexion"), {}, [&](const amf::Value &) { result = true; },
                     [&](const remoting::Fault &f) { fault = f; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return fault.has_value(); }, 5000));
    EXPECT_FALSE(result);
    EXPECT_EQ(fault->faultCode, remoting::messages::sendFailedCode());
    EXPECT_EQ(fault->faultString, QStringLiteral("Send failed"));
    EXPECT_TRUE(fault->faultDetail.contains(QStringLiteral("réseau"))) << fault->faultDetail.toStdString();
    EXPECT_TRUE(gateway.pings().isEmpty());
}

} // namespace
