#include "Amf3Format.h"
#include "Codec.h"
#include "Release.h"

#include <QSet>

#include <new>

#include <vector>

namespace amf {

namespace detail {

namespace {

// The release in progress on this thread; none outside a release. A plain
// pointer, so that nothing of it is left to destroy at thread exit.
struct ReleaseList
{
    std::vector<Value> values;
    std::vector<const Object *> objects;
};
thread_local ReleaseList *t_release = nullptr;

bool holdsContainer(const Value &v)
{
    switch (v.type()) {
    case Value::Type::Array:
    case Value::Type::Object:
    case Value::Type::Vector:
    case Value::Type::Dictionary:
        return true;
    default:
        return false;
    }
}

// Joins the release in progress, or starts one and, on leaving, frees all
// that was handed to it.
class Releasing
{
public:
    Releasing()
        : m_outer(!t_release)
    {
        if (m_outer)
            t_release = &m_own;
    }
    ~Releasing()
    {
        if (!m_outer)
            return;
        for (;;) {
            if (!m_own.objects.empty()) {
                const Object *o = m_own.objects.back();
                m_own.objects.pop_back();
                delete o;
            } else if (!m_own.values.empty()) {
                Value v = std::move(m_own.values.back());
                m_own.values.pop_back();
            } else {
                break;
            }
        }
        t_release = nullptr;
    }
    // Out of memory for the list, the value is freed where it is (recursing,
    // as any graph would without this).
    void take(Value &v)
    {
        if (!holdsContainer(v))
            return;
        try {
            t_release->values.push_back(std::move(v));
        } catch (const std::bad_alloc &) {
            Value dying = std::move(v);
        }
    }

private:
    const bool m_outer;
    ReleaseList m_own;
};

} // namespace

void releaseValues(QList<Value> &values)
{
    // A list shared with another keeps its items alive; leave it to its
    // last owner.
    if (values.isEmpty() || !values.isDetached())
        return;
    Releasing r;
    for (Value &v : values)
        r.take(v);
}

void releaseMembers(QList<QPair<QString, Value>> &members)
{
    if (members.isEmpty() || !members.isDetached())
        return;
    Releasing r;
    for (auto &m : members)
        r.take(m.second);
}

void releaseEntries(QList<QPair<Value, Value>> &entries)
{
    if (entries.isEmpty() || !entries.isDetached())
        return;
    Releasing r;
    for (auto &e : entries) {
        r.take(e.first);
        r.take(e.second);
    }
}

void releaseValue(Value &value)
{
    if (!holdsContainer(value))
        return;
    Releasing r;
    r.take(value);
}

void deleteObject(const Object *object)
{
    if (!object)
        return;
    Releasing r;
    try {
        t_release->objects.push_back(object);
    } catch (const std::bad_alloc &) {
        delete object;
    }
}

void clearContainer(const Value &value)
{
    switch (value.type()) {
    // Swapped with empty lists, which allocates nothing: this also runs
    // when memory ran out.
    case Value::Type::Array: {
        const ArrayPtr a = value.toArray();
        QList<Value>().swap(a->dense);
        QList<QPair<QString, Value>>().swap(a->associative);
        return;
    }
    case Value::Type::Object:
        value.toObject()->clearReferences();
        return;
    case Value::Type::Vector:
        QList<Value>().swap(value.toVector()->items);
        return;
    case Value::Type::Dictionary:
        QList<QPair<Value, Value>>().swap(value.toDictionary()->entries);
        return;
    default:
        return;
    }
}

const void *containerIdentity(const Value &v)
{
    switch (v.type()) {
    case Value::Type::Array:
        return v.arrayData();
    case Value::Type::Object:
        return v.objectData();
    case Value::Type::Vector:
        return v.toVector().get();
    case Value::Type::Dictionary:
        return v.toDictionary().get();
    default:
        return nullptr;
    }
}

void reachable(const std::vector<Value> &roots, std::vector<Value> &reached, QSet<const void *> &seen)
{
    std::vector<Value> pending(roots);
    auto visit = [&](const Value &v) {
        if (holdsContainer(v))
            pending.push_back(v);
    };
    while (!pending.empty()) {
        const Value v = std::move(pending.back());
        pending.pop_back();
        const void *identity = containerIdentity(v);
        if (!identity || seen.contains(identity))
            continue;
        seen.insert(identity);
        reached.push_back(v);
        switch (v.type()) {
        case Value::Type::Array: {
            const ArrayPtr a = v.toArray();
            for (const Value &item : a->dense)
                visit(item);
            for (const auto &entry : a->associative)
                visit(entry.second);
            break;
        }
        case Value::Type::Object: {
            const ObjectPtr o = v.toObject();
            if (const auto *record = dynamic_cast<const Record *>(o.get())) {
                for (const Field &f : record->fields().fields())
                    visit(f.get(*record));
            } else if (const auto *generic = dynamic_cast<const GenericObject *>(o.get())) {
                visit(generic->body());
            }
            const qsizetype n = o->extraCount();
            for (qsizetype i = 0; i < n; ++i)
                visit(o->extraValue(i));
            break;
        }
        case Value::Type::Vector:
            for (const Value &item : v.toVector()->items)
                visit(item);
            break;
        case Value::Type::Dictionary:
            for (const auto &entry : v.toDictionary()->entries) {
                visit(entry.first);
                visit(entry.second);
            }
            break;
        default:
            break;
        }
    }
}

void clearUnreachable(const std::vector<Value> &roots, const QList<Value> &made)
{
    std::vector<Value> reached;
    QSet<const void *> seen;
    reachable(roots, reached, seen);
    for (const Value &v : made) {
        const void *identity = containerIdentity(v);
        if (identity && !seen.contains(identity))
            clearContainer(v);
    }
}

} // namespace detail

Array::~Array()
{
    detail::releaseValues(dense);
    if (!associative.isEmpty() && associative.isDetached()) {
        detail::releaseMembers(associative);
    }
}

Vector::~Vector()
{
    detail::releaseValues(items);
}

Dictionary::~Dictionary()
{
    detail::releaseEntries(entries);
}

void breakCycles(const Value &root)
{
    // Everything reachable is collected first and kept alive, so that clearing
    // one container does not free another while it is still to be cleared.
    std::vector<Value> reached;
    QSet<const void *> seen;
    detail::reachable({root}, reached, seen);
    for (const Value &v : reached)
        detail::clearContainer(v);
}

} // namespace amf
