#include "Object.h"

#include "Release.h"

namespace amf {

Object::~Object()
{
    detail::releaseMembers(extraMembers);
}

GenericObject::~GenericObject()
{
    detail::releaseValue(body);
}

Value Object::extraMember(const QString &name) const
{
    for (const auto &m : extraMembers) {
        if (m.first == name)
            return m.second;
    }
    return Value();
}

void Object::setExtraMember(const QString &name, const Value &value)
{
    for (auto &m : extraMembers) {
        if (m.first == name) {
            m.second = value;
            return;
        }
    }
    extraMembers.append({name, value});
}

void Object::clearReferences()
{
    QList<QPair<QString, Value>>().swap(extraMembers); // allocates nothing
}

void GenericObject::clearReferences()
{
    Object::clearReferences();
    body = Value();
}

} // namespace amf
