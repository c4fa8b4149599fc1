#pragma once

#include <QByteArray>

// One HTTP request that reached the test gateway.
struct GatewayRequest
{
    QByteArray method;
    QByteArray target; // the path and query, as sent
    QByteArray contentType;
    QByteArray cookie; // the Cookie header, empty when none
};
