#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server for the statistics service: answers each request by
// its path (query left out) with the status and body given for it, 404
// otherwise, and records the targets as they arrived.
class StatHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };

    StatHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    const QByteArray target = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
                    buffer->clear();
                    targets.append(target);
                    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
                    const Answer a = answers.value(path, Answer{404, "not found"});
                    socket->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n"
                                  "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(a.body.size()) + "\r\n\r\n" + a.body);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QString root() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    // A root where nobody listens.
    static QString refusedRoot()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }

    void set(const QByteArray &path, const QByteArray &body, int status = 200) { answers.insert(path, {status, body}); }

    QHash<QByteArray, Answer> answers;
    QList<QByteArray> targets;

private:
    QTcpServer m_server;
};
