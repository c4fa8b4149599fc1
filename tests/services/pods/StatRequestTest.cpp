/*
 * Checks how a comma-separated chart request becomes the addresses of its definitions and its
 * data, the key of the pod and the index of the view. The program code passed in selects between
 * two forms: one spells the period out as folders, the other sends it as a query parameter.
 * Further cases cover the encoding of values and the rejection of malformed requests, and a last
 * test checks the base address that such paths are appended to.
 */
#include "services/pods/StatRequest.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Ends in a slash because the expected paths are appended to it directly.
const QString B = QStringLiteral("https://stats.example/");
const QString SAAS = QStringLiteral("DREMO_S");
const QString OTHER = QStringLiteral("ABC");

// Compares the encoded form, since the default text of a QUrl may show some escapes decoded.
QString address(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }

TEST(StatRequestTest, WorkedExamplesOfBothForms)
{
    struct Case
    {
        const char *request;
        QString skprog;
        const char *definitions;
        const char *data;
        const char *definitionKey;
        int indexView;
    };
    // In the folder form 05/03/2026 becomes M3/J5 without leading zeros, the file name gains the
    // prefix 20260305_, and the view stays 0 because the path already holds the period. In the
    // query form the period goes into dateStat, the key has no date, and the views run 0 to 3 for
    // J, S, M and A. E has its own definitions, sends null as its date and uses view 0.
    const Case cases[] = {
        {"J,05/03/2026,os,Syst\u00e8me d'exploitation", SAAS, "Stats/2026/M3/J5/pods.xml",
         "Stats/2026/M3/J5/20260305_os.xml", "20260305_os.xml", 0},
        {"S,5/2026,resolution,R\u00e9solution \u00e9cran", SAAS, "Stats/2026/S5/pods.xml",
         "Stats/2026/S5/resolution.xml", "resolution.xml", 0},
        {"S,12/2026,os,x", SAAS, "Stats/2026/S12/pods.xml", "Stats/2026/S12/os.xml", "os.xml", 0},
        {"M,03/2026,os,x", SAAS, "Stats/2026/M3/pods.xml", "Stats/2026/M3/os.xml", "os.xml", 0},
        {"A,2026,os,x", SAAS, "Stats/2026/pods.xml", "Stats/2026/os.xml", "os.xml", 0},
        {"M,03/2026,facturation,Facturation", OTHER, "Stats/clients/pods.xml",
         "stat.aspx?method=get&xml=metiersV2_2026&version=v94&num=42&dateStat=2026/03", "facturation.xml", 2},
        {"A,2026,actifs,Actifs", OTHER, "Stats/clients/pods.xml",
         "stat.aspx?method=get&xml=metiersV2_2026&version=v94&num=42&dateStat=2026A", "actifs.xml", 3},
        {"J,05/03/2026,actifs,Actifs", OTHER, "Stats/clients/pods.xml",
         "stat.aspx?method=get&xml=metiersV2_2026&version=v94&num=42&dateStat=2026/03/05", "actifs.xml", 0},
        {"S,5/2026,actifs,Actifs", OTHER, "Stats/clients/pods.xml",
         "stat.aspx?method=get&xml=metiersV2_2026&version=v94&num=42&dateStat=2026/S5", "actifs.xml", 1},
        {"E,10/2026,factnoned,Factures non \u00e9dit\u00e9es", OTHER, "Stats/clients/podsEnCours.xml",
         "stat.aspx?method=get&xml=metiersV2EnCours&version=v94&num=42&dateStat=null", "factnoned.xml", 0},
    };
    for (const Case &c : cases) {
        const auto r = StatRequest::parse(QString::fromUtf8(c.request));
        // The lines below dereference r, so a request that cannot be read must end the test here.
        ASSERT_TRUE(r) << c.request;
        EXPECT_EQ(address(r->definitionsAddress(B, c.skprog)), B + QString::fromUtf8(c.definitions)) << c.request;
        EXPECT_EQ(address(r->dataAddress(B, c.skprog, QStringLiteral("v94"), QStringLiteral("42"))),
                  B + QString::fromUtf8(c.data))
            << c.request;
        EXPECT_EQ(r->definitionKey(c.skprog), c.definitionKey) << c.request;
        EXPECT_EQ(r->indexView(c.skprog), c.indexView) << c.request;
    }
    const auto day = StatRequest::parse(QStringLiteral("J,05/03/2026,os,Syst\u00e8me d'exploitation"));
    EXPECT_EQ(day->titre(), "J-05/03/2026");
    EXPECT_EQ(day->label, QStringLiteral("Syst\u00e8me d'exploitation"));
}

TEST(StatRequestTest, EveryValueReachesTheAddressEncoded)
{
    const auto r = StatRequest::parse(QStringLiteral("M,03/2026,a b,x"));
    ASSERT_TRUE(r);
    // The number carries its own & and = to show that a value cannot open another parameter. The
    // slash in dateStat stays as it is.
    const QString data = address(r->dataAddress(B, OTHER, QStringLiteral("v 9"), QStringLiteral("42&x=1")));
    EXPECT_TRUE(data.endsWith(QStringLiteral("&version=v%209&num=42%26x%3D1&dateStat=2026/03"))) << data.toStdString();
    const QUrl url = r->dataAddress(B, OTHER, QStringLiteral("v94"), QStringLiteral("42&x=1"));
    // Decoding gives the number back whole, and no parameter x has come into being.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("num"), QUrl::FullyDecoded), "42&x=1");
    EXPECT_FALSE(QUrlQuery(url).hasQueryItem(QStringLiteral("x")));

    // A key in a path segment of the SaaS form.
    const auto saas = StatRequest::parse(QStringLiteral("S,5/2026,a/b?c,x"));
    // Escaping the slash and the question mark keeps the key within one path segment. The version
    // and number can be empty because this form does not use them.
    EXPECT_EQ(address(saas->dataAddress(B, SAAS, {}, {})), B + "Stats/2026/S5/a%2Fb%3Fc.xml");
}

TEST(StatRequestTest, OnlyChartRequestsOfFourPartsAreRead)
{
    // The label may not hold a comma, as that makes a fifth part. Days and months need two digits
    // and years four, while a week may have one or two, so S,123/2026 is refused where S,5/2026 is
    // read.
    for (const char *text : {"", "J,05/03/2026,os", "J,05/03/2026,os,a,b", "X,05/03/2026,os,a", "J,5/3/2026,os,a",
                             "M,3/2026,os,a", "S,123/2026,os,a", "A,26,os,a"}) {
        EXPECT_FALSE(StatRequest::parse(QString::fromLatin1(text))) << text;
    }
    // The period text of "E" is not read.
    EXPECT_TRUE(StatRequest::parse(QStringLiteral("E,,ordrenonplan,Ordres non planifi\u00e9s")));
    // Joining the four parts gives the text that parse reads.
    EXPECT_EQ(StatRequest::join("E", "10/2026", "ordrenonplan", QStringLiteral("Ordres non planifi\u00e9s")),
              QStringLiteral("E,10/2026,ordrenonplan,Ordres non planifi\u00e9s"));
}

} // namespace

#include "frontal/Platform.h"
#include "services/pods/StatHttpService.h"

namespace {

// The expected hosts are read from the settings here as well, so the test is about the scheme and
// the closing slash around whatever host is configured.
TEST(StatHttpServiceTest, BaseAddressIsTheSecureStatisticsHostOrTheDevelopmentServer)
{
    const QString host = Platform::setting(QStringLiteral("HOST_STATS"), QStringLiteral("stats.trelmo.example"));
    EXPECT_EQ(StatHttpService::baseAddress(false), QStringLiteral("https://") + host + QLatin1Char('/'));
    EXPECT_EQ(StatHttpService::baseAddress(true),
              QStringLiteral("http://") + Platform::setting(QStringLiteral("HOST_DEV")) + QLatin1Char('/'));
}

} // namespace
