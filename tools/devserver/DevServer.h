#pragma once

#include "SampleCompany.h"

#include <QByteArray>
#include <QHttpServer>
#include <QObject>

namespace amf {
class ClassRegistry;
}

// The development server on 127.0.0.1: the AMF gateway page (any POST) that
// answers the remoting runtime's ping and the sample company's operations,
// and the home tile pages over plain GET.
class DevServer : public QObject
{
    Q_OBJECT
public:
    explicit DevServer(SampleCompany *company, const amf::ClassRegistry *registry, QObject *parent = nullptr);

    // Loopback only; port 0 takes a free one. The port listened on, 0 when
    // it could not listen.
    quint16 listen(quint16 port);

    // One gateway request's bytes to the answer's bytes; a request that is not
    // an AMF packet gives an empty answer.
    QByteArray serveGateway(const QByteArray &request);

private:
    SampleCompany *m_company;
    const amf::ClassRegistry *m_registry;
    QHttpServer m_http;
};
