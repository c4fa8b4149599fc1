#pragma once

#include "platform/amf/Value.h"

#include <QHash>
#include <QList>
#include <QString>

// The record forms of the sample company: the customer form ("clt_maj.w"),
// two pages with captions and mandatory fields, whose town is reported to
// the server at once and answered with a message, a new title and the
// postal code.
class SampleForms
{
public:
    static bool handles(const QString &operation);
    // Arguments without the user.
    bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result, QString *fault);

    // The last form event received, for the tests.
    amf::Value lastEvent() const { return m_lastEvent; }

private:
    amf::Value ficheGetFiche(const amf::Value &config) const;
    amf::Value ficheEvenement(const amf::Value &event);

    amf::Value m_lastEvent;
};
