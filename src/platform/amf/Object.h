#pragma once

#include "Value.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QPair>
#include <QSharedData>
#include <QString>

#include <iterator>
#include <memory>

namespace amf {

// One member as the extras range gives it.
struct MemberRef
{
    const QString &first; // name
    const Value &second; // value
};

// Base of every object that travels as an AMF 3 object. A record class
// (see Record.h) declares its fields; a GenericObject keeps whatever came.
class Object : public detail::Counted
{
public:
    virtual ~Object();

    // Members that the object's class does not declare: every member of a
    // generic object, and the unknown ones of a record, in arrival order, so
    // that an object goes back to the server with all it arrived with. A
    // generic object may hold a name twice, as it came.
    virtual qsizetype extraCount() const = 0;
    virtual const QString &extraName(qsizetype i) const = 0;
    virtual const Value &extraValue(qsizetype i) const = 0;
    virtual void setExtraValue(qsizetype i, Value value) = 0;
    // Appends, even when the name is there already.
    virtual void appendExtraMember(QString name, Value value) = 0;
    virtual void removeExtraAt(qsizetype i) = 0;

    Value extraMember(const QString &name) const; // undefined when missing
    void setExtraMember(const QString &name, const Value &value); // replaces the first, or appends
    bool removeExtraMember(const QString &name); // the first of that name
    qsizetype indexOfExtra(const QString &name) const; // -1 when missing
    // All of them at once, as a list of names and values.
    QList<QPair<QString, Value>> extraMemberList() const;
    void setExtraMemberList(const QList<QPair<QString, Value>> &members);

    class ExtraRange
    {
    public:
        class iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = MemberRef;
            using difference_type = qsizetype;
            MemberRef operator*() const { return {m_o->extraName(m_i), m_o->extraValue(m_i)}; }
            iterator &operator++()
            {
                ++m_i;
                return *this;
            }
            bool operator==(const iterator &other) const { return m_i == other.m_i; }
            bool operator!=(const iterator &other) const { return m_i != other.m_i; }

        private:
            friend class ExtraRange;
            iterator(const Object *o, qsizetype i)
                : m_o(o)
                , m_i(i)
            {}
            const Object *m_o;
            qsizetype m_i;
        };
        iterator begin() const { return iterator(m_o, 0); }
        iterator end() const { return iterator(m_o, m_o->extraCount()); }
        qsizetype size() const { return m_o->extraCount(); }
        bool isEmpty() const { return size() == 0; }

    private:
        friend class Object;
        explicit ExtraRange(const Object *o)
            : m_o(o)
        {}
        const Object *m_o;
    };
    // for (const auto &m : object->extras()) ... m.first, m.second
    ExtraRange extras() const { return ExtraRange(this); }

    // Drops every reference this object holds, to break cycles in a graph
    // that is being thrown away. Allocates nothing.
    virtual void clearReferences() = 0;

protected:
    Object() = default;
    Object(const Object &) = default;
    Object &operator=(const Object &) = default;
    // Later, in the release in progress: the typed fields of records hold
    // other records directly, and a chain of them is freed in a loop.
    void destroy() const noexcept override;
};

namespace detail {

// What the generic objects of one class share: the class name, the traits'
// layout and the member names. An object changed after it was made has one
// of its own (copy on write).
struct GenericShape : QSharedData
{
    QString className;
    QList<QString> names; // the inline members', then the overflow ones'
    QList<Value> overflow; // members past those held inline
    int sealedCount = 0;
    bool dynamic = false;
    bool externalizable = false;
    Value body;
};
using GenericShapePtr = QExplicitlySharedDataPointer<GenericShape>;

class GenericAccess;

} // namespace detail

// An object of a class that no registration maps to a C++ class, or an
// anonymous one. Keeps its wire class name, its traits' layout and members.
// A decoded object holds its member values inside its own allocation and
// shares its names with the other objects of its class.
class GenericObject final : public Object
{
public:
    GenericObject();
    explicit GenericObject(QString className);
    GenericObject(const GenericObject &) = delete;
    GenericObject &operator=(const GenericObject &) = delete;
    ~GenericObject() override;

    static void *operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void *p) { ::operator delete(p); }

    QString className() const; // empty for an anonymous object
    void setClassName(const QString &name);
    int sealedCount() const; // how many leading extras were sealed members
    void setSealedCount(int count);
    bool isDynamic() const;
    void setDynamic(bool dynamic);

    // An externalizable object whose class the codec knows how to carry but
    // that maps to no record (the object proxy), and its body.
    bool isExternalizable() const;
    void setExternalizable(bool externalizable);
    Value body() const;
    void setBody(Value body);

    qsizetype extraCount() const override;
    const QString &extraName(qsizetype i) const override;
    const Value &extraValue(qsizetype i) const override;
    void setExtraValue(qsizetype i, Value value) override;
    void appendExtraMember(QString name, Value value) override;
    void removeExtraAt(qsizetype i) override;
    void clearReferences() override;

private:
    friend class detail::GenericAccess;
    GenericObject(detail::GenericShapePtr shape);
    Value *inlineValues() { return reinterpret_cast<Value *>(this + 1); }
    const Value *inlineValues() const { return reinterpret_cast<const Value *>(this + 1); }
    detail::GenericShape &ownShape();

    std::uint32_t m_inline = 0; // values held inside the allocation
    detail::GenericShapePtr m_shape; // null: anonymous, no member
};

using GenericObjectPtr = Ptr<GenericObject>;

namespace detail {

// The decoder's way in: an object with room for `capacity` values inside its
// allocation, filled in place, and its shape given once the names are known.
class GenericAccess
{
public:
    static GenericObjectPtr create(GenericShapePtr shape, qsizetype capacity);
    // Places the next inline value; the caller keeps within the capacity.
    static void appendInline(GenericObject &o, Value &&v)
    {
        ::new (o.inlineValues() + o.m_inline) Value(std::move(v));
        ++o.m_inline;
    }
    static qsizetype inlineCount(const GenericObject &o) { return o.m_inline; }
    // The shape whose names match the inline values, then `overflow` members.
    static void setShape(GenericObject &o, GenericShapePtr shape) { o.m_shape = std::move(shape); }
    static GenericShape *shape(const GenericObject &o) { return o.m_shape.data(); }
};

} // namespace detail

} // namespace amf
