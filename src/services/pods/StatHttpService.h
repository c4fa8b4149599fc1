#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One GET to the statistics service at a time per service object; the
// answer's body comes back as result(), or failed() on no connection, an
// error status, a time-out or a body past ServerXmlReader::kMaxBytes
// (dropped while it arrives). Whether the body is XML is the reader's to say.
class StatHttpService : public QObject
{
    Q_OBJECT
public:
    explicit StatHttpService(QObject *parent = nullptr);
    ~StatHttpService() override;

    void setUrl(const QUrl &url) { m_url = url; }
    QUrl url() const { return m_url; }

    // Sends the GET; a request still in flight is dropped without answer.
    void send();
    // Drops the request in flight without answer.
    void cancel();
    bool isPending() const { return m_reply != nullptr; }
    // A request without an answer past this delay fails; 0: none (the
    // default). Applies from the next send().
    void setTimeoutMs(int ms) { m_timeoutMs = ms > 0 ? ms : 0; }
    int timeoutMs() const { return m_timeoutMs; }

    // The statistics base address, ending with "/": "https://" and the
    // HOST_STATS setting; the development server's in a development launch
    // mode.
    static QString baseAddress();
    static QString baseAddress(bool mock);

signals:
    void result(const QByteArray &body);
    void failed();

private:
    void finish(QNetworkReply *reply);

    QNetworkAccessManager *m_network;
    QNetworkReply *m_reply = nullptr;
    QUrl m_url;
    int m_timeoutMs = 0;
};
