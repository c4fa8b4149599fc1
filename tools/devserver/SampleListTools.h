#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

// What the sample company's lists add to SampleLists: the saved requests of
// the customers, the staff list restricted on the server, and the
// multiple-selection picker of the carriers.
class SampleListTools
{
public:
    static bool handles(const QString &operation);
    // arguments: the user first, then the operation's own.
    static bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                       QString *fault);
};
