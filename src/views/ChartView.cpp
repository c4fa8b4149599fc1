#include "ChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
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
    , m_chart(new QChart)
    , m_series(new QBarSeries)
    , m_categories(new QBarCategoryAxis)
    , m_values(new QValueAxis)
    , m_view(new QChartView(m_chart))
    , m_noteNormal(new QLabel(tr("Deux doigts pour d\u00e9placer ou zoomer, un tap \u00e0 deux doigts pour revenir.")))
    , m_noteUnsupported(new QLabel(tr("Zoom et d\u00e9placement indisponibles sur cet appareil.")))
{
    setObjectName(QStringLiteral("ChartView"));
    m_chart->addSeries(m_series);
    m_chart->addAxis(m_categories, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_values);
    m_chart->legend()->setVisible(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_values->setLabelFormat(QStringLiteral("%g"));
    m_categories->setLabelsAngle(-90);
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
        std::stable_sort(list.begin(), list.end(), [&field](const StatDataItem &a, const StatDataItem &b) {
            return QString::compare(a.value(field), b.value(field), Qt::CaseSensitive) < 0;
        });
    }
}

void ChartView::clearChart()
{
    m_series->clear();
    m_colSer1 = nullptr;
    m_categories->clear();
    m_values->setRange(0, 1);
}

bool ChartView::present(QList<StatDataItem> items)
{
    clearChart();
    if (PodPropertie().isNull()) {
        setStatList({});
        return true;
    }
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
    for (int n = 2; PodPropertie().hasAttribute(QStringLiteral("valueField%1").arg(n)); ++n) {
        fields.append(attribute(QStringLiteral("valueField%1").arg(n)));
        names.append(attribute(QStringLiteral("valueName%1").arg(n)));
    }

    // Read every value before drawing anything.
    QList<QList<qreal>> values(fields.size());
    qreal low = 0, high = 0;
    for (int s = 0; s < fields.size(); ++s) {
        values[s].reserve(list.size());
        for (const StatDataItem &item : list) {
            qreal v = 0;
            if (item.has(fields.at(s))) {
                bool ok = false;
                v = item.value(fields.at(s)).trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(v))
                    return false;
            }
            values[s].append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }

    QString categoryField = attribute(QStringLiteral("categoryField"));
    if (categoryField.isEmpty())
        categoryField = DEFAULT_CATEGORY_FIELD;
    QStringList categories;
    categories.reserve(list.size());
    QSet<QString> seen;
    seen.reserve(list.size());
    for (const StatDataItem &item : list) {
        QString c = categoryField == QLatin1String("date") && item.date().isValid()
                        ? item.date().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"))
                        : item.value(categoryField);
        // The axis takes each category once: a repeated one gets its rank.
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
        set->setColor(kSeriesColours[s % std::size(kSeriesColours)]);
        set->setBorderColor(Qt::transparent);
        set->append(values.at(s));
        sets.append(set);
    }
    m_colSer1 = sets.first();
    m_categories->append(categories);
    m_values->setRange(low, high > low ? high : low + 1);
    m_values->applyNiceNumbers();
    m_series->append(sets);
    return true;
}

void ChartView::onResultHttpService(const QList<StatDataItem> &items)
{
    wait(false);
    if (PodPropertie().isNull()) {
        clearChart();
        return;
    }
    if (!present(items))
        onFaultHttpService();
}

void ChartView::onFaultPods()
{
    wait(false);
    titreStat()->setText(titreStat()->text() + FAULT_PODS);
}

void ChartView::onFaultHttpService()
{
    wait(false);
    clearChart();
    setStatList({});
    titreStat()->setText(titreStat()->text() + FAULT_DATA);
}
