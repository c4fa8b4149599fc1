/*
 * Offers a time on two wheels whose row indexes are the hour and the minute themselves, so numbers
 * go in and come out without a lookup. Confirming and blanking emit only when leave() returns
 * true.
 */
#include "ZunoTimeSelector.h"

#include "SpinnerList.h"
#include "plenor/fiche/TimeText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Row i carries the number i, from "00" up to count - 1; show() and confirm() rely on this match.
QStringList twoDigits(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::asprintf("%02d", i);
    return items;
}

} // namespace

ZunoTimeSelector::ZunoTimeSelector(QWidget *parent)
    : SelectorPopup(Width::Free, Blank::Shown, parent), m_hour(new SpinnerList(this)), m_minute(new SpinnerList(this))
{
    setObjectName(QStringLiteral("zunoTimeSelector"));
    m_hour->setObjectName(QStringLiteral("hour"));
    m_minute->setObjectName(QStringLiteral("minute"));
    m_hour->setItems(twoDigits(24));
    m_minute->setItems(twoDigits(60));
    m_hour->setMinimumWidth(110);
    m_minute->setMinimumWidth(110);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_hour, 1);
    auto *colon = new QLabel(QStringLiteral(":"), this);
    QFont f = colon->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    colon->setFont(f);
    row->addWidget(colon);
    row->addWidget(m_minute, 1);
    content()->addLayout(row, 1);
}

int ZunoTimeSelector::heightLimit(int windowHeight) const
{
    // Keeps 100 of the window's height free but stays at 1 or more: a window 80 high gives 1, not
    // -20.
    return qMax(1, windowHeight - 100);
}

void ZunoTimeSelector::show(QWidget *parent, const QString &title, const QString &text)
{
    place(parent, title);
    const TimeText::Time t = TimeText::start(text);
    m_hour->setSelectedIndex(t.hour);
    m_minute->setSelectedIndex(t.minute);
}

void ZunoTimeSelector::confirm()
{
    // A negative index from a wheel counts as 0.
    const QString item = TimeText::write(qMax(0, m_hour->selectedIndex()), qMax(0, m_minute->selectedIndex()));
    if (leave())
        emit itemClick(item);
}

void ZunoTimeSelector::blank()
{
    if (leave())
        emit itemClick(QStringLiteral("00:00"));
}
