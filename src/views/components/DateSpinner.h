#pragma once

#include <QDate>
#include <QWidget>

class SpinnerList;

// A date on three wheels: day, month, year. The days follow the month and
// the year, so the wheel never offers a day that does not exist.
class DateSpinner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    explicit DateSpinner(QWidget *parent = nullptr);

    QDate date() const;
    // A date outside the years on the wheel widens them to take it.
    void setDate(const QDate &date);

    SpinnerList *dayList() const { return m_day; }
    SpinnerList *monthList() const { return m_month; }
    SpinnerList *yearList() const { return m_year; }

signals:
    void dateChanged(const QDate &date);

private:
    void fillDays();
    int year() const;

    SpinnerList *m_day;
    SpinnerList *m_month;
    SpinnerList *m_year;
    int m_firstYear = FirstYear;
    bool m_setting = false;
};
