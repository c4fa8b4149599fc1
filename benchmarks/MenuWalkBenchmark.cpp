// The flat menu built at login from odd server menus: a long chain (each item
// under the previous one) and a small menu whose ids repeat.

#include "frontal/MenuEntry.h"

#include <benchmark/benchmark.h>

namespace {

MenuEntry::Item item(int id, int parent)
{
    MenuEntry::Item i;
    i.menuId = id;
    i.menParent = parent;
    i.menTitre = QStringLiteral("Entr\u00e9e %1").arg(id);
    i.menType = QStringLiteral("LST");
    i.menProg = QStringLiteral("p%1.w").arg(id);
    return i;
}

void Chain(benchmark::State &state)
{
    QList<MenuEntry::Item> items;
    for (int id = int(state.range(0)); id >= 1; --id)
        items.append(item(id, id - 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuEntry::buildMenu(items));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Chain)->Arg(60000)->Unit(benchmark::kMillisecond);

void RepeatedIds(benchmark::State &state)
{
    QList<MenuEntry::Item> items;
    for (int i = 0; i < 40; ++i)
        items.append(item(i % 4 + 1, i % 4));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuEntry::buildMenu(items));
}
BENCHMARK(RepeatedIds)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
