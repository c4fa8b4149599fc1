#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace net {
class HttpAccess;
class HttpReply;
}

// The home tile service of the server platform: one HTTP GET answered by an
// XML document whose root holds `menuitem` elements. Every request gets its
// own answer; requests are not merged, so the caller decides what a later
// answer does to an earlier one.
class CarouselService : public QObject
{
    Q_OBJECT
public:
    // One `menuitem` element; an attribute it lacks reads as "".
    struct Element
    {
        QString label;
        QString image; // null when the element has no `image` attribute
        QString type;
        QString prog;
        QString mod;

        friend bool operator==(const Element &, const Element &) = default;
    };

    explicit CarouselService(QObject *parent = nullptr);
    ~CarouselService() override;

    // The service's address under the platform's root (ending in "/") for an
    // edition ("V14", else the "Carousel.aspx" form). The values are
    // percent-encoded, so a client number holding "&" or a blank stays one
    // value.
    static QUrl address(const QString &edition, const QString &rootPlatform,
                        const QString &numclient, const QString &skprog, const QString &version);

    // The root's `menuitem` children in document order, whatever the root's
    // name; nothing, and the reason, when the text is not well-formed XML or
    // ServerXmlReader refuses it.
    static std::optional<QList<Element>> parse(const QByteArray &xml, QString *error = nullptr);

    // Sends a GET; its outcome comes back as received() or failed(), once.
    void request(const QUrl &address);
    // A request without an answer past this delay fails. 0: none (the
    // default). Applies to the next requests.
    void setTimeoutMs(int ms) { m_timeoutMs = ms > 0 ? ms : 0; }
    int timeoutMs() const { return m_timeoutMs; }
    int pendingCount() const { return m_pending; }

signals:
    void received(const QList<CarouselService::Element> &elements);
    // No network, an HTTP error, a time-out, an answer that is not XML or that the
    // reading limits refuse (one past ServerXmlReader::kMaxBytes is dropped
    // while it arrives).
    void failed();

private:
    void finish(net::HttpReply *reply);

    std::unique_ptr<net::HttpAccess> m_network; // made with the first request
    int m_pending = 0;
    int m_timeoutMs = 0;
};
