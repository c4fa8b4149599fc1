#pragma once

#include "views/ZunoView.h"

#include <QDate>
#include <QStringList>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QValueAxis;

// One statistic as columns, one bar set per series, with a category axis,
// a value axis and a legend. Draws the data items that have no type or the
// type "chart", in the definition's order; the definition names the further
// series (valueField2, valueName2, ...). Without a definition nothing is
// drawn.
class ChartView : public ZunoView
{
    Q_OBJECT
public:
    // The first series and the axis when the definition names no fields.
    static inline const QString DEFAULT_VALUE_FIELD = QStringLiteral("value");
    static inline const QString DEFAULT_CATEGORY_FIELD = QStringLiteral("mdata");

    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    QChart *columnChart() const { return m_chart; }
    QBarSeries *series() const { return m_series; }
    QBarCategoryAxis *categoryAxis() const { return m_categories; }
    QValueAxis *valueAxis() const { return m_values; }
    QChartView *chartView() const { return m_view; }
    // The bar sets in order: colSer1, then the ones the definition adds.
    QList<QBarSet *> barSets() const;
    // The note under the chart for the state in force.
    QLabel *note() const;

    // The date that a DD/MM/YY text holds (two-digit year, 2000 to 2099);
    // invalid when it holds none.
    static QDate readDate(const QString &text);
    // -1, 0 or 1; a missing date comes after any present one.
    static int compareValues(const QDate &a, const QDate &b);
    int dateCompare(const StatDataItem &a, const StatDataItem &b) const;

    // Keeps, orders and draws the items under the current definition, one
    // column per item; an item without a first value, or with a value that
    // is not a number, is left out. False, drawing nothing, when items came
    // and none is left.
    bool present(QList<StatDataItem> items);
    void sortData();

protected:
    void onResultHttpService(const QList<StatDataItem> &items) override;
    void onFaultPods() override;
    void onFaultHttpService() override;
    void stateChanged() override;

private:
    void replaceChart(const QList<QBarSet *> &sets, const QStringList &categories, qreal low, qreal high);
    void clearChart();
    QString attribute(const QString &name) const;

    QChart *m_chart;
    QBarSeries *m_series;
    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
    QChartView *m_view;
    QBarSet *m_colSer1 = nullptr;
    QLabel *m_noteNormal;
    QLabel *m_noteUnsupported;
};
