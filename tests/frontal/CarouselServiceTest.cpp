/*
 * Follows a carousel request from its address to its result: the address is built for an edition,
 * the answer is fetched from a small local HTTP server, parsed into elements and handed over by
 * signal. The address and parse tests call static functions and need no network. The request tests
 * set the server's answer first, then attach the spies, then send, and check that a request ends
 * in either received or failed.
 */
#include "frontal/CarouselService.h"
#include "frontal/TileHttpServer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Element = CarouselService::Element;

TEST(CarouselServiceAddress, FollowsTheEdition)
{
    struct Case
    {
        const char *edition;
        const char *expected;
    };
    // SaaS and Local share one address. V14 has its own handler, spells numClient differently,
    // puts it first and carries no version.
    const Case cases[] = {
        {"SaaS", "http://h/Carousel.aspx?skprog=ABC_mobile&version=v94&numclient=C1"},
        {"Local", "http://h/Carousel.aspx?skprog=ABC_mobile&version=v94&numclient=C1"},
        {"V14", "http://h/Handlers/Carousel.ashx?numClient=C1&skprog=ABC_mobile"},
    };
    for (const Case &c : cases) {
        const QUrl url = CarouselService::address(QString::fromLatin1(c.edition),
                                                  QStringLiteral("http://h/"), QStringLiteral("C1"),
                                                  QStringLiteral("ABC"), QStringLiteral("v94"));
        EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.expected) << c.edition;
    }
}

TEST(CarouselServiceAddress, EncodesEachValue)
{
    for (const char *edition : {"SaaS", "V14"}) {
        // A raw & would split the client value into two parameters and a raw # would cut the query
        // short; a raw + is commonly read as a space. So "C&1 X=#" must leave as C%261%20X%3D%23,
        // and "A+B" as A%2BB with _mobile added after it.
        const QUrl url = CarouselService::address(QString::fromLatin1(edition),
                                                  QStringLiteral("https://h/"),
                                                  QStringLiteral("C&1 X=#"), QStringLiteral("A+B"),
                                                  QStringLiteral("v94"));
        const QString query = url.query(QUrl::FullyEncoded);
        EXPECT_TRUE(query.contains(QLatin1String("C%261%20X%3D%23"))) << query.toStdString();
        EXPECT_TRUE(query.contains(QLatin1String("skprog=A%2BB_mobile"))) << query.toStdString();
        EXPECT_TRUE(url.fragment().isNull());
    }
}

TEST(CarouselServiceParse, ReadsMenuItemsOfAnyRoot)
{
    const auto elements = CarouselService::parse(
        "<?xml version=\"1.0\"?><tiles>"
        "<menuitem label=\"Clients\" image=\"Tiers.png\" type=\"suivi\" prog=\"clt_sv\" mod=\"MOB\"/>"
        "<other label=\"skip\"/>"
        "<menuitem label=\"Menu\" type=\"menu\"><menuitem label=\"nested\"/></menuitem>"
        "</tiles>");
    ASSERT_TRUE(elements);
    // Three menuitem elements are in the text but two come out: the nested one is not counted, and
    // the element of another name is passed over.
    ASSERT_EQ(elements->size(), 2);
    EXPECT_EQ(elements->at(0), (Element{"Clients", "Tiers.png", "suivi", "clt_sv", "MOB"}));
    // Missing attributes read as "", but a missing image stays distinguishable.
    const Element &menu = elements->at(1);
    EXPECT_EQ(menu.label, "Menu");
    EXPECT_EQ(menu.type, "menu");
    EXPECT_TRUE(menu.mod.isEmpty());
    EXPECT_FALSE(menu.mod.isNull());
    EXPECT_TRUE(menu.image.isNull());
}

TEST(CarouselServiceParse, RefusesWhatIsNotXml)
{
    // Empty text, plain text, a root left open and a mismatched end tag. The third holds a
    // complete menuitem before the error, and still no partial list is returned.
    for (const QByteArray &text : {QByteArray(""), QByteArray("not xml"),
                                   QByteArray("<r><menuitem label=\"a\"/>"),
                                   QByteArray("<r><menuitem label=\"a\"></r>")}) {
        EXPECT_FALSE(CarouselService::parse(text)) << text.toStdString();
    }
    // A well-formed root without items is a valid answer: the result is present and its list is
    // empty, which callers can tell from a refusal.
    const auto empty = CarouselService::parse("<root/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST(CarouselServiceRequest, ValuesReachTheServerEncoded)
{
    TileHttpServer server;
    server.body = "<r><menuitem label=\"T\" type=\"menu\"/></r>";
    CarouselService service;
    // The spy is attached before the request is sent, so the signal cannot be missed.
    QSignalSpy received(&service, &CarouselService::received);
    service.request(CarouselService::address(QStringLiteral("SaaS"), server.root(),
                                             QStringLiteral("C&1 2"), QStringLiteral("ABC"),
                                             QStringLiteral("v94")));
    ASSERT_TRUE(received.wait(5000));
    // The server's view of the request target shows that the escapes survive the trip: "C&1 2"
    // arrives as C%261%202.
    EXPECT_EQ(server.target(0), "/Carousel.aspx?skprog=ABC_mobile&version=v94&numclient=C%261%202");
    const auto elements = received.at(0).at(0).value<QList<Element>>();
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements.at(0).label, "T");
    EXPECT_EQ(service.pendingCount(), 0);
}

TEST(CarouselServiceRequest, ReportsEveryFailureOnce)
{
    TileHttpServer server;
    struct Case
    {
        int status;
        QByteArray body;
    };
    // The 500 answer carries well-formed XML, so its status alone has to make it fail; the 200
    // answer has a good status and fails on its unclosed body.
    const Case cases[] = {{500, "<r/>"}, {404, ""}, {200, "<html><body>oops"}};
    for (const Case &c : cases) {
        server.status = c.status;
        server.body = c.body;
        // A new service and new spies for each case keep the counts from adding up across cases.
        CarouselService service;
        QSignalSpy received(&service, &CarouselService::received);
        QSignalSpy failed(&service, &CarouselService::failed);
        service.request(QUrl(server.root() + QStringLiteral("Carousel.aspx")));
        ASSERT_TRUE(failed.wait(5000)) << c.status;
        // wait() returns at the first signal; this extra moment gives a second one the chance to
        // show up before the count is checked.
        QTest::qWait(20);
        EXPECT_EQ(failed.size(), 1);
        EXPECT_TRUE(received.isEmpty());
    }
}

// An answer that declares more than the reader takes is dropped as it
// starts, without waiting for its end (the service has no time-out here).
TEST(CarouselServiceRequest, AnOversizedAnswerFailsAsItComes)
{
    TileHttpServer server;
    server.oversized = true;
    CarouselService service;
    QSignalSpy received(&service, &CarouselService::received);
    QSignalSpy failed(&service, &CarouselService::failed);
    service.request(QUrl(server.root() + QStringLiteral("Carousel.aspx")));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(received.isEmpty());
    // The dropped request must also leave the pending count, or it would look as if it were still
    // running.
    EXPECT_EQ(service.pendingCount(), 0);
}

TEST(CarouselServiceRequest, UnreachableServerFails)
{
    quint16 port;
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port. The probe closes at the end of this block, so
        // nothing is listening there when the request goes out, and the connection is refused.
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    CarouselService service;
    QSignalSpy failed(&service, &CarouselService::failed);
    service.request(QUrl(QStringLiteral("http://127.0.0.1:%1/Carousel.aspx").arg(port)));
    EXPECT_TRUE(failed.wait(5000));
}
