#pragma once

#include "Value.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace amf {

// Base of every object that travels as an AMF 3 object. A record class
// (see Record.h) declares its fields; a GenericObject keeps whatever came.
class Object : public std::enable_shared_from_this<Object>
{
public:
    virtual ~Object();

    // Members that the object's class does not declare: every member of a
    // generic object, and the unknown ones of a record, in arrival order, so
    // that an object goes back to the server with all it arrived with.
    QList<QPair<QString, Value>> extraMembers;

    Value extraMember(const QString &name) const; // undefined when missing
    void setExtraMember(const QString &name, const Value &value); // replaces or appends

    // Drops every reference this object holds, to break cycles in a graph
    // that is being thrown away.
    virtual void clearReferences();

protected:
    Object() = default;
};

// An object of a class that no registration maps to a C++ class, or an
// anonymous one. Keeps its wire class name, its traits' layout and members.
class GenericObject : public Object
{
public:
    GenericObject() = default;
    explicit GenericObject(QString className)
        : className(std::move(className))
    {}
    ~GenericObject() override;

    QString className; // empty for an anonymous object
    int sealedCount = 0; // how many leading extraMembers were sealed members
    bool dynamic = false;

    // An externalizable object whose class the codec knows how to carry but
    // that maps to no record (the object proxy): its body.
    bool externalizable = false;
    Value body;

    void clearReferences() override;
};

using GenericObjectPtr = std::shared_ptr<GenericObject>;

} // namespace amf
