// XML to values: 40,000 siblings of one name against 40,000 distinct names.
// Gathering repeated siblings must cost about what distinct ones do.

#include "services/utilities/XMLTools.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Siblings = 40000;

QString document(bool repeated)
{
    QString text = QStringLiteral("<r>");
    text.reserve(Siblings * 24);
    for (int i = 0; i < Siblings; ++i) {
        const QString name = repeated ? QStringLiteral("n") : QStringLiteral("n%1").arg(i);
        text += QLatin1Char('<') + name + QStringLiteral(">x</") + name + QLatin1Char('>');
    }
    return text + QStringLiteral("</r>");
}

void BM_RepeatedSiblings(benchmark::State &state)
{
    const QString text = document(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(XMLTools::StrXMLToObject(text));
}
BENCHMARK(BM_RepeatedSiblings)->Unit(benchmark::kMillisecond);

void BM_DistinctSiblings(benchmark::State &state)
{
    const QString text = document(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(XMLTools::StrXMLToObject(text));
}
BENCHMARK(BM_DistinctSiblings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
