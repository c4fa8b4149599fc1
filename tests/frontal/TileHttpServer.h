#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server for the home tile service: records each request
// line as it arrived and answers with the body it is given, at once or when
// the test releases the held requests (oldest first, or in a chosen order).
class TileHttpServer : public QObject
{
public:
    TileHttpServer()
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
                    requestLines.append(buffer->left(buffer->indexOf("\r\n")));
                    buffer->clear();
                    if (drop)
                        socket->abort();
                    else if (hold)
                        m_held.append(socket);
                    else
                        answer(socket, body, status);
                });
            }
        });
    }

    QString root() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
    }

    // The path and query of request i, as sent.
    QByteArray target(int i) const { return requestLines.value(i).split(' ').value(1); }

    int heldCount() const { return int(m_held.size()); }
    void release(int i, const QByteArray &text, int code = 200)
    {
        QPointer<QTcpSocket> socket = m_held.takeAt(i);
        if (socket)
            answer(socket, text, code);
    }

    QByteArray body;
    int status = 200;
    bool hold = false;
    bool drop = false; // close each connection without an answer
    QList<QByteArray> requestLines;

private:
    static void answer(QTcpSocket *socket, const QByteArray &text, int code)
    {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(code) + " X\r\n"
                           "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                           + QByteArray::number(text.size()) + "\r\n\r\n" + text;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_held;
};
