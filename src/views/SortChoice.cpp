/*
 * Decides which columns of a list can sort it and turns a stored choice into a row order. Both
 * offeredColumns and sortCells apply isOffered, so a stored entry stops counting once its column
 * is hidden, loses its caption or leaves the model. The path of a choice is fromStored, then
 * sortCells, which maps entries to structure positions, then orderRows. No state is held between
 * calls.
 */
#include "SortChoice.h"

#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

#include <algorithm>
#include <numeric>

namespace {

bool isOffered(const Serveur_Suivi_Structure &s)
{
    return s.nom.startsWith(QLatin1String("COL")) && s.visible && !s.libelle.isEmpty();
}

} // namespace

QList<SortColumnEntry> SortChoice::offeredColumns(const Serveur_Suivi_Modele *modele)
{
    QList<SortColumnEntry> out;
    if (!modele || !modele->structure)
        return out;
    // Structure order is kept here; screenOrder is a separate step. Items for which as() gives
    // null are passed over.
    for (const amf::Value &v : modele->structure->dense) {
        const auto s = v.as<Serveur_Suivi_Structure>();
        if (s && isOffered(*s))
            out.append(SortColumnEntry{s->libelle, s->nom, false, 0});
    }
    return out;
}

void SortChoice::screenOrder(QList<SortColumnEntry> &entries)
{
    // checked outweighs order: an unchecked entry with order 0 still comes after a checked one
    // with order 3.
    std::stable_sort(entries.begin(), entries.end(), [](const SortColumnEntry &a, const SortColumnEntry &b) {
        if (a.checked != b.checked)
            return a.checked;
        if (a.order != b.order)
            return a.order < b.order;
        return a.nom < b.nom;
    });
}

QString SortChoice::key(const Serveur_Suivi_Content &suivi)
{
    // Without a model the key still forms and ends with the underscore: programme "ABC" gives
    // "ABC_".
    const auto modele = suivi.Modele();
    return suivi.programme + QLatin1Char('_') + (modele ? modele->modeleId : QString());
}

QList<SortColumnEntry> SortChoice::fromStored(const amf::Value &stored)
{
    QList<SortColumnEntry> out;
    const amf::ArrayPtr a = stored.toArray();
    if (!a)
        return out;
    for (const amf::Value &v : a->dense) {
        SortColumnEntry e;
        if (SortColumnEntry::fromValue(v, &e))
            out.append(e);
    }
    return out;
}

amf::Value SortChoice::toStored(const QList<SortColumnEntry> &entries)
{
    QList<amf::Value> items;
    items.reserve(entries.size());
    for (const SortColumnEntry &e : entries)
        items.append(e.toValue());
    return amf::Value(amf::makeArray(std::move(items)));
}

QList<int> SortChoice::sortCells(const QList<SortColumnEntry> &stored, const Serveur_Suivi_Modele *modele)
{
    QList<int> cells;
    if (!modele || !modele->structure)
        return cells;
    QList<SortColumnEntry> checked;
    for (const SortColumnEntry &e : stored) {
        if (e.checked)
            checked.append(e);
    }
    // Two entries with the same order keep their stored sequence, so the earlier one has priority.
    std::stable_sort(checked.begin(), checked.end(),
                     [](const SortColumnEntry &a, const SortColumnEntry &b) { return a.order < b.order; });
    const QList<amf::Value> &structure = modele->structure->dense;
    for (const SortColumnEntry &e : checked) {
        // The position kept is the one in the whole structure, counting items that are not
        // offered. With noms X, COL1, COL2 and a choice of COL2 (order 0) then COL1 (order 1), the
        // cells are 2, 1.
        for (int i = 0; i < structure.size(); ++i) {
            const auto s = structure.at(i).as<Serveur_Suivi_Structure>();
            if (s && s->nom == e.nom && isOffered(*s)) {
                // Two entries naming the same column give one cell, at the higher priority.
                if (!cells.contains(i))
                    cells.append(i);
                break;
            }
        }
    }
    return cells;
}

QList<int> SortChoice::orderRows(int count, const QList<int> &cells, const CellText &text)
{
    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    if (cells.isEmpty() || count < 2)
        return rows;
    // Read each sorting cell once, not at every comparison.
    QList<QStringList> keys(count);
    for (int r = 0; r < count; ++r) {
        keys[r].reserve(cells.size());
        for (int c : cells)
            keys[r].append(text(r, c));
    }
    // Indexes are sorted, not the rows: rows[0] is the source row to show first. Texts "b", "a",
    // "b" in one cell give 1, 0, 2, and "10" comes before "9".
    std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) {
        const QStringList &ka = keys.at(a);
        const QStringList &kb = keys.at(b);
        for (qsizetype i = 0; i < ka.size(); ++i) {
            const int c = ka.at(i).compare(kb.at(i));
            if (c != 0)
                return c < 0;
        }
        // Equal keys must answer false in both directions, as the sort requires; stability then
        // keeps the rows as received.
        return false;
    });
    return rows;
}
