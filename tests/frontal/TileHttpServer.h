#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpSocket>

// A loopback HTTP server for the home tile service: records each request
// line as it arrived and answers with the body it is given, at once or when
// the test releases the held requests (oldest first, or in a chosen order).
class TileHttpServer : public LoopbackHttpServer
{
public:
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
    bool oversized = false; // an answer past the readers' limit, coming slowly
    QList<QByteArray> requestLines;

protected:
    void onRequest(QTcpSocket *socket, const QByteArray &requestLine) override
    {
        requestLines.append(requestLine);
        if (drop)
            socket->abort();
        else if (oversized)
            answerEndlessly(socket, "<r>");
        else if (hold)
            m_held.append(socket);
        else
            answer(socket, body, status);
    }

private:
    QList<QPointer<QTcpSocket>> m_held;
};
