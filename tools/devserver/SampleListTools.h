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
    // The rows that hold the text in one of their value cells (the nine
    // trailing cells are not searched), any case; all of them for no text.
    static amf::ArrayPtr rowsHolding(const amf::ArrayPtr &rows, const QString &text);
};
