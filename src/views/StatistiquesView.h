#pragma once

#include "platform/ui/View.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

class ChartItem;
class ChartItemModel;
class QButtonGroup;
class QLabel;
class QToolButton;
class StatList;
class StatPods;
class TrelmoRadioButton;

// What the dashboard keeps in its navigator data object while a chart is
// above it. The reference date is shared, not copied: arrow steps made
// after a return move the saved one too.
struct StatSelection
{
    QString typeSelection;
    QString dateSelection;
    std::shared_ptr<QDateTime> dateReference;
};
Q_DECLARE_METATYPE(std::shared_ptr<StatSelection>)

// The statistics dashboard: the statistics of the packaged list, a period
// (day, week, month or year) stepped with two arrows from a reference date,
// and a tap on a statistic that opens its pie or column chart with the chart
// request.
class StatistiquesView : public ui::View
{
    Q_OBJECT
public:
    explicit StatistiquesView(QWidget *parent = nullptr);
    ~StatistiquesView() override;

    StatList *stat() const { return m_stat; }
    ChartItemModel *statModel() const { return m_model; }
    QButtonGroup *periode() const { return m_periode; }
    QLabel *selection() const { return m_selection; }
    QToolButton *imageL() const { return m_imageL; }
    QToolButton *imageR() const { return m_imageR; }
    StatPods *pods() const { return m_pods; }
    QDateTime dateReference() const { return m_dateReference ? *m_dateReference : QDateTime(); }
    // The value of the selected period.
    QString periodeValue() const;
    void selectPeriode(const QString &value);

    static int calculateISO8601WeekNumber(const QDate &date);
    // The chart request of a statistic under a period value and text.
    static QString chartRequest(const ChartItem &item, const QString &periode, const QString &text);

    void periode_changeHandler();
    void dateMoveBack();
    void dateMoveForward();
    void selectStat_doubleClickHandler();

    // Reads the clock; tests put their own time in its place.
    static void setClock(std::function<QDateTime()> clock);

private:
    void onActivated();
    void move(int steps);
    std::shared_ptr<StatSelection> selectionObject() const;

    StatPods *m_pods;
    ChartItemModel *m_model;
    StatList *m_stat;
    QButtonGroup *m_periode;
    QLabel *m_selection;
    QToolButton *m_imageL;
    QToolButton *m_imageR;
    std::shared_ptr<QDateTime> m_dateReference;
};
