/*
 * Turns a date text into wheel positions and back through DateText; confirming emits the written
 * date and blanking an empty text, both only when leave() returns true.
 */
#include "ZunoDateSelector.h"

#include "DateSpinner.h"
#include "plenor/fiche/DateText.h"

#include <QVBoxLayout>

ZunoDateSelector::ZunoDateSelector(QWidget *parent)
    : SelectorPopup(Width::Fixed, Blank::Shown, parent), m_dateSp(new DateSpinner(this))
{
    setObjectName(QStringLiteral("zunoDateSelector"));
    m_dateSp->setObjectName(QStringLiteral("dateSp"));
    content()->addWidget(m_dateSp, 1);
}

void ZunoDateSelector::show(QWidget *parent, const QString &title, const QString &text)
{
    place(parent, title);
    m_dateSp->setDate(DateText::read(text).value_or(QDate::currentDate()));
}

void ZunoDateSelector::confirm()
{
    // Read before leave(), so the text is the date that stood on the wheels at the confirm.
    const QString item = DateText::write(m_dateSp->date());
    if (leave())
        emit itemClick(item);
}

void ZunoDateSelector::blank()
{
    if (leave())
        emit itemClick(QString());
}
