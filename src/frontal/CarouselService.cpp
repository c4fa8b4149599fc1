/*
 * Fetches the home tiles over HTTP and turns the XML answer into a list of elements. The caller
 * builds the URL with address() and hands it to request(); finish() then checks the reply, runs
 * parse() on its body and emits received() or failed(). Requests may overlap: each has its own
 * reply object, and they share only the network access and the pending count.
 */
#include "CarouselService.h"

#include "platform/net/HttpAccess.h"
#include "platform/net/HttpReply.h"
#include "services/utilities/ServerXmlReader.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCarousel, "trelmo.carousel")

namespace {

// Percent-encoding works on the UTF-8 bytes, so "é" becomes "%C3%A9"; the result is plain ASCII,
// which fromLatin1() converts without loss.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

CarouselService::CarouselService(QObject *parent)
    : QObject(parent)
{
}

// The replies in flight are children, deleted with the service.
CarouselService::~CarouselService() = default;

QUrl CarouselService::address(const QString &edition, const QString &rootPlatform,
                              const QString &numclient, const QString &skprog,
                              const QString &version)
{
    const QString program = encoded(skprog + QStringLiteral("_mobile"));
    QString page;
    if (edition == QLatin1String("V14")) {
        page = QStringLiteral("Handlers/Carousel.ashx?numClient=") + encoded(numclient)
             + QStringLiteral("&skprog=") + program;
    } else {
        page = QStringLiteral("Carousel.aspx?skprog=") + program + QStringLiteral("&version=")
             + encoded(version) + QStringLiteral("&numclient=") + encoded(numclient);
    }
    // Already encoded: keep every escape as it stands.
    return QUrl(rootPlatform + page, QUrl::StrictMode);
}

std::optional<QList<CarouselService::Element>> CarouselService::parse(const QByteArray &xml, QString *error)
{
    ServerXmlReader reader(xml);
    QList<Element> elements;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const int depth = reader.depth();
            if (depth == 1)
                sawRoot = true;
            // Depth 2 means a direct child of the root: a menuitem nested inside another element
            // is skipped.
            if (depth == 2 && reader.reader().name() == QLatin1String("menuitem")) {
                const QXmlStreamAttributes attributes = reader.reader().attributes();
                auto text = [&](QLatin1String name) {
                    return attributes.hasAttribute(name) ? attributes.value(name).toString()
                                                         : QStringLiteral("");
                };
                Element e;
                e.label = text(QLatin1String("label"));
                e.type = text(QLatin1String("type"));
                e.prog = text(QLatin1String("prog"));
                e.mod = text(QLatin1String("mod"));
                if (attributes.hasAttribute(QLatin1String("image")))
                    e.image = attributes.value(QLatin1String("image")).toString();
                elements.append(e);
            }
        }
    }
    // Elements read before an error are dropped, so a cut-off answer never gives a partial list. A
    // root without any menuitem is a success with an empty list.
    if (reader.hasError() || !sawRoot) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("Document XML sans élément.");
        return std::nullopt;
    }
    return elements;
}

void CarouselService::request(const QUrl &address)
{
    if (!m_network)
        m_network = net::HttpAccess::create();
    ++m_pending;
    net::HttpReply *reply = m_network->get(address, m_timeoutMs);
    reply->setParent(this);
    ServerXmlReader::dropAnswerPastLimit(reply);
    connect(reply, &net::HttpReply::finished, this, [this, reply] { finish(reply); });
}

void CarouselService::finish(net::HttpReply *reply)
{
    // This runs inside the reply's own signal and still reads its body below, so deletion has to
    // wait for the event loop.
    reply->deleteLater();
    // Counted down before any signal, so a slot that reads pendingCount() no longer sees this
    // request.
    --m_pending;
    // Tested before hasError() so that a refusal for size is logged with its limit; a plain
    // network error emits failed() without a log line.
    if (ServerXmlReader::answerTooLarge(reply)) {
        qCWarning(lcCarousel).noquote() << "home tiles refused: answer above" << ServerXmlReader::kMaxBytes << "bytes";
        emit failed();
        return;
    }
    if (reply->hasError()) {
        emit failed();
        return;
    }
    QString reason;
    const std::optional<QList<Element>> elements = parse(reply->readAll(), &reason);
    if (!elements) {
        qCWarning(lcCarousel).noquote() << "home tiles refused:" << reason;
        emit failed();
        return;
    }
    emit received(*elements);
}
