#pragma once

#include "SelectorPopup.h"

class DateSpinner;

// The date field's selector: a date on wheels, a confirm and a blank button.
class ZunoDateSelector : public SelectorPopup
{
    Q_OBJECT
public:
    explicit ZunoDateSelector(QWidget *parent = nullptr);

    // The wheels start on the date the text names, or on today when it is
    // "" or names none.
    void show(QWidget *parent, const QString &title, const QString &text);

    DateSpinner *dateSp() const { return m_dateSp; }

signals:
    // "DD/MM/YYYY", or "" from the blank button.
    void itemClick(const QString &item);

protected:
    void confirm() override;
    void blank() override;

private:
    DateSpinner *m_dateSp;
};
