#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

// A loopback HTTP server for the statistics service: answers each request by
// its path (query left out) with the status and body given for it, 404
// otherwise, holds the connection without a word for a silent path, starts
// an endless answer for an oversized path, and records the targets as they
// arrived.
class StatHttpServer : public LoopbackHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };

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

    void setSilent(const QByteArray &path) { silent.insert(path); }
    // The answer's headers declare a body past the readers' limit, which
    // then comes slowly, never to its end.
    void setOversized(const QByteArray &path) { oversized.insert(path); }
    // Answers the held requests now, as set for their paths.
    void release()
    {
        silent.clear();
        const auto waiting = std::exchange(held, {});
        for (const auto &[socket, path] : waiting) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                respond(socket, path);
        }
    }

    QHash<QByteArray, Answer> answers;
    QSet<QByteArray> silent;
    QSet<QByteArray> oversized;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> held;
    QList<QByteArray> targets;

protected:
    void onRequest(QTcpSocket *socket, const QByteArray &requestLine) override
    {
        const QByteArray target = requestLine.split(' ').value(1);
        targets.append(target);
        const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
        if (silent.contains(path)) {
            held.append({socket, path});
            return;
        }
        if (oversized.contains(path)) {
            answerEndlessly(socket, "<items>");
            return;
        }
        respond(socket, path);
    }

private:
    void respond(QTcpSocket *socket, const QByteArray &path)
    {
        const Answer a = answers.value(path, Answer{404, "not found"});
        answer(socket, a.body, a.status);
    }
};
