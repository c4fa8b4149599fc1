// The column chart's road for a large answer: reading 1,000 data items and
// building a chart of 1,000 columns in three series.
#include "services/pods/StatDataItem.h"
#include "views/ChartView.h"

#include <QApplication>
#include <QBarSet>
#include <QDomDocument>

#include <benchmark/benchmark.h>

namespace {

QByteArray answer(int items)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    for (int i = 0; i < items; ++i) {
        xml += "  <item mdata=\"Client " + QByteArray::number(i) + "\" value=\"" + QByteArray::number(i * 7 % 113)
               + "\" users=\"" + QByteArray::number(i % 17) + "\" docs=\"" + QByteArray::number(i * 3 % 41)
               + "\" type=\"chart\" date=\"" + QByteArray::number(1767225600000LL + i * 86400000LL) + "\"/>\n";
    }
    return xml + "</items>\n";
}

const char kPod[] = "<pods><view><pod dataSource='clients' valueField='value' valueName='Connexions'"
                    " valueField2='users' valueName2='Utilisateurs' valueField3='docs' valueName3='Documents'"
                    " sortField='mdata'/></view></pods>";

void BM_ReadDataItems(benchmark::State &state)
{
    const QByteArray xml = answer(int(state.range(0)));
    for (auto _ : state) {
        auto items = StatDataItem::read(xml);
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * xml.size());
}
BENCHMARK(BM_ReadDataItems)->Arg(1000)->Unit(benchmark::kMillisecond);

// What a data answer costs the column chart screen: reading, then keeping,
// ordering and building the three series and the axis.
void BM_ColumnChartFromAnswer(benchmark::State &state)
{
    const QByteArray xml = answer(int(state.range(0)));
    QDomDocument pods;
    pods.setContent(QByteArray(kPod));
    const QDomElement pod = pods.documentElement().firstChildElement().firstChildElement();
    ChartView view;
    view.setPodPropertie(pod);
    for (auto _ : state) {
        auto items = StatDataItem::read(xml);
        if (!items || !view.present(std::move(*items))) {
            state.SkipWithError("the answer did not draw");
            break;
        }
    }
    if (view.barSets().size() != 3 || view.barSets().first()->count() != state.range(0))
        state.SkipWithError("not three series of every column");
}
BENCHMARK(BM_ColumnChartFromAnswer)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
