/*
 * Runs requests against a server in the same process and checks the ways a reply can end: with an
 * answer, an error status, an abort or a timeout. Server chooses its behaviour from the request
 * line, so a test picks its case by the path it asks for. The tests wait by running the event
 * loop, which the server needs too in order to answer.
 */
#include "platform/net/HttpAccess.h"
#include "platform/net/HttpReply.h"
#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers "/late" after a while, "/missing" with 404, and holds "/held"
// without answering.
class Server : public LoopbackHttpServer
{
protected:
    void onRequest(QTcpSocket *socket, const QByteArray &line) override
    {
        // The spaces make the path match whole, as in "GET /late HTTP/1.1". The timer has the
        // socket as its context, so the delayed answer is dropped if the socket is destroyed
        // first.
        if (line.contains(" /late "))
            QTimer::singleShot(100, socket, [socket] { answer(socket, "<menu/>", 200); });
        else if (line.contains(" /missing "))
            answer(socket, "<none/>", 404);
    }
};

// Replies are deleted by whoever asked; their manager goes with the last.
void flushDeletes()
{
    // Delivers pending deleteLater requests at once, for whichever object they were posted,
    // instead of leaving them to a later run of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HttpAccessTest, AReplyOutlivesItsAccessAndFinishesWithItsAnswer)
{
    Server server;
    auto access = net::HttpAccess::create();
    std::unique_ptr<net::HttpReply> reply(access->get(QUrl(server.root() + QStringLiteral("late"))));
    // Without a parent, the reply belongs to the caller alone.
    EXPECT_EQ(reply->parent(), nullptr);
    int finished = 0;
    QObject::connect(reply.get(), &net::HttpReply::finished, [&] { ++finished; });
    // The answer is still about 100 ms away, so the reply must finish without its access.
    access.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, 5000));
    EXPECT_TRUE(reply->isFinished());
    EXPECT_FALSE(reply->hasError()) << reply->errorString().toStdString();
    EXPECT_EQ(reply->httpStatus(), 200);
    EXPECT_EQ(reply->contentType(), QStringLiteral("text/xml"));
    EXPECT_EQ(reply->readAll(), QByteArray("<menu/>"));
    // Neither destroying the reply nor the deferred deletes may emit finished again.
    reply.reset();
    flushDeletes();
    EXPECT_EQ(finished, 1);
}

TEST(HttpAccessTest, AnErrorStatusIsAFailureWithItsStatusAndReason)
{
    Server server;
    auto access = net::HttpAccess::create();
    std::unique_ptr<net::HttpReply> reply(access->post(QUrl(server.root() + QStringLiteral("missing")),
                                                       QStringLiteral("application/x-amf"), "body"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_TRUE(reply->hasError());
    EXPECT_EQ(reply->httpStatus(), 404);
    EXPECT_EQ(reply->reasonPhrase(), QStringLiteral("X"));
    EXPECT_FALSE(reply->errorString().isEmpty());
}

TEST(HttpAccessTest, AbortFinishesAtOnceInErrorWithoutStatus)
{
    Server server;
    auto access = net::HttpAccess::create();
    std::unique_ptr<net::HttpReply> reply(access->get(QUrl(server.root() + QStringLiteral("held"))));
    int finished = 0;
    QObject::connect(reply.get(), &net::HttpReply::finished, [&] { ++finished; });
    QTest::qWait(50);
    reply->abort();
    // No event loop runs between abort and this check, so the signal must come from within abort
    // itself.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(reply->isFinished());
    EXPECT_TRUE(reply->hasError());
    EXPECT_EQ(reply->httpStatus(), 0);
}

TEST(HttpAccessTest, ATransferTimeoutEndsAHeldRequestInError)
{
    Server server;
    auto access = net::HttpAccess::create();
    std::unique_ptr<net::HttpReply> reply(access->get(QUrl(server.root() + QStringLiteral("held")), 200));
    // The server never answers "/held", so only the limit passed to get can end the request; the 5
    // seconds here bound the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_TRUE(reply->hasError());
}

} // namespace
