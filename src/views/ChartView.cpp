/*
 * Draws a list of statistic items as grouped columns, one bar set per configured value field.
 * Incoming data goes through present(), which filters the items, sorts them, reads the numbers,
 * builds the labels and hands the result to replaceChart(). After a successful pass the stat list
 * and the bars are in step: item n of statList() is the nth value of each bar set and the nth
 * category. Data of which nothing can be drawn ends in the same fault path as a failed request,
 * with an empty chart and a mark added to the title.
 */
#include "ChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLoggingCategory>
#include <QSet>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The colours of "columnSeries", one per series in turn.
const QColor kSeriesColours[] = {QColor(0x97D700), QColor(0x3B7DD8), QColor(0xF39C12), QColor(0x8E44AD),
                                 QColor(0x16A085), QColor(0xC0392B)};

} // namespace

ChartView::ChartView(QWidget *parent)
    : ZunoView(parent)
    , m_chart(nullptr)
    , m_series(nullptr)
    , m_categories(nullptr)
    , m_values(nullptr)
    , m_view(new QChartView)
    , m_noteNormal(new QLabel(tr("Deux doigts pour d\u00e9placer ou zoomer, un tap \u00e0 deux doigts pour revenir.")))
    , m_noteUnsupported(new QLabel(tr("Zoom et d\u00e9placement indisponibles sur cet appareil.")))
{
    setObjectName(QStringLiteral("ChartView"));
    // An empty chart from the start keeps m_series and m_categories non-null, which barSets() and
    // clearChart() rely on.
    replaceChart({}, {}, 0, 1);
    m_view->setRenderHint(QPainter::Antialiasing);
    setStat(m_view);
    for (QLabel *note : {m_noteNormal, m_noteUnsupported}) {
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setVisible(false);
        contentLayout()->addWidget(note);
    }
    m_noteNormal->setObjectName(QStringLiteral("noteNormal"));
    m_noteUnsupported->setObjectName(QStringLiteral("noteUnsupported"));
    startWhenActivated();
}

ChartView::~ChartView() = default;

void ChartView::stateChanged()
{
    m_noteNormal->setVisible(currentState() == STATE_NORMAL);
    m_noteUnsupported->setVisible(currentState() == STATE_UNSUPPORTED);
}

QLabel *ChartView::note() const
{
    return currentState() == STATE_NORMAL ? m_noteNormal : m_noteUnsupported;
}

QList<QBarSet *> ChartView::barSets() const
{
    return m_series->barSets();
}

QString ChartView::attribute(const QString &name) const
{
    return PodPropertie().attribute(name);
}

QDate ChartView::readDate(const QString &text)
{
    // Expects dd/mm/yy with two digits each: "05/03/24" is 5 March 2024. A wrong separator, a part
    // that is no number or an impossible day such as "31/02/24" gives an invalid date.
    if (text.size() < 8 || text.at(2) != QLatin1Char('/') || text.at(5) != QLatin1Char('/'))
        return {};
    bool okDay = false, okMonth = false, okYear = false;
    const int day = text.mid(0, 2).toInt(&okDay);
    const int month = text.mid(3, 2).toInt(&okMonth);
    const int year = text.mid(6, 2).toInt(&okYear);
    if (!okDay || !okMonth || !okYear)
        return {};
    return QDate(2000 + year, month, day);
}

// Two invalid dates compare equal, and an invalid one comes after a valid one whichever side it is
// on; std::stable_sort needs such a consistent order.
int ChartView::compareValues(const QDate &a, const QDate &b)
{
    if (!a.isValid() && !b.isValid())
        return 0;
    if (!a.isValid())
        return 1;
    if (!b.isValid())
        return -1;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ChartView::dateCompare(const StatDataItem &a, const StatDataItem &b) const
{
    const QString field = attribute(QStringLiteral("sortField"));
    // An item without the field, or whose text holds no date, goes last.
    return compareValues(readDate(a.value(field)), readDate(b.value(field)));
}

void ChartView::sortData()
{
    const QString field = attribute(QStringLiteral("sortField"));
    // A reference, so the stored list itself is sorted. With no sortField the order of arrival
    // stays, and the stable sorts keep it among equal items.
    QList<StatDataItem> &list = statListRef();
    if (field.isEmpty())
        return;
    if (attribute(QStringLiteral("sortFormat")) == QLatin1String("Date")) {
        std::stable_sort(list.begin(), list.end(),
                         [this](const StatDataItem &a, const StatDataItem &b) { return dateCompare(a, b) < 0; });
    } else if (field == QLatin1String("date")) {
        // Invalid dates first, as the earliest time.
        std::stable_sort(list.begin(), list.end(), [](const StatDataItem &a, const StatDataItem &b) {
            const QDateTime da = a.date(), db = b.date();
            if (!da.isValid() || !db.isValid())
                return !da.isValid() && db.isValid();
            return da < db;
        });
    } else {
        // Compared as text, not as numbers: "10" comes before "9".
        std::stable_sort(list.begin(), list.end(), [&field](const StatDataItem &a, const StatDataItem &b) {
            return QString::compare(a.value(field), b.value(field), Qt::CaseSensitive) < 0;
        });
    }
}

void ChartView::replaceChart(const QList<QBarSet *> &sets, const QStringList &categories, qreal low, qreal high)
{
    // A whole chart in place of the one shown: filled before it reaches the
    // scene, it is laid out and its labels measured once, and the old bars
    // go with their scene instead of one by one from the live one.
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    auto *categoryAxis = new QBarCategoryAxis;
    auto *valueAxis = new QValueAxis;
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    valueAxis->setLabelFormat(QStringLiteral("%g"));
    categoryAxis->setLabelsAngle(-90);
    series->append(sets);
    categoryAxis->append(categories);
    valueAxis->setRange(low, high);
    // With no bars the given range stays as it is, 0 to 1 for the empty chart.
    if (!sets.isEmpty())
        valueAxis->applyNiceNumbers();
    // The series and the axes have to belong to the chart before attachAxis() can link them. The
    // chart owns them from here on, and the series owns its sets.
    chart->addSeries(series);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);

    // The view starts with a chart of its own, which it gives up as well.
    QChart *old = m_view->chart();
    m_chart = chart;
    m_series = series;
    m_categories = categoryAxis;
    m_values = valueAxis;
    m_colSer1 = sets.isEmpty() ? nullptr : sets.first();
    m_view->setChart(chart);
    // setChart() leaves the previous chart to the caller, so it is deleted here, once the view no
    // longer uses it. Its bar sets go with it: pointers taken from barSets() before this call are
    // no longer valid.
    delete old;
}

void ChartView::clearChart()
{
    if (m_series->count() > 0 || m_categories->count() > 0)
        replaceChart({}, {}, 0, 1);
}

bool ChartView::present(QList<StatDataItem> items)
{
    if (PodPropertie().isNull()) {
        clearChart();
        setStatList({});
        return true;
    }
    // An item with no type is kept; only those with a type other than "chart" go.
    items.removeIf([](const StatDataItem &item) {
        return item.has(u"type") && item.value(u"type") != QLatin1String("chart");
    });
    setStatList(std::move(items));
    sortData();
    const QList<StatDataItem> &list = statList();

    // The first series, then valueField2, valueField3... up to the first gap.
    QStringList fields{attribute(QStringLiteral("valueField"))};
    if (fields.first().isEmpty())
        fields.first() = DEFAULT_VALUE_FIELD;
    QStringList names{attribute(QStringLiteral("valueName"))};
    if (names.first().isEmpty())
        names.first() = request() ? request()->label : QString();
    // With valueField2 and valueField4 set but not valueField3, the loop stops at 3 and
    // valueField4 isn't read.
    for (int n = 2; PodPropertie().hasAttribute(QStringLiteral("valueField%1").arg(n)); ++n) {
        fields.append(attribute(QStringLiteral("valueField%1").arg(n)));
        names.append(attribute(QStringLiteral("valueName%1").arg(n)));
    }

    // An item whose first value is missing, or one of whose values is not a
    // number, is left out; the others are drawn. A further series that
    // lacks the field reads 0.
    QList<QList<qreal>> values(fields.size());
    for (QList<qreal> &series : values)
        series.reserve(list.size());
    // Starting both at 0 keeps the zero line in range: values 12 and 30 give 0 to 30, while -5 and
    // 30 give -5 to 30.
    qreal low = 0, high = 0;
    QList<StatDataItem> drawn;
    drawn.reserve(list.size());
    QList<qreal> read(fields.size());
    qsizetype leftOut = 0;
    for (const StatDataItem &item : list) {
        bool kept = item.has(fields.first());
        // Stops at the first bad value. An item's numbers wait in read until all of them are
        // accepted, so a rejected item leaves nothing in values and the series keep equal lengths.
        for (qsizetype s = 0; kept && s < fields.size(); ++s) {
            read[s] = 0;
            if (!item.has(fields.at(s)))
                continue;
            bool ok = false;
            read[s] = item.value(fields.at(s)).trimmed().toDouble(&ok);
            kept = ok && std::isfinite(read[s]);
        }
        if (!kept) {
            ++leftOut;
            continue;
        }
        for (qsizetype s = 0; s < fields.size(); ++s) {
            values[s].append(read[s]);
            low = std::min(low, read[s]);
            high = std::max(high, read[s]);
        }
        drawn.append(item);
    }
    if (leftOut > 0) {
        qCWarning(lcStats).noquote() << leftOut << "of" << list.size()
                                     << "columns left out: a value is missing or not a number";
    }
    // Worked out before drawn is moved away. An empty list isn't a failure: it goes on to a chart
    // without columns and returns true, whereas items that were all rejected return false.
    const bool nothingLeft = drawn.isEmpty() && !list.isEmpty();
    setStatList(std::move(drawn));
    if (nothingLeft) {
        clearChart();
        return false;
    }

    QString categoryField = attribute(QStringLiteral("categoryField"));
    if (categoryField.isEmpty())
        categoryField = DEFAULT_CATEGORY_FIELD;
    QStringList categories;
    categories.reserve(statList().size());
    QSet<QString> seen;
    seen.reserve(statList().size());
    for (const StatDataItem &item : statList()) {
        QString c = categoryField == QLatin1String("date") && item.date().isValid()
                        ? item.date().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"))
                        : item.value(categoryField);
        // The axis drops a null text and takes each category once, while
        // every series keeps a value per item: a missing category is an
        // empty label, and a repeated one gets its rank.
        if (c.isNull())
            c = QStringLiteral("");
        // Three items named "Lyon" become "Lyon", "Lyon (2)" and "Lyon (3)"; the inner loop also
        // passes over a ranked label already in use.
        if (seen.contains(c)) {
            int rank = 2;
            while (seen.contains(c + QStringLiteral(" (%1)").arg(rank)))
                ++rank;
            c += QStringLiteral(" (%1)").arg(rank);
        }
        seen.insert(c);
        categories.append(c);
    }

    QList<QBarSet *> sets;
    for (int s = 0; s < fields.size(); ++s) {
        auto *set = new QBarSet(names.at(s));
        set->setObjectName(QStringLiteral("colSer%1").arg(s + 1));
        set->setProperty("styleName", QStringLiteral("columnSeries"));
        set->setProperty("yField", fields.at(s));
        // The colours start over with the seventh series.
        set->setColor(kSeriesColours[s % std::size(kSeriesColours)]);
        set->setBorderColor(Qt::transparent);
        set->append(values.at(s));
        sets.append(set);
    }
    // When all values are 0, low equals high and the range becomes 0 to 1, so the axis never has
    // zero length.
    replaceChart(sets, categories, low, high > low ? high : low + 1);
    return true;
}

void ChartView::onResultHttpService(const QList<StatDataItem> &items)
{
    wait(false);
    if (PodPropertie().isNull()) {
        clearChart();
        return;
    }
    // False means that every item left by the type filter was rejected, which is shown as a data
    // fault.
    if (!present(items))
        onFaultHttpService();
}

void ChartView::onFaultPods()
{
    wait(false);
    // The fault is added after the title's text; the chart on show stays.
    titreStat()->setText(titreStat()->text() + FAULT_PODS);
}

void ChartView::onFaultHttpService()
{
    wait(false);
    // The chart and the stat list are emptied together, so no old columns stay under the fault
    // mark.
    clearChart();
    setStatList({});
    titreStat()->setText(titreStat()->text() + FAULT_DATA);
}
