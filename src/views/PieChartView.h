#pragma once

#include "views/ZunoView.h"

class ChartLegend;
class QChart;
class QChartView;
class QPieSeries;

// One statistic as a pie with its legend under it. Draws the data items that
// have no type or the type "pie"; each slice is named by the item's `ca`,
// else its `mdata`, with its share of the whole, in the legend, which has
// the room for them at phone width.
class PieChartView : public ZunoView
{
    Q_OBJECT
public:
    // The item field that sizes a slice when the definition names none.
    static inline const QString DEFAULT_VALUE_FIELD = QStringLiteral("value");

    explicit PieChartView(QWidget *parent = nullptr);
    ~PieChartView() override;

    QChart *piechart() const { return m_chart; }
    QPieSeries *pieSeries() const { return m_series; }
    QChartView *chartView() const { return m_view; }
    ChartLegend *legend() const { return m_legend; }

    // Name, " (", percent with two decimals, "%)".
    static QString CustomLabel(const StatDataItem &item, const QString &field, int index, double percent);
    // The items that the pie draws.
    static bool keeps(const StatDataItem &item);

    // Draws the items; one whose size is missing, not a number or negative
    // is left out. False, drawing nothing, when items came and none is left.
    bool present(const QList<StatDataItem> &items);

protected:
    void onResultHttpService(const QList<StatDataItem> &items) override;
    void onFaultPods() override;
    void onFaultHttpService() override;

private:
    QChart *m_chart;
    QPieSeries *m_series;
    QChartView *m_view;
    ChartLegend *m_legend;
};
