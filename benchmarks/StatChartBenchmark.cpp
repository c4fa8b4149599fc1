// The column chart's road for a large answer: reading 1,000 data items and
// building a chart of 1,000 columns in three series, then the same answer
// drawn on a shown screen beside bare Qt Charts doing the same work.
#include "services/pods/StatDataItem.h"
#include "views/ChartView.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDomDocument>
#include <QLegend>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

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

// Lays the chart out and paints it, as the next frame would.
void drawNow(QChartView *view)
{
    QCoreApplication::sendPostedEvents();
    view->viewport()->repaint();
}

// The answer on the column chart screen, shown at phone size: reading,
// keeping, ordering, building, laying out and painting. Each answer takes
// the place of the one before, as arrows stepping through periods do.
void BM_ShownColumnChart(benchmark::State &state)
{
    const QByteArray xml = answer(int(state.range(0)));
    QDomDocument pods;
    pods.setContent(QByteArray(kPod));
    const QDomElement pod = pods.documentElement().firstChildElement().firstChildElement();
    ChartView view;
    view.resize(480, 800);
    view.show();
    view.setPodPropertie(pod);
    QCoreApplication::processEvents();
    state.counters["width"] = view.chartView()->width();
    state.counters["height"] = view.chartView()->height();
    for (auto _ : state) {
        auto items = StatDataItem::read(xml);
        if (!items || !view.present(std::move(*items))) {
            state.SkipWithError("the answer did not draw");
            break;
        }
        drawNow(view.chartView());
    }
    if (view.barSets().size() != 3 || view.barSets().first()->count() != state.range(0))
        state.SkipWithError("not three series of every column");
}
BENCHMARK(BM_ShownColumnChart)->Arg(1000)->Unit(benchmark::kMillisecond);

// Bare Qt Charts on the same answer and the same chart: the items read with
// a stream reader and ordered, three bar sets, a category and a value axis
// with the screen's settings, a legend, shown at the same size and painted;
// a fresh chart for each answer, the one before deleted.
void BM_BareQtChartsColumnChart(benchmark::State &state)
{
    const QByteArray xml = answer(int(state.range(0)));
    QSize size;
    {
        // The size the screen gives its chart at phone size.
        ChartView screen;
        screen.resize(480, 800);
        screen.show();
        QCoreApplication::processEvents();
        size = screen.chartView()->size();
    }
    QChartView view;
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    const char *fields[] = {"value", "users", "docs"};
    const char *names[] = {"Connexions", "Utilisateurs", "Documents"};
    QBarSeries *series = nullptr;
    for (auto _ : state) {
        QXmlStreamReader reader(xml);
        QStringList labels;
        QList<QList<qreal>> columns(3);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("item")) {
                const QXmlStreamAttributes a = reader.attributes();
                labels.append(a.value(QLatin1String("mdata")).toString());
                for (int s = 0; s < 3; ++s)
                    columns[s].append(a.value(QLatin1String(fields[s])).toDouble());
            }
        }
        // Ordered by category, as the definition asks.
        QList<int> order(labels.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return labels.at(a) < labels.at(b); });
        QStringList sortedLabels;
        QList<QBarSet *> sets;
        for (int s = 0; s < 3; ++s)
            sets.append(new QBarSet(QString::fromLatin1(names[s])));
        qreal high = 0;
        for (int i : order) {
            sortedLabels.append(labels.at(i));
            for (int s = 0; s < 3; ++s) {
                sets[s]->append(columns[s].at(i));
                high = std::max(high, columns[s].at(i));
            }
        }
        auto *chart = new QChart;
        series = new QBarSeries;
        auto *categories = new QBarCategoryAxis;
        auto *values = new QValueAxis;
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
        values->setLabelFormat(QStringLiteral("%g"));
        categories->setLabelsAngle(-90);
        QFont small = categories->labelsFont();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        categories->setLabelsFont(small);
        series->append(sets);
        categories->append(sortedLabels);
        values->setRange(0, high);
        values->applyNiceNumbers();
        chart->addSeries(series);
        chart->addAxis(categories, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(categories);
        series->attachAxis(values);
        QChart *old = view.chart();
        view.setChart(chart);
        delete old;
        drawNow(&view);
    }
    state.counters["width"] = view.width();
    state.counters["height"] = view.height();
    if (!series || series->barSets().size() != 3 || series->barSets().first()->count() != state.range(0))
        state.SkipWithError("not three series of every column");
}
BENCHMARK(BM_BareQtChartsColumnChart)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
