#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One GET to the statistics service at a time per service object; the
// answer's body comes back as result(), or failed() on no connection or an
// error status. Whether the body is XML is the reader's to say.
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
    bool isPending() const { return m_reply != nullptr; }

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
};
