#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// An HTTP server on a free loopback port for the services' tests: reads each
// connection up to the end of its headers and hands the socket and its
// request line to onRequest, which answers, holds or drops it.
class LoopbackHttpServer : public QObject
{
public:
    LoopbackHttpServer()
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
                    const QByteArray line = buffer->left(buffer->indexOf("\r\n"));
                    buffer->clear();
                    onRequest(socket, line);
                });
            }
        });
    }

    QString root() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

protected:
    virtual void onRequest(QTcpSocket *socket, const QByteArray &requestLine) = 0;

    // Writes the whole answer and closes the connection.
    static void answer(QTcpSocket *socket, const QByteArray &text, int code)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(code) + " X\r\n"
                      "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(text.size()) + "\r\n\r\n" + text);
        socket->disconnectFromHost();
    }

    // Starts an answer whose headers declare 100 MB, then sends its body a
    // little at a time, as a long answer comes, never to its end.
    static void answerEndlessly(QTcpSocket *socket, const QByteArray &start)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 104857600\r\n\r\n" + start);
        auto *drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(4096, ' ')); });
        drip->start(20);
    }

private:
    QTcpServer m_server;
};
