#pragma once

// Freeing a graph without recursion. Internal to platform_amf.
//
// A container's destructor hands the values it holds to the release in
// progress on this thread instead of freeing them itself; the outermost
// release frees them one by one in a loop. A chain of a million objects that
// each hold the next is then freed with a constant stack.

#include "Value.h"

#include <QList>
#include <QPair>
#include <QString>

namespace amf {

class Object;

namespace detail {

void releaseValues(QList<Value> &values);
void releaseMembers(QList<QPair<QString, Value>> &members);
void releaseEntries(QList<QPair<Value, Value>> &entries);
void releaseValue(Value &value);
// Deletes an object now, or later in the release in progress: the typed
// fields of records hold other records directly, not through values.
void deleteObject(const Object *object);

} // namespace detail
} // namespace amf
