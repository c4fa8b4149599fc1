/*
 * Looks up and edits an object's extra members by name on top of the index-based virtuals, and
 * stores them for generic objects. The first m_inline values sit right behind the object in its
 * own allocation; names, overflow values and traits sit in a shape that several objects may share.
 * One index serves both: below m_inline the value is inline, above it in the overflow list.
 * Setters that change the shape go through ownShape() first, so the other sharers keep theirs.
 */
#include "Object.h"

#include "Release.h"

#include <new>

namespace amf {

Object::~Object() = default;

void Object::destroy() const noexcept
{
    // Inside a running release the object is only queued, and the outermost release deletes it;
    // otherwise it is gone when this returns.
    detail::deleteObject(this);
}

qsizetype Object::indexOfExtra(const QString &name) const
{
    const qsizetype n = extraCount();
    for (qsizetype i = 0; i < n; ++i) {
        if (extraName(i) == name)
            return i;
    }
    return -1;
}

Value Object::extraMember(const QString &name) const
{
    // A stored undefined value and a missing member look the same to the caller; indexOfExtra()
    // tells them apart.
    const qsizetype i = indexOfExtra(name);
    return i < 0 ? Value() : extraValue(i);
}

void Object::setExtraMember(const QString &name, const Value &value)
{
    const qsizetype i = indexOfExtra(name);
    if (i < 0)
        appendExtraMember(name, value);
    else
        setExtraValue(i, value);
}

bool Object::removeExtraMember(const QString &name)
{
    const qsizetype i = indexOfExtra(name);
    if (i < 0)
        return false;
    removeExtraAt(i);
    return true;
}

QList<QPair<QString, Value>> Object::extraMemberList() const
{
    QList<QPair<QString, Value>> list;
    const qsizetype n = extraCount();
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        list.append({extraName(i), extraValue(i)});
    return list;
}

void Object::setExtraMemberList(const QList<QPair<QString, Value>> &members)
{
    // From the back, so no inline value has to shift. In a generic object this also brings
    // sealedCount to 0, so the new members count as unsealed.
    for (qsizetype i = extraCount(); i > 0; --i)
        removeExtraAt(i - 1);
    for (const auto &m : members)
        appendExtraMember(m.first, m.second);
}

namespace {

const detail::GenericShape &noShape()
{
    // extraName() returns a reference, so an object without a shape needs a list that outlives the
    // call.
    static const detail::GenericShape none;
    return none;
}

} // namespace

GenericObject::GenericObject() = default;

GenericObject::GenericObject(QString className)
{
    if (!className.isEmpty())
        ownShape().className = std::move(className);
}

GenericObject::GenericObject(detail::GenericShapePtr shape)
    : m_shape(std::move(shape))
{}

GenericObject::~GenericObject()
{
    // The values go to the release in progress, so that a long chain of
    // objects is freed in a loop.
    Value *values = inlineValues();
    for (std::uint32_t i = 0; i < m_inline; ++i) {
        detail::releaseValue(values[i]);
        values[i].~Value();
    }
    // Only the last owner may hand these over: releasing moves the values out, and other sharers
    // would find them emptied.
    if (m_shape && m_shape->ref.loadRelaxed() == 1) {
        detail::releaseValues(m_shape->overflow);
        detail::releaseValue(m_shape->body);
    }
}

detail::GenericShape &GenericObject::ownShape()
{
    if (!m_shape)
        m_shape = detail::GenericShapePtr(new detail::GenericShape);
    else
        m_shape.detach();
    return *m_shape;
}

QString GenericObject::className() const
{
    return m_shape ? m_shape->className : QString();
}

void GenericObject::setClassName(const QString &name)
{
    // Compared first, so that setting the same name does not cost the object a shape of its own.
    if (className() != name)
        ownShape().className = name;
}

int GenericObject::sealedCount() const
{
    return m_shape ? m_shape->sealedCount : 0;
}

void GenericObject::setSealedCount(int count)
{
    if (sealedCount() != count)
        ownShape().sealedCount = count;
}

bool GenericObject::isDynamic() const
{
    return m_shape && m_shape->dynamic;
}

void GenericObject::setDynamic(bool dynamic)
{
    if (isDynamic() != dynamic)
        ownShape().dynamic = dynamic;
}

bool GenericObject::isExternalizable() const
{
    return m_shape && m_shape->externalizable;
}

void GenericObject::setExternalizable(bool externalizable)
{
    if (isExternalizable() != externalizable)
        ownShape().externalizable = externalizable;
}

Value GenericObject::body() const
{
    return m_shape ? m_shape->body : Value();
}

void GenericObject::setBody(Value body)
{
    ownShape().body = std::move(body);
}

qsizetype GenericObject::extraCount() const
{
    return m_shape ? m_shape->names.size() : 0;
}

const QString &GenericObject::extraName(qsizetype i) const
{
    return (m_shape ? *m_shape : noShape()).names.at(i);
}

const Value &GenericObject::extraValue(qsizetype i) const
{
    // With m_inline 3, index 4 is overflow item 1. The caller keeps i below extraCount().
    if (i < qsizetype(m_inline))
        return inlineValues()[i];
    return m_shape->overflow.at(i - m_inline);
}

void GenericObject::setExtraValue(qsizetype i, Value value)
{
    if (i < qsizetype(m_inline)) {
        inlineValues()[i] = std::move(value);
        return;
    }
    Q_ASSERT(i < extraCount());
    ownShape().overflow[i - m_inline] = std::move(value);
}

void GenericObject::appendExtraMember(QString name, Value value)
{
    detail::GenericShape &shape = ownShape();
    shape.names.append(std::move(name));
    shape.overflow.append(std::move(value));
}

void GenericObject::removeExtraAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < extraCount());
    detail::GenericShape &shape = ownShape();
    if (i < qsizetype(m_inline)) {
        Value *values = inlineValues();
        // Removing index 0 of three moves 1 to 0 and 2 to 1, then destroys the last slot. With
        // m_inline now 2, overflow item 0 answers to index 2, matching the names once theirs is
        // removed.
        for (qsizetype k = i; k + 1 < qsizetype(m_inline); ++k)
            values[k] = std::move(values[k + 1]);
        values[m_inline - 1].~Value();
        --m_inline;
    } else {
        shape.overflow.removeAt(i - m_inline);
    }
    shape.names.removeAt(i);
    if (i < shape.sealedCount)
        --shape.sealedCount;
}

void GenericObject::clearReferences()
{
    Value *values = inlineValues();
    // m_inline stays as it is, because the destructor still has to destroy these slots.
    for (std::uint32_t i = 0; i < m_inline; ++i)
        values[i] = Value();
    // The shape goes too, with the members it holds past the inline ones; one
    // shared with other objects goes with the last of them. Allocates nothing.
    m_shape.reset();
}

namespace detail {

GenericObjectPtr GenericAccess::create(GenericShapePtr shape, qsizetype capacity)
{
    // The slots behind the header are raw memory until appendInline() constructs a value there and
    // counts it in m_inline; only counted slots are destroyed.
    void *memory = ::operator new(sizeof(GenericObject) + std::size_t(capacity) * sizeof(Value));
    return GenericObjectPtr(::new (memory) GenericObject(std::move(shape)));
}

} // namespace detail

static_assert(sizeof(GenericObject) == 24, "a generic object's header must stay small: answers hold many");

} // namespace amf
