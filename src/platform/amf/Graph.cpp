#include "Amf3Format.h"
#include "Codec.h"
#include "Release.h"

#include <QHash>
#include <QSet>

#include <mutex>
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

const Counted *countedOf(const Value &v)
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

// Calls `visit` on every value that a container holds directly. The lists
// of two containers may share their items (copies); `firstSight` is asked
// about each list's items and says whether to visit them.
template<class Visit, class FirstSight>
void forEachHeld(const Value &v, Visit &&visit, FirstSight &&firstSight)
{
    switch (v.type()) {
    case Value::Type::Array: {
        const Array *a = v.arrayData();
        if (firstSight(a->dense.constData())) {
            for (const Value &item : a->dense)
                visit(item);
        }
        if (firstSight(a->associative.constData())) {
            for (const auto &entry : a->associative)
                visit(entry.second);
        }
        break;
    }
    case Value::Type::Object: {
        const Object *o = v.objectData();
        if (const auto *record = dynamic_cast<const Record *>(o)) {
            for (const Field &f : record->fields().fields())
                visit(f.get(*record));
        } else if (const auto *generic = dynamic_cast<const GenericObject *>(o)) {
            visit(generic->body());
        }
        const qsizetype n = o->extraCount();
        for (qsizetype i = 0; i < n; ++i)
            visit(o->extraValue(i));
        break;
    }
    case Value::Type::Vector: {
        const VectorPtr vector = v.toVector();
        if (firstSight(vector->items.constData())) {
            for (const Value &item : vector->items)
                visit(item);
        }
        break;
    }
    case Value::Type::Dictionary: {
        const DictionaryPtr dictionary = v.toDictionary();
        if (firstSight(dictionary->entries.constData())) {
            for (const auto &entry : dictionary->entries) {
                visit(entry.first);
                visit(entry.second);
            }
        }
        break;
    }
    default:
        break;
    }
}

template<class Visit>
void forEachHeld(const Value &v, Visit &&visit)
{
    forEachHeld(v, std::forward<Visit>(visit), [](const void *) { return true; });
}

void reachable(const std::vector<Value> &roots, std::vector<Value> &reached, QSet<const void *> &seen)
{
    std::vector<Value> pending(roots);
    while (!pending.empty()) {
        const Value v = std::move(pending.back());
        pending.pop_back();
        const void *identity = countedOf(v);
        if (!identity || seen.contains(identity))
            continue;
        seen.insert(identity);
        reached.push_back(v);
        forEachHeld(v, [&](const Value &held) {
            if (holdsContainer(held))
                pending.push_back(held);
        });
    }
}

void clearUnreachable(const std::vector<Value> &roots, const QList<Value> &made)
{
    std::vector<Value> reached;
    QSet<const void *> seen;
    reachable(roots, reached, seen);
    for (const Value &v : made) {
        const void *identity = countedOf(v);
        if (identity && !seen.contains(identity))
            clearContainer(v);
    }
}

// The containers of a decoded graph that lie on one cycle are watched as a
// group: their owners are counted apart into those inside the group and the
// others. When the others may have gone, the group is checked against what
// its containers actually hold, and emptied if nothing outside holds any of
// it.
struct CycleGroup
{
    QSet<const Counted *> members;
    // Owners from outside the group as last counted, kept up to date by
    // every owner taken or dropped since. Edges made inside the group after
    // it was counted show as outside owners until the next count, which runs
    // at the latest after as many drops as the group has members.
    qint64 outside = 0;
    qsizetype dropsSinceCount = 0;
    // While the group is counted or emptied, under the lock: the owners
    // taken and dropped meanwhile are the count's own.
    bool busy = false;
};

struct CycleAccess
{
    static std::recursive_mutex &lock()
    {
        static std::recursive_mutex m;
        return m;
    }
    static QHash<const Counted *, CycleGroup *> &groups()
    {
        static QHash<const Counted *, CycleGroup *> g;
        return g;
    }
    static void join(const Counted *c, CycleGroup *g)
    {
        g->members.insert(c);
        groups().insert(c, g);
        c->m_owners.fetch_or(Counted::InCycleGroup, std::memory_order_relaxed);
    }
    static void leave(const Counted *c, CycleGroup *g)
    {
        c->m_owners.fetch_and(~Counted::InCycleGroup, std::memory_order_relaxed);
        g->members.remove(c);
        groups().remove(c);
    }
    static void dissolve(CycleGroup *g)
    {
        const QSet<const Counted *> left = g->members;
        for (const Counted *c : left)
            leave(c, g);
        delete g;
    }
    static void destroy(const Counted *c) { c->destroy(); }
};

namespace {

Value valueOf(const Counted *c)
{
    if (const auto *o = dynamic_cast<const Object *>(c))
        return Value(ObjectPtr(const_cast<Object *>(o)));
    if (const auto *a = dynamic_cast<const Array *>(c))
        return Value(ArrayPtr(const_cast<Array *>(a)));
    if (const auto *v = dynamic_cast<const Vector *>(c))
        return Value(VectorPtr(const_cast<Vector *>(v)));
    if (const auto *d = dynamic_cast<const Dictionary *>(c))
        return Value(DictionaryPtr(const_cast<Dictionary *>(d)));
    return Value();
}

struct Busy
{
    explicit Busy(CycleGroup *g)
        : group(g)
    {
        group->busy = true;
    }
    ~Busy() { group->busy = false; }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    CycleGroup *group;
};

// Counts the owners from outside; -1 when none is left. A member held more
// often from inside than it has owners (a list shared by two containers)
// counts as held from outside: the group is then kept, never freed early.
qint64 countOutside(const CycleGroup &g)
{
    QHash<const Counted *, std::int32_t> inside;
    inside.reserve(g.members.size());
    QSet<const void *> lists; // a shared list holds its items once
    const auto firstSight = [&](const void *items) {
        if (!items)
            return true;
        if (lists.contains(items))
            return false;
        lists.insert(items);
        return true;
    };
    for (const Counted *m : g.members) {
        forEachHeld(
            valueOf(m),
            [&](const Value &held) {
                const Counted *c = countedOf(held);
                if (c && g.members.contains(c))
                    ++inside[c];
            },
            firstSight);
    }
    qint64 outside = 0;
    bool kept = false;
    for (const Counted *m : g.members) {
        const qint64 extra = qint64(m->ownerCount()) - inside.value(m);
        if (extra != 0)
            kept = true;
        outside += std::max<qint64>(0, extra);
    }
    return kept ? std::max<qint64>(1, outside) : -1;
}

// Empties every member; with no owner left outside, all of them go.
void breakGroup(CycleGroup *g)
{
    std::vector<Value> held;
    held.reserve(g->members.size());
    for (const Counted *m : std::as_const(g->members))
        held.push_back(valueOf(m));
    for (const Value &v : held)
        clearContainer(v);
    held.clear();
}

// Counts the group again; empties it, and deletes it, when nothing outside
// holds any of it.
void recount(CycleGroup *g)
{
    g->dropsSinceCount = 0;
    qint64 outside = 1;
    {
        Busy busy(g);
        try {
            outside = countOutside(*g);
            if (outside < 0)
                breakGroup(g);
        } catch (const std::bad_alloc &) {
            // Counted again on a later drop; kept meanwhile.
            outside = 1;
        }
    }
    if (outside < 0)
        CycleAccess::dissolve(g);
    else
        g->outside = outside;
}

} // namespace

namespace {

// The containers that lie on a cycle, one list for each strongly connected
// set of them (Tarjan's algorithm, without recursion): each is watched as a
// group of its own, so that a row of a list that holds itself goes with the
// row, and the list and the rows without cycles stay plain.
std::vector<std::vector<qsizetype>> cyclicSets(const std::vector<Value> &nodes)
{
    const qsizetype n = qsizetype(nodes.size());
    QHash<const Counted *, qsizetype> indexOf;
    indexOf.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        indexOf.insert(countedOf(nodes[std::size_t(i)]), i);
    std::vector<std::vector<qsizetype>> next(static_cast<std::size_t>(n));
    std::vector<bool> holdsItself(std::size_t(n), false);
    for (qsizetype i = 0; i < n; ++i) {
        forEachHeld(nodes[std::size_t(i)], [&](const Value &held) {
            const auto it = indexOf.constFind(countedOf(held));
            if (it == indexOf.cend())
                return;
            if (*it == i)
                holdsItself[std::size_t(i)] = true;
            else
                next[std::size_t(i)].push_back(*it);
        });
    }

    std::vector<std::vector<qsizetype>> sets;
    std::vector<qsizetype> order(std::size_t(n), -1), low(std::size_t(n), 0);
    std::vector<bool> onStack(std::size_t(n), false);
    std::vector<qsizetype> stack;
    std::vector<std::pair<qsizetype, std::size_t>> walk; // node, next edge to follow
    qsizetype counter = 0;
    const auto visit = [&](qsizetype v) {
        order[std::size_t(v)] = low[std::size_t(v)] = counter++;
        stack.push_back(v);
        onStack[std::size_t(v)] = true;
        walk.emplace_back(v, 0);
    };
    for (qsizetype root = 0; root < n; ++root) {
        if (order[std::size_t(root)] >= 0)
            continue;
        visit(root);
        while (!walk.empty()) {
            const qsizetype v = walk.back().first;
            const std::size_t e = walk.back().second;
            const auto &edges = next[std::size_t(v)];
            if (e < edges.size()) {
                ++walk.back().second;
                const qsizetype w = edges[e];
                if (order[std::size_t(w)] < 0)
                    visit(w);
                else if (onStack[std::size_t(w)])
                    low[std::size_t(v)] = std::min(low[std::size_t(v)], order[std::size_t(w)]);
                continue;
            }
            walk.pop_back();
            if (!walk.empty()) {
                const qsizetype parent = walk.back().first;
                low[std::size_t(parent)] = std::min(low[std::size_t(parent)], low[std::size_t(v)]);
            }
            if (low[std::size_t(v)] != order[std::size_t(v)])
                continue;
            std::vector<qsizetype> set;
            qsizetype w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[std::size_t(w)] = false;
                set.push_back(w);
            } while (w != v);
            if (set.size() > 1 || holdsItself[std::size_t(v)])
                sets.push_back(std::move(set));
        }
    }
    return sets;
}

} // namespace

void adoptCycles(const std::vector<Value> &roots)
{
    std::vector<Value> reached;
    QSet<const void *> seen;
    reachable(roots, reached, seen);
    if (reached.empty())
        return;
    std::lock_guard<std::recursive_mutex> locked(CycleAccess::lock());
    std::vector<CycleGroup *> groups;
    try {
        const std::vector<std::vector<qsizetype>> sets = cyclicSets(reached);
        groups.reserve(sets.size());
        for (const auto &set : sets) {
            auto *g = new CycleGroup;
            groups.push_back(g);
            // The owners that `reached` drops below are not counted.
            g->busy = true;
            g->members.reserve(qsizetype(set.size()));
            for (const qsizetype i : set) {
                const Counted *c = countedOf(reached[std::size_t(i)]);
                // A container of a graph adopted before stays in its group.
                if (!CycleAccess::groups().contains(c))
                    CycleAccess::join(c, g);
            }
        }
    } catch (const std::bad_alloc &) {
        // Without its group a cycle is only freed when it is broken, as any
        // built by hand.
        reached.clear();
        for (CycleGroup *g : groups)
            CycleAccess::dissolve(g);
        return;
    }
    reached.clear();
    // Each stays busy until it is counted: what another's count lets go of
    // is counted in its own.
    for (CycleGroup *g : groups) {
        if (g->members.isEmpty())
            CycleAccess::dissolve(g);
        else
            recount(g);
    }
}

qsizetype watchedContainerCount()
{
    std::lock_guard<std::recursive_mutex> locked(CycleAccess::lock());
    return CycleAccess::groups().size();
}

void Counted::addedInGroup() const noexcept
{
    std::lock_guard<std::recursive_mutex> locked(CycleAccess::lock());
    CycleGroup *g = CycleAccess::groups().value(this);
    if (g && !g->busy)
        ++g->outside;
}

void Counted::droppedInGroup(std::int32_t left) const noexcept
{
    std::unique_lock<std::recursive_mutex> locked(CycleAccess::lock());
    CycleGroup *g = CycleAccess::groups().value(this);
    if (left == 0) {
        if (g) {
            CycleAccess::leave(this, g);
            if (!g->busy) {
                // The last outside owner may have been this one's: the rest
                // are counted before it goes (what it holds counts as
                // outside until it has let go of it).
                if (g->members.isEmpty())
                    delete g;
                else if (--g->outside <= 0)
                    recount(g);
            }
        }
        locked.unlock();
        CycleAccess::destroy(this);
        return;
    }
    if (!g || g->busy)
        return;
    if (--g->outside <= 0 || ++g->dropsSinceCount >= std::max<qsizetype>(64, g->members.size()))
        recount(g);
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
