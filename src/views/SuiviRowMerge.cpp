#include "SuiviRowMerge.h"

#include <QHash>
#include <QSet>

#include <algorithm>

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
    // rank[i]: where held row i comes in the walk.
    QList<int> rank(n, -1);
    int next = 0;
    for (int i : walkOrder) {
        if (i >= 0 && i < n && rank.at(i) < 0)
            rank[i] = next++;
    }
    for (int i = 0; i < n; ++i) {
        if (rank.at(i) < 0)
            rank[i] = next++;
    }
    QList<bool> removed(n, false);
    // Only the ids and keys the returned rows name are looked up; rows that
    // take a returned row's place carry those same ids and keys.
    QSet<QString> wanted;
    for (const amf::Value &row : returned) {
        QString id = recordId(row);
        if (id.startsWith(QLatin1Char('-')))
            wanted.insert(id.mid(1));
        wanted.insert(id);
        wanted.insert(fieldKey(row));
    }
    wanted.remove(QString());
    QHash<QString, QList<int>> byId;
    QHash<QString, QList<int>> byKey;
    const auto index = [&](int i) {
        const amf::ArrayPtr a = held.at(i).toArray();
        if (const QString id = cellAt(a.get(), 7); !id.isEmpty() && wanted.contains(id))
            byId[id].append(i);
        if (const QString key = cellAt(a.get(), 5); !key.isEmpty() && wanted.contains(key))
            byKey[key].append(i);
    };
    const auto unindex = [&](int i) {
        if (const QString id = recordId(held.at(i)); !id.isEmpty())
            if (auto it = byId.find(id); it != byId.end())
                it->removeOne(i);
        if (const QString key = fieldKey(held.at(i)); !key.isEmpty())
            if (auto it = byKey.find(key); it != byKey.end())
                it->removeOne(i);
    };
    for (int i = 0; i < n; ++i)
        index(i);

    bool changed = false;
    for (const amf::Value &row : returned) {
        QString id = recordId(row);
        const QString key = fieldKey(row);
        bool ok = false;
        const bool removal = !id.isEmpty() && id.toDouble(&ok) < 0 && ok;
        if (removal && id.startsWith(QLatin1Char('-')))
            id = id.mid(1);

        QList<int> matches;
        if (!id.isEmpty())
            matches += byId.value(id);
        if (!key.isEmpty())
            matches += byKey.value(key);

        if (removal) {
            for (int i : matches) {
                if (removed.at(i))
                    continue;
                unindex(i);
                removed[i] = true;
                changed = true;
            }
            continue;
        }
        int first = -1;
        for (int i : matches) {
            if (!removed.at(i) && (first < 0 || rank.at(i) < rank.at(first)))
                first = i;
        }
        if (first >= 0) {
            if (held.at(first) == row)
                continue;
            unindex(first);
            held[first] = row;
            index(first);
            changed = true;
            continue;
        }
        held.append(row);
        rank.append(next++);
        removed.append(false);
        index(int(held.size()) - 1);
        changed = true;
    }
    if (std::find(removed.cbegin(), removed.cend(), true) != removed.cend()) {
        QList<amf::Value> kept;
        kept.reserve(held.size());
        for (int i = 0; i < held.size(); ++i) {
            if (!removed.at(i))
                kept.append(held.at(i));
        }
        held = std::move(kept);
    }
    return changed;
}
