#include "SuiviRowMerge.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

QString cellAt(const amf::Array *a, qsizetype fromEnd)
{
    if (!a)
        return QString();
    const qsizetype i = a->dense.size() - fromEnd;
    if (i < 0)
        return QString();
    return SuiviRowMerge::cellText(a->dense.at(i));
}

QString cellAt(const amf::Value &row, qsizetype fromEnd)
{
    return cellAt(row.toArray().get(), fromEnd);
}

} // namespace

QString SuiviRowMerge::cellText(const amf::Value &cell)
{
    if (cell.isString())
        return cell.toString();
    if (cell.isInteger())
        return QString::number(cell.toInt());
    if (cell.isDouble())
        return QString::number(cell.toDouble(), 'g', 15);
    return QString();
}

QString SuiviRowMerge::recordId(const amf::Value &row)
{
    return cellAt(row, 7);
}

QString SuiviRowMerge::fieldKey(const amf::Value &row)
{
    return cellAt(row, 5);
}

bool SuiviRowMerge::merge(QList<amf::Value> &held, const QList<amf::Value> &returned, const QList<int> &walkOrder)
{
    if (returned.isEmpty())
        return false;
    const int n = int(held.size());
    // rank[i]: where held row i comes in the walk; without a walk, i. Rows
    // added come after every held row, in the order added: their rank is
    // their index.
    std::vector<int> rank;
    if (!walkOrder.isEmpty()) {
        rank.assign(std::size_t(n), -1);
        int next = 0;
        for (int i : walkOrder) {
            if (i >= 0 && i < n && rank[std::size_t(i)] < 0)
                rank[std::size_t(i)] = next++;
        }
        for (int i = 0; i < n; ++i) {
            if (rank[std::size_t(i)] < 0)
                rank[std::size_t(i)] = next++;
        }
    }
    const auto rankOf = [&rank](int i) { return std::size_t(i) < rank.size() ? rank[std::size_t(i)] : i; };

    // The id and key of each returned row, worked out once.
    struct Returned
    {
        QString id;
        QString key;
        bool removal = false;
    };
    std::vector<Returned> wantedRows;
    wantedRows.reserve(std::size_t(returned.size()));
    for (const amf::Value &row : returned) {
        Returned r{recordId(row), fieldKey(row)};
        bool ok = false;
        r.removal = !r.id.isEmpty() && r.id.toDouble(&ok) < 0 && ok;
        if (r.removal && r.id.startsWith(QLatin1Char('-')))
            r.id = r.id.mid(1);
        wantedRows.push_back(std::move(r));
    }
    // Only the ids and keys the returned rows name are looked up; rows that
    // take a returned row's place carry those same ids and keys. Each text
    // wanted has a slot, with the rows that have it as id and as key.
    QHash<QString, int> slotOf;
    slotOf.reserve(qsizetype(wantedRows.size()) * 2);
    const auto want = [&slotOf](const QString &text) {
        if (!text.isEmpty() && !slotOf.contains(text))
            slotOf.insert(text, int(slotOf.size()));
    };
    for (const Returned &r : wantedRows) {
        want(r.id);
        want(r.key);
    }
    std::vector<QList<int>> byId(std::size_t(slotOf.size()));
    std::vector<QList<int>> byKey(std::size_t(slotOf.size()));
    // Held rows' keys are read only when a returned row names a key, ids
    // only when one names an id.
    const bool anyId = std::any_of(wantedRows.cbegin(), wantedRows.cend(), [](const Returned &r) { return !r.id.isEmpty(); });
    const bool anyKey = std::any_of(wantedRows.cbegin(), wantedRows.cend(), [](const Returned &r) { return !r.key.isEmpty(); });

    // Rows added by this merge, at indexes n and up.
    QList<amf::Value> added;
    std::vector<char> removed(std::size_t(n), 0);
    const auto rowAt = [&](int i) -> const amf::Value & { return i < n ? held.at(i) : added.at(i - n); };

    const auto slot = [&slotOf](const QString &text) {
        if (text.isEmpty())
            return -1;
        const auto it = slotOf.constFind(text);
        return it == slotOf.cend() ? -1 : *it;
    };
    const auto index = [&](int i) {
        const amf::ArrayPtr a = rowAt(i).toArray();
        if (const int s = anyId ? slot(cellAt(a.get(), 7)) : -1; s >= 0)
            byId[std::size_t(s)].append(i);
        if (const int s = anyKey ? slot(cellAt(a.get(), 5)) : -1; s >= 0)
            byKey[std::size_t(s)].append(i);
    };
    const auto unindex = [&](int i) {
        const amf::ArrayPtr a = rowAt(i).toArray();
        if (const int s = anyId ? slot(cellAt(a.get(), 7)) : -1; s >= 0)
            byId[std::size_t(s)].removeOne(i);
        if (const int s = anyKey ? slot(cellAt(a.get(), 5)) : -1; s >= 0)
            byKey[std::size_t(s)].removeOne(i);
    };
    if (anyId || anyKey) {
        for (int i = 0; i < n; ++i)
            index(i);
    }

    bool changed = false;
    QList<int> matches;
    for (qsizetype r = 0; r < returned.size(); ++r) {
        const amf::Value &row = returned.at(r);
        const Returned &from = wantedRows[std::size_t(r)];
        matches.clear();
        if (const int s = slot(from.id); s >= 0)
            matches += byId[std::size_t(s)];
        if (const int s = slot(from.key); s >= 0)
            matches += byKey[std::size_t(s)];

        if (from.removal) {
            for (int i : matches) {
                if (removed[std::size_t(i)])
                    continue;
                unindex(i);
                removed[std::size_t(i)] = 1;
                changed = true;
            }
            continue;
        }
        int first = -1;
        for (int i : matches) {
            if (!removed[std::size_t(i)] && (first < 0 || rankOf(i) < rankOf(first)))
                first = i;
        }
        if (first >= 0) {
            if (rowAt(first) == row)
                continue;
            unindex(first);
            if (first < n)
                held[first] = row;
            else
                added[first - n] = row;
            index(first);
            changed = true;
            continue;
        }
        added.append(row);
        removed.push_back(0);
        index(n + int(added.size()) - 1);
        changed = true;
    }
    if (!changed)
        return false;
    // The rows kept, in place and in order, then the rows added.
    if (std::find(removed.cbegin(), removed.cbegin() + n, 1) != removed.cbegin() + n) {
        auto out = held.begin();
        for (auto it = held.begin(); it != held.end(); ++it) {
            if (removed[std::size_t(it - held.begin())])
                continue;
            if (out != it)
                *out = std::move(*it);
            ++out;
        }
        held.erase(out, held.end());
    }
    if (!added.isEmpty()) {
        held.reserve(held.size() + added.size());
        for (qsizetype i = 0; i < added.size(); ++i) {
            if (!removed[std::size_t(n + i)])
                held.append(std::move(added[i]));
        }
    }
    return true;
}
