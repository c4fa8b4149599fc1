#include "Amf3Format.h"
#include "Codec.h"

#include <QSet>

#include <vector>

namespace amf {

namespace detail {

void clearContainer(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Array: {
        const ArrayPtr a = value.toArray();
        a->dense.clear();
        a->associative.clear();
        return;
    }
    case Value::Type::Object:
        value.toObject()->clearReferences();
        return;
    case Value::Type::Vector:
        value.toVector()->items.clear();
        return;
    case Value::Type::Dictionary:
        value.toDictionary()->entries.clear();
        return;
    default:
        return;
    }
}

} // namespace detail

void breakCycles(const Value &root)
{
    // Everything reachable is collected first and kept alive, so that clearing
    // one container does not free another while it is still to be cleared,
    // and nothing is released recursively.
    std::vector<Value> reached;
    std::vector<Value> pending{root};
    QSet<const void *> seen;
    auto visit = [&](const Value &v) {
        switch (v.type()) {
        case Value::Type::Array:
        case Value::Type::Object:
        case Value::Type::Vector:
        case Value::Type::Dictionary:
            pending.push_back(v);
            break;
        default:
            break;
        }
    };
    while (!pending.empty()) {
        const Value v = std::move(pending.back());
        pending.pop_back();
        const void *identity = nullptr;
        switch (v.type()) {
        case Value::Type::Array:
            identity = v.toArray().get();
            break;
        case Value::Type::Object:
            identity = v.toObject().get();
            break;
        case Value::Type::Vector:
            identity = v.toVector().get();
            break;
        case Value::Type::Dictionary:
            identity = v.toDictionary().get();
            break;
        default:
            continue;
        }
        if (seen.contains(identity))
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
                visit(generic->body);
            }
            for (const auto &m : o->extraMembers)
                visit(m.second);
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
    for (const Value &v : reached)
        detail::clearContainer(v);
}

} // namespace amf
