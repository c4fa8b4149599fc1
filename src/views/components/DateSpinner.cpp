/*
 * Keeps three wheels in step as one date. A change of month or year refills the days before
 * dateChanged is sent, while a change of day is sent directly. The m_setting flag mutes the
 * wheels' own signals while code moves them, so setDate() sends one signal for the whole date.
 */
#include "DateSpinner.h"

#include "SpinnerList.h"

#include <QHBoxLayout>
#include <QLocale>

DateSpinner::DateSpinner(QWidget *parent)
    : QWidget(parent), m_day(new SpinnerList(this)), m_month(new SpinnerList(this)), m_year(new SpinnerList(this))
{
    m_day->setObjectName(QStringLiteral("day"));
    m_month->setObjectName(QStringLiteral("month"));
    m_year->setObjectName(QStringLiteral("year"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_day, 2);
    row->addWidget(m_month, 4);
    row->addWidget(m_year, 3);

    const QLocale french(QLocale::French, QLocale::France);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << french.standaloneMonthName(m, QLocale::LongFormat);
    m_month->setItems(months);
    setDate(QDate::currentDate());

    auto changed = [this] {
        if (m_setting)
            return;
        fillDays();
        emit dateChanged(date());
    };
    connect(m_month, &SpinnerList::selectedIndexChanged, this, changed);
    connect(m_year, &SpinnerList::selectedIndexChanged, this, changed);
    connect(m_day, &SpinnerList::selectedIndexChanged, this, [this] {
        if (!m_setting)
            emit dateChanged(date());
    });
}

int DateSpinner::year() const
{
    return m_firstYear + qMax(0, m_year->selectedIndex());
}

QDate DateSpinner::date() const
{
    return QDate(year(), m_month->selectedIndex() + 1, m_day->selectedIndex() + 1);
}

void DateSpinner::fillDays()
{
    // The first of the month exists in any month, so it can be asked for the month's length
    // whatever day is selected.
    const int days = QDate(year(), m_month->selectedIndex() + 1, 1).daysInMonth();
    if (m_day->count() == days)
        return;
    const int keep = m_day->selectedIndex();
    QStringList items;
    for (int d = 1; d <= days; ++d)
        items << QString::asprintf("%02d", d);
    m_setting = true;
    m_day->setItems(items);
    // A day past the end of the new month falls back to its last day: from 31 January 2024 to
    // February, index 30 becomes min(30, 28) = 28, which is the 29th.
    m_day->setSelectedIndex(qMin(qMax(keep, 0), days - 1));
    m_setting = false;
}

void DateSpinner::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_setting = true;
    // The year 1850 gives a wheel from 1850 to 2100; a later date in 2000 brings it back to 1900
    // to 2100.
    const int first = qMin(FirstYear, date.year());
    const int last = qMax(LastYear, date.year());
    if (first != m_firstYear || m_year->count() != last - first + 1) {
        QStringList years;
        for (int y = first; y <= last; ++y)
            years << QString::number(y);
        m_firstYear = first;
        m_year->setItems(years);
    }
    m_year->setSelectedIndex(date.year() - m_firstYear);
    m_month->setSelectedIndex(date.month() - 1);
    m_setting = false;
    // The days depend on the year and month just set, so they are filled before the day is
    // selected. fillDays() may clear m_setting, hence the flag is raised again afterwards.
    fillDays();
    m_setting = true;
    m_day->setSelectedIndex(date.day() - 1);
    m_setting = false;
    emit dateChanged(this->date());
}
