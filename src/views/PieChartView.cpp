/*
 * Turns a list of statistic items into a pie with a legend under it. A result goes through
 * present, which filters the items, reads their sizes, labels the slices and fills the legend from
 * the finished slices. When present finds no usable size among the items meant for the pie, it
 * returns false and the result ends like a failed request, with an emptied pie and the fault text
 * in the title.
 */
#include "PieChartView.h"

#include "views/components/ChartLegend.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <cmath>

PieChartView::PieChartView(QWidget *parent)
    : ZunoView(parent)
    , m_chart(new QChart)
    , m_series(new QPieSeries)
    , m_view(new QChartView(m_chart))
    , m_legend(new ChartLegend)
{
    setObjectName(QStringLiteral("PieChartView"));
    m_chart->addSeries(m_series);
    // Beside the pie the names and shares are cut at phone width; the
    // legend under it shows them whole.
    m_chart->legend()->setVisible(false);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_series->setPieSize(0.9);
    m_view->setRenderHint(QPainter::Antialiasing);
    auto *group = new QWidget;
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_legend);
    setStat(group);
    startWhenActivated();
}

PieChartView::~PieChartView() = default;

QString PieChartView::CustomLabel(const StatDataItem &item, const QString &, int, double percent)
{
    // An item's ca wins whenever it is there, even over a filled mdata. A ca of "Nord" at 25
    // percent gives "Nord (25.00%)".
    const QString name = item.has(u"ca") ? item.value(u"ca") : item.value(u"mdata");
    return name + QStringLiteral(" (") + QString::number(percent, 'f', 2) + QStringLiteral("%)");
}

bool PieChartView::keeps(const StatDataItem &item)
{
    return !item.has(u"type") || item.value(u"type") == QLatin1String("pie");
}

// No items, or only items of another type, give an empty pie and still true.
bool PieChartView::present(const QList<StatDataItem> &items)
{
    m_series->clear();
    m_legend->setEntries({});
    QList<StatDataItem> kept;
    for (const StatDataItem &item : items) {
        if (keeps(item))
            kept.append(item);
    }
    const QDomElement pod = PodPropertie();
    QString field = pod.attribute(QStringLiteral("valueField"));
    if (field.isEmpty())
        field = DEFAULT_VALUE_FIELD;

    // A slice without a size, or whose size is not a number or negative, is
    // left out; the others are drawn.
    QList<double> sizes;
    QList<StatDataItem> drawn;
    double total = 0;
    for (const StatDataItem &item : kept) {
        bool ok = false;
        const double size = item.value(field).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(size) || size < 0)
            continue;
        sizes.append(size);
        drawn.append(item);
        total += size;
    }
    if (drawn.size() < kept.size()) {
        qCWarning(lcStats).noquote() << kept.size() - drawn.size() << "of" << kept.size()
                                     << "slices left out: a size is missing, not a number or negative";
    }
    if (drawn.isEmpty() && !kept.isEmpty())
        return false;
    // From here kept, sizes and slices share one index, which is why sizes and drawn are filled
    // together above.
    kept = std::move(drawn);
    setStatList(kept);
    QList<QPieSlice *> slices;
    for (int i = 0; i < kept.size(); ++i) {
        // Sizes 1 and 3 give a total of 4 and shares of 25 and 75. If all sizes are 0, the shares
        // are 0 rather than a division by zero.
        const double percent = total > 0 ? sizes.at(i) * 100 / total : 0;
        slices.append(new QPieSlice(CustomLabel(kept.at(i), field, i, percent), sizes.at(i)));
    }
    m_series->append(slices);
    // Filled after the append, because the chart's theme colours the slices once they are in the
    // series.
    QList<QPair<QColor, QString>> entries;
    entries.reserve(slices.size());
    for (QPieSlice *slice : std::as_const(slices))
        entries.append({slice->color(), slice->label()});
    m_legend->setEntries(entries);
    return true;
}

void PieChartView::onResultHttpService(const QList<StatDataItem> &items)
{
    wait(false);
    if (!present(items))
        onFaultHttpService();
}

void PieChartView::onFaultPods()
{
    wait(false);
    titreStat()->setText(titreStat()->text() + titre);
}

void PieChartView::onFaultHttpService()
{
    wait(false);
    // The old slices, legend and list go first, so that none of them stays on show under a fault
    // title.
    m_series->clear();
    m_legend->setEntries({});
    setStatList({});
    // A number that did not read comes here without the base's text.
    if (!titre.endsWith(FAULT_DATA))
        titre += FAULT_DATA;
    titreStat()->setText(titre);
}
